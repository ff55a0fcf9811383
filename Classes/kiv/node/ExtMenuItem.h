#pragma once

#include "kiv/node/Button.h"

namespace dugout {

// A button whose looks are any nodes. Without a disabled look the normal one always shows, under the selected one.
class ExtMenuItem : public Button {
public:
    static ExtMenuItem* create(MenuHandler handler) { return construct<ExtMenuItem>(std::move(handler)); }
    explicit ExtMenuItem(MenuHandler handler = {}) : Button(std::move(handler)) {}

    void setNormalNode(Node* node);
    void setSelectedNode(Node* node);
    void setDisabledNode(Node* node);

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;
    void activate() override;

protected:
    Ref<Node> normalNode_;
    Ref<Node> selectedNode_;

private:
    void refresh();

    Ref<Node> disabledNode_;
};

// Stays selected once it is clicked, and deselects the others of its kind in the menu.
class ExtRadioButton : public ExtMenuItem {
public:
    static ExtRadioButton* create(MenuHandler handler) { return construct<ExtRadioButton>(std::move(handler)); }
    using ExtMenuItem::ExtMenuItem;

    // Leaves the others as they are and calls nobody.
    void setSelected(bool selected);
    void activate() override;
};

}  // namespace dugout
