/*
 * Points the shell's single textEntered listener at the delegate, then opens the dialog.
 */
#include "kiv/util/InputDialog.h"

#include "shell/Shell.h"

namespace dugout {

void InputDialog::show(const std::string& title, const std::string& message, const std::string& text, int maxLength,
                       InputDialogDelegate* delegate) {
    Shell& shell = Shell::current();
    // Cleared first, so that a call without a delegate does not leave the answer to an earlier
    // one.
    shell.listeners().textEntered = nullptr;
    if (delegate) shell.listeners().textEntered = {delegate, &InputDialogDelegate::onInputDialogFinished};
    shell.showInputDialog(title, message, text, maxLength);
}

}  // namespace dugout
