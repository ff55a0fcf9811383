/*
 * Serves the game's host requests on a desktop through dialogs in the director's overlay, two
 * settings files and the outlets. A request that needs an answer builds a dialog, gives its
 * buttons callbacks that look up the current listener, and passes it to show, which stacks it
 * above the others. Notifications wait in a map until update finds them due. The outlets start
 * empty, so nothing leaves the game until the owner fills them.
 */
#include "shell/desktop/DesktopShell.h"

#include <algorithm>

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "shell/desktop/Launcher.h"
#include "shell/desktop/StandardDialogs.h"
#include "shell/desktop/TextDialog.h"

namespace dugout {
namespace {

constexpr const char* kTermsAcceptedKey = "termsAccepted";
// Ahead of everything in the game.
constexpr int kDialogPriority = -100000;
constexpr int kSmallMemoryKb = 256 * 1024;
constexpr int kLeastMemoryKb = 512 * 1024;
constexpr int kMostMemoryMb = 1024 * 1024;

struct Locale {
    std::string language = "ko";
    std::string country = "KR";
};

// Takes the first preferred locale only if it names both parts: "en" without a country yields ko
// and KR, not a mix. The strings are copied before SDL_free releases the list that holds them.
Locale userLocale() {
    Locale locale;
    SDL_Locale* preferred = SDL_GetPreferredLocales();
    if (preferred && preferred->language && preferred->country) locale = {preferred->language, preferred->country};
    SDL_free(preferred);
    return locale;
}

}  // namespace

DesktopShell::Outlets DesktopShell::Outlets::desktop() {
    Outlets outlets;
    outlets.openUrl = [](const std::string& url) {
        if (!launchDetached({"xdg-open", url})) fmt::print(stderr, "dugout: no browser to open {}\n", url);
    };
    outlets.notify = [](const std::string& title, const std::string& message) {
        // The "--" ends the options, so a title that begins with a dash is still read as text.
        launchDetached({"notify-send", "--app-name=Dugout", "--", title, message});
    };
    return outlets;
}

DesktopShell::DesktopShell(Options options)
    : options_(std::move(options)),
      settings_(options_.folder + "/settings.json"),
      hostSettings_(options_.folder + "/host.json"),
      dialogs_(Node::create()) {
    Director* director = Director::sharedDirector();
    director->setOverlay(dialogs_);
    director->setMessageBoxHandler(
        [this](const std::string& title, const std::string& text) { showMessageBox(title, text); });
}

DesktopShell::~DesktopShell() {
    Director* director = Director::sharedDirector();
    // The handler captures this shell, so it has to go before the shell does.
    director->setMessageBoxHandler({});
    director->setOverlay(nullptr);
}

void DesktopShell::update() {
    const int64_t now = Clock::nowMs();
    std::erase_if(notifications_, [&](const auto& entry) {
        const Notification& notification = entry.second;
        // An entry that is due is erased even when there is no notify outlet, so it cannot turn up
        // late once one is set.
        if (notification.dueMs > now) return false;
        if (outlets_.notify) outlets_.notify(notification.title, notification.message);
        return true;
    });
}

void DesktopShell::pressBack() {
    if (Dialog* dialog = topDialog()) {
        dialog->cancel();
    } else {
        Director::sharedDirector()->dispatchBackKey();
    }
}

void DesktopShell::show(Dialog* dialog) {
    const Dialog* below = topDialog();
    // A dialog uses two priorities, its own and the next lower one for its menu. The first gets
    // -100000 and -100001, the one above it -100002 and -100003. The top dialog must be read
    // before addChild, or the new dialog would find itself.
    dialog->setPriority(below ? below->getTouchPriority() - 2 : kDialogPriority);
    dialogs_->addChild(dialog);
}

Dialog* DesktopShell::topDialog() const {
    const auto& open = dialogs_->getChildren();
    // The cast relies on show, which puts nothing but dialogs into this node.
    return open.empty() ? nullptr : static_cast<Dialog*>(open.back().get());
}

TextDialog* DesktopShell::textDialog() const {
    // The cast gives null for no dialog as well as for one of another kind. A text dialog covered
    // by another dialog is not found.
    return dynamic_cast<TextDialog*>(topDialog());
}

bool DesktopShell::answerTextDialog(const std::string& text) {
    TextDialog* dialog = textDialog();
    if (!dialog) return false;
    dialog->setText(text);
    dialog->confirm();
    return true;
}

// Only the top dialog is compared, so a box that lies under another dialog does not hold back a
// new one.
void DesktopShell::showMessageBox(const std::string& title, const std::string& text) {
    // A contract that is broken in every frame must not bury the game under boxes.
    if (topDialog() && topDialog()->getName() == "messageBox") return;
    Dialog* dialog = StandardDialogs::message("messageBox", title, text);
    dialog->setButtons({{"messageOkBtn", "확인", Dialog::Style::Primary}});
    show(dialog);
}

int DesktopShell::totalMemoryKb() {
    if (options_.smallDevice) return kSmallMemoryKb;
    // SDL reports megabytes. The cap comes before the multiplication, so the largest result is
    // 1048576 * 1024 = 2^30, which fits an int; a machine with 16384 MB gives 16777216.
    return std::max(kLeastMemoryKb, std::min(SDL_GetSystemRAM(), kMostMemoryMb) * 1024);
}

std::string DesktopShell::osVersion() {
    utsname system{};
    return uname(&system) == 0 ? fmt::format("{} {}", system.sysname, system.release) : "";
}

std::string DesktopShell::language() {
    return userLocale().language;
}

std::string DesktopShell::country() {
    return userLocale().country;
}

void DesktopShell::setKeepScreenOn(bool on) {
    if (on) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void DesktopShell::openUrl(const std::string& url) {
    if (outlets_.openUrl) outlets_.openUrl(url);
}

void DesktopShell::sendSms(const std::string& text) {
    if (outlets_.sendSms) outlets_.sendSms(text);
}

void DesktopShell::showInputDialog(const std::string& title, const std::string& message, const std::string& text,
                                   int maxLength) {
    // The callback is bound to the overlay node because the dialog is built with it and does not
    // exist yet. The listener is looked up on entry, so one replaced while the dialog is open gets
    // the text.
    const Callback<void(const std::string&)> answer{
        dialogs_.get(), [this](const std::string& entered) { listeners().textEntered(entered); }};
    show(construct<TextDialog>("input", TextDialog::Prompt{title, message, text, maxLength}, answer));
}

void DesktopShell::showAgreement(bool /*flag*/) {
    if (hostSettings_.get<bool>(kTermsAcceptedKey)) {
        listeners().termsAccepted();
        return;
    }
    Dialog* dialog = StandardDialogs::terms();
    const CallFunc accept{dialog, [this] {
                              // Stored before the listener runs, so a further showAgreement made
                              // from there finds the terms accepted.
                              hostSettings_.set(kTermsAcceptedKey, true);
                              listeners().termsAccepted();
                          }};
    const CallFunc decline{dialog, [this] { showDeclined(); }};
    dialog->setButtons({{"termsDeclineBtn", "동의하지 않음", Dialog::Style::Plain, decline},
                        {"termsAgreeBtn", "동의하고 시작", Dialog::Style::Primary, accept}});
    // The back key then leads to the same question as the decline button, and the terms cannot be
    // dismissed without an answer.
    dialog->setCancelAction(decline);
    show(dialog);
}

// The game waits for the terms, so the only ways on are back to them and out.
void DesktopShell::showDeclined() {
    Dialog* dialog = StandardDialogs::message("termsDeclined", "게임을 종료할까요?",
                                              "이용 약관에 동의해야 게임을 시작할 수 있습니다.");
    const CallFunc back{dialog, [this] { showAgreement(false); }};
    const CallFunc quit{dialog, [] { Director::sharedDirector()->end(); }};
    dialog->setButtons({{"termsQuitBtn", "종료", Dialog::Style::Plain, quit},
                        {"termsBackBtn", "약관으로 돌아가기", Dialog::Style::Primary, back}});
    dialog->setCancelAction(back);
    show(dialog);
}

void DesktopShell::resetAgreement() {
    hostSettings_.remove(kTermsAcceptedKey);
}

void DesktopShell::showTerms() {
    Dialog* dialog = StandardDialogs::terms();
    // No action is given: closing neither records an acceptance nor calls a listener.
    dialog->setButtons({{"termsCloseBtn", "닫기", Dialog::Style::Primary}});
    show(dialog);
}

void DesktopShell::showNotices(bool /*flag*/) {
    showNoticeWindow(StandardDialogs::notice());
}

void DesktopShell::showEvents(bool /*flag*/) {
    showNoticeWindow(StandardDialogs::event());
}

void DesktopShell::showNoticeWindow(Dialog* dialog) {
    // Used for the button and for cancelling, so the game hears of the closing either way.
    const CallFunc closed{dialog, [this] { listeners().noticeClosed(); }};
    dialog->setButtons({{"noticeCloseBtn", "닫기", Dialog::Style::Primary, closed}});
    dialog->setCancelAction(closed);
    show(dialog);
}

void DesktopShell::scheduleNotification(int id, const std::string& title, const std::string& message, int seconds) {
    // Widened before multiplying: 3000000 seconds make 3000000000 ms, too many for an int. With
    // zero or fewer seconds the entry is due at the next update.
    notifications_[id] = {Clock::nowMs() + int64_t{seconds} * 1000, title, message};
}

}  // namespace dugout
