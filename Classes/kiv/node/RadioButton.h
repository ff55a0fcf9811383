#pragma once

#include <utility>
#include <vector>

#include "kiv/node/Button.h"

namespace dugout {

// One of a group of sprite buttons, those of one menu, of which the last one clicked is selected.
class RadioButton : public ButtonOf<MenuItemToggle> {
public:
    // From image files.
    static RadioButton* button(const std::string& normal, const std::string& selected, MenuHandler handler,
                               bool isSelected);
    // `focus` is the look while selected and not pressed. It and `disabled` may be empty.
    static RadioButton* buttonWithSpriteFrameName(const std::string& normal, const std::string& selected,
                                                  const std::string& focus, const std::string& disabled,
                                                  MenuHandler handler, bool isSelected);
    RadioButton() : ButtonOf({}) {}
    bool init(MenuHandler handler, MenuItem* offItem, MenuItem* onItem, bool isSelected);

    bool getIsSelected() const { return getSelectedIndex() == 1; }
    // Leaves the others as they are and calls nobody.
    void setIsSelected(bool isSelected) { setSelectedIndex(isSelected ? 1 : 0); }
    void activate() override;
    // Its caption lies over both faces, so it greys with the button: a choice that cannot be made does not read as one.
    void setEnabled(bool enabled) override;

private:
    void greyCaption(Node* node);

    std::vector<std::pair<Ref<Node>, Color3>> captionColors_;
};

}  // namespace dugout
