/*
 * Builds the two functions through which the login platform talks to the user, one that asks for a
 * line of text and one that tells something. Both fill in a dialog completely, then hand it to the
 * shell to show. They keep a reference to the shell, which therefore has to outlive them.
 */
#include "shell/desktop/PlatformDialogs.h"

#include "shell/desktop/DesktopShell.h"
#include "shell/desktop/TextDialog.h"

namespace dugout {
namespace {

constexpr Size kBody{520, 72};
constexpr float kFontSize = 20;

}  // namespace

LocalPlatform::Dialogs platformDialogs(DesktopShell& shell) {
    const auto ask = [&shell](const std::string& title, const std::string& message, int maxLength,
                              const LocalPlatform::Dialogs::Typed& typed) {
        auto* dialog = construct<TextDialog>("account", TextDialog::Prompt{title, message, "", maxLength},
                                             Callback<void(const std::string&)>::unbound(typed));
        // A cancelled question gives no text at all, which the receiver can tell from an empty
        // text that was confirmed.
        dialog->setCancelAction(CallFunc::unbound([typed] { typed(std::nullopt); }));
        shell.show(dialog);
    };
    const auto tell = [&shell](const std::string& title, const std::string& message,
                               const std::function<void()>& closed) {
        auto* dialog = construct<Dialog>("platform", title, kBody);
        dialog->addText(message, {0, 0, kBody.width, kBody.height}, kFontSize, Dialog::kText);
        dialog->setButtons({{"platformCloseBtn", "닫기", Dialog::Style::Primary, CallFunc::unbound(closed)}});
        // The button and Esc lead to the same callback, so the caller hears of the closing either
        // way.
        dialog->setCancelAction(CallFunc::unbound(closed));
        shell.show(dialog);
    };
    return {ask, tell};
}

}  // namespace dugout
