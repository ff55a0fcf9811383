#pragma once

#include <cstdint>
#include <set>
#include <string>

namespace dugout {

// Every message of the bus. A record's name in a comment is the type that is published under that id.
namespace MsgId {

// The framework's.
inline constexpr int kBusyBegin = 10000;
inline constexpr int kBusyEnd = 10001;
inline constexpr int kFetchLayoutSet = 10002;    // UIManagerMsg
inline constexpr int kLayoutSetFetched = 10003;  // UIManagerMsg
inline constexpr int kAtlasProgress = 10004;     // ProgressMsg
inline constexpr int kAtlasesLoaded = 10005;
inline constexpr int kAsyncBuildFinished = 10006;
inline constexpr int kLoadDocument = 10007;  // UIManagerMsg
inline constexpr int kLoadAtlases = 10008;
inline constexpr int kLoadNextAtlas = 10009;  // UIManagerMsg
inline constexpr int kFinishAtlases = 10010;
inline constexpr int kLoadNextOptionalAtlas = 10011;
inline constexpr int kFinishAsyncBuild = 10012;
inline constexpr int kButtonClick = 10013;  // StrMsg: the button id
inline constexpr int kBackKey = 10014;
inline constexpr int kVirtualBackBtn = 10015;
inline constexpr int kViewChanged = 10016;
inline constexpr int kCloseConfirmPopups = 10017;
inline constexpr int kLoadWebSprite = 10018;     // data: the sprite
inline constexpr int kUIEvent = 10019;           // StrMsg: the event name
inline constexpr int kFetchingFile = 10020;      // StrMsg: the file name
inline constexpr int kScriptFileReload = 10022;  // ScriptFileReloadMsg
inline constexpr int kActionText = 10023;        // StrMsg: the text of an actMsg element
inline constexpr int kTermsAccepted = 10024;

// The game's.
inline constexpr int kResUpdateProgress = 100;  // ResUpdateProgressMsg
inline constexpr int kResUpdateFinished = 101;
inline constexpr int kResUnpackProgress = 102;
inline constexpr int kResUnpackFinished = 103;
inline constexpr int kTeamChanged = 114;  // arg: points to the std::shared_ptr<Team>
inline constexpr int kProfilePlayerGone = 124;
inline constexpr int kProfilePlayerChanged = 125;
inline constexpr int kTrainingPointSpent = 126;
inline constexpr int kFeedChanged = 127;
inline constexpr int kAchievementPopupClosed = 128;
inline constexpr int kScoutSlotExtend = 129;
inline constexpr int kScoutEffectProceed = 130;
inline constexpr int kScoutEffectFinished = 131;
inline constexpr int kRetry = 132;
inline constexpr int kUpdateLater = 133;
inline constexpr int kTutorialConfirmed = 134;  // TutorialMsg
inline constexpr int kBatterMoved = 137;
inline constexpr int kLiveStop = 138;
inline constexpr int kLivePause = 139;
inline constexpr int kLiveResume = 140;
inline constexpr int kRunnerMoved = 141;
inline constexpr int kLiveHistoryAdded = 142;
inline constexpr int kBadgeChanged = 143;  // StrMsg: the badge name
inline constexpr int kStatusBarRefreshed = 144;
inline constexpr int kCardFlipStarted = 145;   // arg: points to the card
inline constexpr int kCardFlipFinished = 146;  // arg: points to the card
inline constexpr int kSessionRefreshed = 147;
inline constexpr int kTutorialStep = 149;  // StrMsg: the tutorial key
inline constexpr int kFriendTimerExpired = 150;
inline constexpr int kSettingChanged = 151;  // arg: the flag's new value

}  // namespace MsgId

struct Msg {
    Msg(int id, intptr_t arg = 0, void* data = nullptr) : id(id), arg(arg), data(data) {}
    static Msg withPointer(int id, const void* pointer) { return {id, reinterpret_cast<intptr_t>(pointer)}; }

    // The id tells the receiver which record this is and what `arg` points to.
    template <class Record>
    const Record& as() const {
        return static_cast<const Record&>(*this);
    }
    template <class T>
    T* pointer() const {
        return reinterpret_cast<T*>(arg);  // NOLINT(performance-no-int-to-ptr)
    }

    int id;
    intptr_t arg;
    void* data;
};

struct StrMsg : Msg {
    StrMsg(int id, std::string str) : Msg(id), str(std::move(str)) {}

    std::string str;
};

struct UIManagerMsg : Msg {
    UIManagerMsg(int id, std::string name, std::string file = {})
        : Msg(id), name(std::move(name)), file(std::move(file)) {}

    std::string name;
    std::string file;
};

struct ProgressMsg : Msg {
    ProgressMsg(int id, int loaded, int total) : Msg(id), loaded(loaded), total(total) {}

    int loaded;
    int total;
};

struct TutorialMsg : Msg {
    TutorialMsg(std::string key, bool checked)
        : Msg(MsgId::kTutorialConfirmed), key(std::move(key)), checked(checked) {}

    std::string key;
    bool checked;
};

struct ScriptFileReloadMsg : Msg {
    explicit ScriptFileReloadMsg(std::set<std::string> files)
        : Msg(MsgId::kScriptFileReload), files(std::move(files)) {}

    std::set<std::string> files;
};

struct ResUpdateProgressMsg : Msg {
    ResUpdateProgressMsg(int done, int total, int kind, std::string file)
        : Msg(MsgId::kResUpdateProgress), done(done), total(total), kind(kind), file(std::move(file)) {}

    int done;
    int total;
    int kind;
    std::string file;
};

}  // namespace dugout
