/*
 * Runs the desktop shell inside the engine, from its settings file to its dialogs, notifications
 * and mouse wheel. Tests find dialog buttons by name in the director's overlay and tap them by
 * position, while a `Game` layer notes what gets past the dialogs. Those notes and the shell's own
 * answers land in one list, `heard_`, so a single comparison checks both content and order.
 * `restart()` replaces the shell but keeps its folder, so settings that are still there afterwards
 * were read from disk.
 */
#include <filesystem>

#include "shell/desktop/DesktopShell.h"
#include "shell/desktop/TextDialog.h"
#include "shell/desktop/WheelDrag.h"
#include "tests/support/engine/EngineTest.h"

namespace dugout {
namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

// Stands for the game: it notes every touch and back key that gets through.
class Game : public Layer {
public:
    explicit Game(Texts& heard) : heard_(heard) {
        setTouchPriority(-2000);
        setTouchEnabled(true);
        setKeypadEnabled(true);
    }

    // The wheel test depends on this width: a pointer at x 600 lies outside the layer, one at x
    // 100 inside.
    std::optional<Rect> clipRect() const override { return Rect{0, 0, 300, 640}; }
    bool onTouchBegan(const Touch&) override {
        heard_.emplace_back("touch");
        return true;
    }
    void onTouchMoved(const Touch& touch) override { dragged += touch.location.y - touch.previousLocation.y; }
    void onTouchEnded(const Touch&) override { heard_.emplace_back("lift"); }
    void onTouchCancelled(const Touch&) override { heard_.emplace_back("cancel"); }
    void keyBackClicked() override { heard_.emplace_back("back"); }

    float dragged = 0;

private:
    Texts& heard_;
};

// Searches depth first, a node before its children, and returns the first match or null.
Node* findNamed(Node* node, const std::string& name) {
    if (node->getName() == name) return node;
    for (Node* child : node->getChildren()) {
        if (Node* found = findNamed(child, name)) return found;
    }
    return nullptr;
}

class DesktopShellTest : public EngineTest {
protected:
    DesktopShellTest() : game_(add(construct<Game>(heard_))) { restart(); }

    void restart() {
        // The old shell must be gone before the new one is built. With the assignment alone, both
        // would exist for a moment over the same folder.
        shell_.reset();
        shell_ = std::make_unique<DesktopShell>(DesktopShell::Options{folder_.path()});
        shell_->listeners() = {{game_, [this](const std::string& text) { heard_.push_back(text); }},
                               {game_, [this] { heard_.emplace_back("accepted"); }},
                               {game_, [this] { heard_.emplace_back("closed"); }}};
    }

    void tapButton(const std::string& id) {
        // A failed ASSERT leaves only this helper, so the calling test goes on after a button that
        // was not found.
        const Node* button = findNamed(director()->getOverlay(), id);
        ASSERT_TRUE(button) << id;
        tap(button->worldBounds().center());
    }

    std::string openDialog() { return shell_->topDialog() ? shell_->topDialog()->getName() : ""; }
    // Empties the list as it returns it, so each check sees only what was heard since the last
    // one.
    Texts takeHeard() { return std::exchange(heard_, {}); }

    TempFolder folder_;
    // Must stay declared before `game_`, whose layer is given a reference to it during
    // construction.
    Texts heard_;
    Game* game_;
    std::unique_ptr<DesktopShell> shell_;
};

TEST_F(DesktopShellTest, SettingsSurviveARestartInAPrivateFile) {
    shell_->setBool("flag", true);
    shell_->setInteger("number", -7);
    // The quote in the key and the line break and backslash in the value come back only if the
    // file escapes them both ways.
    shell_->setString("te\"xt", "한글 ⚾\n\\");
    shell_->setString("gone", "x");
    shell_->removeString("gone");
    restart();
    EXPECT_TRUE(shell_->getBool("flag"));
    EXPECT_EQ(shell_->getInteger("number"), -7);
    EXPECT_EQ(shell_->getString("te\"xt"), "한글 ⚾\n\\");
    EXPECT_EQ(shell_->getString("gone"), "");
    // "number" holds an integer, and reading it as a string gives the empty default rather than
    // "-7".
    EXPECT_EQ(shell_->getString("number"), "");
    EXPECT_EQ(fs::status(folder_.path() + "settings.json").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    shell_->clearSettings();
    restart();
    EXPECT_FALSE(shell_->getBool("flag"));
}

TEST_F(DesktopShellTest, EachDamagedSettingsFileIsSetAside) {
    const std::string path = folder_.path() + "settings.json";
    // The first text is cut off inside a key. The second is valid JSON but holds a list, and that
    // rejects the whole file, so even its readable "flag" comes back false.
    for (const char* damaged : {R"({"flag": true, "cut)", R"({"flag": true, "list": []})"}) {
        FileUtils::write(path, damaged);
        restart();
        EXPECT_FALSE(shell_->getBool("flag"));
        shell_->setInteger("number", 1);
    }
    EXPECT_EQ(FileUtils::read(path + ".damaged"), R"({"flag": true, "cut)");
    // The second damaged file gets a numbered name, so it does not overwrite the first.
    EXPECT_EQ(FileUtils::read(path + ".damaged2"), R"({"flag": true, "list": []})");
}

TEST_F(DesktopShellTest, TheTermsAnswerOnlyOnAcceptanceAndAtOnceThereafter) {
    shell_->showAgreement(false);
    // Back counts as declining, which opens a second dialog instead of giving an answer; from
    // there the player can still return and agree.
    shell_->pressBack();
    EXPECT_EQ(openDialog(), "termsDeclined");
    tapButton("termsBackBtn");
    EXPECT_EQ(takeHeard(), Texts{});
    tapButton("termsAgreeBtn");
    EXPECT_EQ(takeHeard(), Texts{"accepted"});

    restart();
    // The stored acceptance answers here without a dialog. The one "accepted" taken below comes
    // from this call, not from closing the terms.
    shell_->showAgreement(false);
    EXPECT_EQ(openDialog(), "");
    shell_->showTerms();
    tapButton("termsCloseBtn");
    EXPECT_EQ(takeHeard(), Texts{"accepted"});

    shell_->resetAgreement();
    shell_->showAgreement(false);
    tapButton("termsDeclineBtn");
    tapButton("termsQuitBtn");
    EXPECT_TRUE(director()->hasEnded());
    EXPECT_EQ(takeHeard(), Texts{});
}

TEST_F(DesktopShellTest, TheTopDialogTakesTouchesAndBackEvenWhileTheGameIsPaused) {
    director()->pause();
    shell_->showNotices(false);
    shell_->showMessageBox("title", "text");
    // The notice lies under the message box, so its button must not react yet, and the tap at {5,
    // 5} must not reach the game either.
    tapButton("noticeCloseBtn");
    tap({5, 5});
    EXPECT_EQ(openDialog(), "messageBox");
    shell_->pressBack();
    tapButton("noticeCloseBtn");
    shell_->showEvents(true);
    shell_->pressBack();
    // The back key before this one closed the events; with no dialog left, this one goes to the
    // game.
    shell_->pressBack();
    EXPECT_EQ(takeHeard(), (Texts{"closed", "closed", "back"}));
}

TEST_F(DesktopShellTest, TheTextDialogEditsByCharacterWithinItsLimitTakingOnlyWhatShows) {
    shell_->showInputDialog("구단 이름", "이름을 입력하세요", "노을", 6);
    TextDialog* dialog = shell_->textDialog();
    dialog->press(TextDialog::Key::Backspace);
    // Each composition replaces the one before it and counts as part of getText(): "노" is left
    // after the backspace, and "을" makes it "노을". The insert that follows takes the composition's
    // place instead of adding to it.
    dialog->setComposition("ㅇ");
    dialog->setComposition("을");
    EXPECT_EQ(dialog->getText(), "노을");
    dialog->insert("을");
    dialog->press(TextDialog::Key::Home);
    // Nor what the fonts do not draw: emoji, marks that turn the writing or have no width.
    dialog->insert("A\n\xff\U0001F600\u202E\u200B");
    dialog->press(TextDialog::Key::End);
    dialog->insert("야구");
    // "A노을야구" fills five of the six places, so only "단" of the composition fits, and OK takes it
    // along although it was never inserted.
    dialog->setComposition("단원");
    tapButton("inputOkBtn");
    EXPECT_EQ(takeHeard(), Texts{"A노을야구단"});

    shell_->showInputDialog("", "", "kept", 3);
    shell_->pressBack();
    // Back closed the dialog without an answer, so there is none left to take this text, and
    // "kept" is not heard either.
    EXPECT_FALSE(shell_->answerTextDialog("late"));
    shell_->showInputDialog("", "", "", 3);
    EXPECT_TRUE(shell_->answerTextDialog("가나다라"));
    EXPECT_EQ(takeHeard(), Texts{"가나다"});
}

TEST_F(DesktopShellTest, NotificationsShowOnceWhenDueUnlessReplacedOrCancelled) {
    shell_->outlets().notify = [this](const std::string&, const std::string& message) { heard_.push_back(message); };
    shell_->scheduleNotification(1, "", "replaced", 5);
    shell_->scheduleNotification(1, "", "due", 10);
    shell_->scheduleNotification(2, "", "cancelled", 5);
    shell_->cancelNotification(2);
    // One short of the 10000 at which the delay of 10 is up. It is well past 5, so the replaced
    // and the cancelled notification would have shown by now.
    skip(9999);
    shell_->update();
    EXPECT_EQ(takeHeard(), Texts{});
    skip(1);
    shell_->update();
    shell_->update();
    EXPECT_EQ(takeHeard(), Texts{"due"});
}

TEST_F(DesktopShellTest, TheWheelDragsAListAndNeverTaps) {
    WheelDrag wheel;
    for (const Vec2 pointer : {Vec2{600, 300}, Vec2{100, 300}}) {
        wheel.roll(pointer, -1);
        // Enough updates for the drag to run out. It ends in a cancel rather than a lift, which is
        // what keeps it from counting as a tap.
        for (int i = 0; i < 20; ++i) wheel.update();
    }
    EXPECT_EQ(takeHeard(), (Texts{"touch", "cancel"}));
    EXPECT_GT(game_->dragged, 50);
}

}  // namespace
}  // namespace dugout
