/*
 * Shows a text through one layout, and at static initialization hooks itself up as the script
 * engine's error display.
 */
#include "popup/CommonPopup.h"

#include "core/CommonScriptEngine.h"

namespace dugout {
namespace {

// The comma expression yields true; the constant exists just to run the assignment.
const bool kScriptErrors = (
    CommonScriptEngine::errorPopup = [](const std::string& text) { CommonPopup::create(text); }, true);

}  // namespace

bool CommonPopup::init(const std::string& msg) {
    if (!Popup::init(true)) return false;
    NodeContext ctx;
    show(msg, false, ctx);
    return true;
}

void CommonPopup::show(const std::string& msg, bool isQuit, NodeContext& ctx) {
    ctx.putStr("msg", msg);
    // Both a real line break and the two characters \n count.
    ctx.putBool("isMultiline", msg.find('\n') != std::string::npos || msg.find("\\n") != std::string::npos);
    ctx.putBool("isQuit", isQuit);
    ctx.putHandler("okBtnHandler", {this, &CommonPopup::onCloseClick});
    applyLayout("qorTitle.defaultErrorPopup", &ctx);
}

}  // namespace dugout
