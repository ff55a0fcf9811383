/*
 * Opens the popup, then builds the layout into it; the id is 0, so kUnique refuses nothing here.
 */
#include "kiv/popup/UIPopup.h"

namespace dugout {

UIPopup* UIPopup::create(const std::string& layout, NodeContext* ctx, bool dimmed, int options) {
    return make<UIPopup>(layout, ctx, dimmed, options);
}

bool UIPopup::init(const std::string& layout, NodeContext* ctx, bool dimmed, int options) {
    if (!Popup::init(dimmed, 0, options)) return false;
    applyLayout(layout, ctx);
    return true;
}

}  // namespace dugout
