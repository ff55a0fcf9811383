#pragma once

#include <string>

#include "kiv/popup/Popup.h"

namespace dugout {

// A help page, or with `isTab` a set of them under tabs.
class TutorialPopup : public Popup {
public:
    // `nameOrImage` is the image of a single page, or with `isTab` the name of a set of tabs. Without a callback,
    // closing a page that has a key sends a TutorialMsg.
    static TutorialPopup* create(const std::string& key, const std::string& nameOrImage, bool showCheckBox,
                                 CallFunc onClosed = {}, bool isTab = false) {
        return make<TutorialPopup>(key, nameOrImage, showCheckBox, std::move(onClosed), isTab);
    }
    // What a help button names in its `strData`; null when it names nothing.
    static TutorialPopup* create(Node* sender, bool isTab);
    // Handlers for such buttons: ctx->putHandler("helpBtnHandler", &TutorialPopup::onHelpBtnClick);
    static void onHelpBtnClick(Node* sender) { create(sender, false); }
    static void onTabHelpBtnClick(Node* sender) { create(sender, true); }

    bool init(const std::string& key, const std::string& nameOrImage, bool showCheckBox, CallFunc onClosed, bool isTab);
    void onBackBtnClick(Node* sender) override;

private:
    void showDefaultPage();
    bool showPageOf(Node* tab);
    void onCheckBtnClick(Node* sender);

    std::string key_;
    bool checked_ = true;
    CallFunc onClosed_;
};

}  // namespace dugout
