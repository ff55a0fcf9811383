#pragma once

#include <string>

#include "api/ApiCallback.h"
#include "kiv/controller/KivController.h"

namespace dugout {

class MenuItem;

// Base of the game's screens. A screen says once, in `init`, what it wants of the menu bar; it has that for as long as
// it is on the scene, and leaves the bar as it found it.
class ScreenController : public KivController, public ApiCallbackProtocol {
public:
    using ApiCallbackProtocol::process;
    using KivController::process;

    void onEnter() override;
    void onExit() override;

    // Builds the view over the next frames, with the game busy meanwhile, and then shows it.
    static void showViewAsync(const std::string& definition, NodeContext ctx = {});

protected:
    // The back key leads to the main screen; does nothing. Otherwise it presses "mbBackBtn".
    void useMainBack() { mainBack_ = true; }
    void blockBack() { backBlocked_ = true; }
    // The back key asks whether to quit the game.
    void quitOnBack() { quitOnBack_ = true; }
    void useCenterButtons(std::string layout, NodeContext ctx = {});
    // A child of "qor.menuBarButtons". Called while on the scene, it replaces the button at once.
    void useRightButton(std::string name, NodeContext ctx = {});
    MenuItem* rightButton() const;

    // Sets the text of the label with this tag, if the view has one.
    void setText(int tag, const std::string& text);
    void setNodeVisible(int tag, bool visible);
    // Of the button with this tag, if the view has one.
    void setButtonEnabled(int tag, bool enabled);

private:
    struct Buttons {
        std::string name;
        NodeContext ctx;
    };

    void showButtons();
    void confirmQuit(const Msg& msg);

    std::optional<Buttons> center_;
    std::optional<Buttons> right_;
    bool mainBack_ = false;
    bool backBlocked_ = false;
    bool quitOnBack_ = false;
};

}  // namespace dugout
