/*
 * Drives the game's helpers for URLs, text input, notices, sound and vibration against an
 * in-memory shell. Each test calls a helper, plays the host's part through `listeners()` where an
 * answer is needed, and then reads what reached the shell's records or the audio engine. The
 * switches for music, effects and vibration show up as plain entries in the shell's `bools` map.
 */
#include "engine/audio/AudioEngine.h"
#include "kiv/util/InputDialog.h"
#include "kiv/util/KivUtils.h"
#include "kiv/util/SoundPlayerUtils.h"
#include "kiv/util/VibrationPlayerUtils.h"
#include "kiv/util/Zvt.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/shell/MemoryShell.h"

namespace dugout {
namespace {

using Texts = std::vector<std::string>;

class BridgesTest : public EngineTest {
protected:
    // Four bytes are enough, since the tests compare only the path that the audio engine reports:
    // download("hit.wav") returns writablePath() + "sound/hit.wav".
    static std::string download(const std::string& sound) {
        std::string path = FileUtils::writablePath() + "sound/" + sound;
        FileUtils::write(path, "RIFF");
        return path;
    }

    MemoryShell shell_;
};

class Field : public InputDialogDelegate {
public:
    explicit Field(Texts& heard) : heard_(heard) {}
    void onInputDialogFinished(const std::string& text) override { heard_.push_back(text); }

private:
    Texts& heard_;
};

TEST_F(BridgesTest, OnlyWebAndStoreUrlsAreOpened) {
    const Texts good{"https://example.org/?a=1;b", "HTTP://example.org", "market://details?id=a"};
    for (const std::string& url : good) KivUtils::openURL(url);
    for (const char* url :
         {"file:///etc/passwd", "javascript:alert(1)", "--help", "/bin/sh", "https://a\nb", "http://", ""}) {
        KivUtils::openURL(url);
    }
    EXPECT_EQ(shell_.openedUrls, good);
}

TEST_F(BridgesTest, AnswersGoToTheLatestOwnerWhileItLives) {
    Texts first;
    Texts second;
    Field earlier(first);
    auto later = std::make_unique<Field>(second);
    InputDialog::show("", "", "", 5, &earlier);
    InputDialog::show("", "", "", 5, later.get());
    zvt::showCastorelForNotice({&earlier, [&] { first.emplace_back("closed"); }}, false);
    zvt::showCastorelForEvent({later.get(), [&] { second.emplace_back("closed"); }}, true);
    // The first round delivers both answers and then destroys `later`. The second round's answers
    // must reach nobody, rather than fall back to `earlier`.
    for (int round = 0; round < 2; ++round) {
        shell_.listeners().textEntered("text");
        shell_.listeners().noticeClosed();
        later.reset();
    }
    EXPECT_EQ(first, Texts{});
    EXPECT_EQ(second, (Texts{"text", "closed"}));
}

TEST_F(BridgesTest, MusicAskedForWhileOffStartsWhenSwitchedOn) {
    shell_.bools["musicDisabled"] = true;
    const std::string theme = download("theme.wav");
    SoundPlayerUtils* sound = SoundPlayerUtils::getInstance();
    const AudioEngine* audio = AudioEngine::sharedEngine();
    sound->playMusic("theme.wav");
    // An empty name must not replace the remembered "theme.wav", which is what switching the music
    // on starts below.
    sound->playMusic("");
    EXPECT_EQ(audio->getBackgroundMusic(), "");

    sound->setMusicEnabled(true);
    EXPECT_EQ(audio->getBackgroundMusic(), theme);
    EXPECT_FALSE(shell_.bools.at("musicDisabled"));
    sound->setMusicEnabled(false);
    EXPECT_EQ(audio->getBackgroundMusic(), "");

    // Stopping while the music is off forgets the remembered name, so the next switch to on has
    // nothing to start.
    sound->stopMusic();
    sound->setMusicEnabled(true);
    EXPECT_EQ(audio->getBackgroundMusic(), "");
}

TEST_F(BridgesTest, EffectsAndVibrationFollowSwitchesThatAreStoredOnlyOnChange) {
    SoundPlayerUtils* sound = SoundPlayerUtils::getInstance();
    VibrationPlayerUtils* vibration = VibrationPlayerUtils::getInstance();
    sound->setEffectEnabled(true);
    vibration->setEnabled(true);
    // Both switches are on while nothing is stored, and the stored flags mean "disabled", so
    // switching on again must write no entry.
    EXPECT_TRUE(shell_.bools.empty());

    EXPECT_EQ(sound->getPath("hit.wav"), "sound/hit.wav");
    const std::string hit = download("hit.wav");
    sound->playEffect("hit.wav");
    vibration->play();
    EXPECT_EQ(AudioEngine::sharedEngine()->getLastEffect(), hit);

    sound->setEffectEnabled(false);
    vibration->setEnabled(false);
    sound->playEffect("hit.wav");
    vibration->play();
    EXPECT_EQ(AudioEngine::sharedEngine()->getLastEffect(), "");
    EXPECT_EQ(shell_.vibrations, 1);
    EXPECT_EQ(shell_.bools, (std::map<std::string, bool>{{"effectDisabled", true}, {"vibrationDisabled", true}}));
}

}  // namespace
}  // namespace dugout
