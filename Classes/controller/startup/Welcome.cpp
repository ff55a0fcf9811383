/*
 * Chains alerts by recursion: each OK hides its popup and calls again with one page fewer, so {A,
 * B} shows A, then B, then runs `done`.
 */
#include "controller/startup/Welcome.h"

#include "kiv/popup/UIAlertPopup.h"

namespace dugout {

void showWelcome(std::vector<std::string> pages, const CallFunc& done) {
    if (pages.empty()) return done();
    UIAlertPopup* popup = UIAlertPopup::popup(pages.front());
    if (!popup) return;
    // Must precede the lambda, whose copy of the list should hold only the pages still to come.
    pages.erase(pages.begin());
    popup->setOkBtnSelector({popup, [popup, pages, done] {
                                 popup->hide();
                                 showWelcome(pages, done);
                             }});
}

}  // namespace dugout
