#pragma once

#include "kiv/popup/Popup.h"

namespace dugout {

// A popup that is nothing but a layout definition.
class UIPopup : public Popup {
public:
    static UIPopup* create(const std::string& layout, NodeContext* ctx = nullptr, bool dimmed = true, int options = 0);
    bool init(const std::string& layout, NodeContext* ctx, bool dimmed, int options);
};

}  // namespace dugout
