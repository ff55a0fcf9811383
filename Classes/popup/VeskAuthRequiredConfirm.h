#pragma once

#include <string>

#include "kiv/popup/Popup.h"

namespace dugout {

// Tells a guest that the operation at `path` needs an account, and how much cash linking one brings.
class VeskAuthRequiredConfirm : public Popup {
public:
    static VeskAuthRequiredConfirm* create(const std::string& path, int veskAuthCash) {
        return make<VeskAuthRequiredConfirm>(path, veskAuthCash);
    }
    bool init(const std::string& path, int veskAuthCash);
};

}  // namespace dugout
