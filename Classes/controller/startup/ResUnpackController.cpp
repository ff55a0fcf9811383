#include "controller/startup/ResUnpackController.h"

#include "AppContext.h"
#include "core/ResPack.h"
#include "engine/file/FileUtils.h"
#include "kiv/msg/MsgManager.h"
#include "kiv/util/AssertionBox.h"
#include "kiv/util/KivUtils.h"

namespace dugout {
namespace {

// A pack from the package is ours, so it may be larger than a download.
constexpr size_t kMaxEntryBytes = 256 << 20;

std::string markerName() {
    return "unpack_" + AppContext::sharedContext()->getResDirName() + ".dat";
}

}  // namespace

ResUnpackController* ResUnpackController::controller() {
    return make<ResUnpackController>();
}

ResUnpackController::~ResUnpackController() = default;

bool ResUnpackController::init() {
    scheduleUpdate();
    return true;
}

bool ResUnpackController::checkUnpack() {
    return FileUtils::exists(FileUtils::writablePath() + markerName());
}

std::string ResUnpackController::getResPackFilename() {
    return "resPack_" + AppContext::sharedContext()->getResDirName() + ".zip";
}

void ResUnpackController::update(float) {
    switch (shared_.unpackState) {
        case kNotStarted:
            if (!checkUnpack()) {
                shared_.unpackState = kUnpacking;
                start();
                return;
            }
            break;
        case kUnpacking:
            MsgManager::getInstance()->publish(
                ProgressMsg(MsgId::kResUnpackProgress, shared_.doneCount, shared_.entryCount));
            return;
        default:
            // The last count too, which a quick worker would otherwise leave untold. The box must not come from the
            // worker.
            MsgManager::getInstance()->publish(
                ProgressMsg(MsgId::kResUnpackProgress, shared_.doneCount, shared_.entryCount));
            if (shared_.shortReadAt != 0) assertionBox("controller/ResUnpackController", "run", shared_.shortReadAt);
            break;
    }
    unscheduleUpdate();
    MsgManager::getInstance()->publishDelayMsg(MsgId::kResUnpackFinished);
}

void ResUnpackController::start() {
    packPath_ = getResPackFilename();
    writablePath_ = FileUtils::writablePath();
    packageFilePath_ = KivUtils::getApkFilePath();
    worker_ = std::jthread([this] { run(); });
}

// Only the counters and the state are shared with the frame loop. An entry that is damaged or read short ends the
// run without the marker, so the next launch unpacks again; what was written before it is whole.
void ResUnpackController::run() {
    const std::string packFile = writablePath_ + packPath_;
    if (KivUtils::unzip(packageFilePath_, "assets/" + packPath_, packFile)) {
        const ResPack::ZipRead read = ResPack::readZip(
            packFile, kMaxEntryBytes, [this](int count) { shared_.entryCount = count; },
            [this](const std::string& name, std::string_view bytes) {
                ++shared_.doneCount;
                // An entry that cannot be created is passed over, as the others do not depend on it.
                if (!name.ends_with('/')) write(name, bytes);
                return true;
            });
        if (read == ResPack::ZipRead::Short) shared_.shortReadAt = __LINE__;
        if (read == ResPack::ZipRead::Whole) write(markerName(), "OK");
    }
    KivUtils::removeFile(packFile);
    shared_.unpackState = kFinished;
}

bool ResUnpackController::write(const std::string& name, std::string_view bytes) const {
    return ResPack::isSafeName(name) && FileUtils::write(writablePath_ + name, bytes);
}

}  // namespace dugout
