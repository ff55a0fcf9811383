/*
 * Drives a layout download as a state machine that every finished download re-enters.
 * onFetchLayoutSet starts the document, and fileDownloadComplete uses state_ to resume where the
 * sequence stopped. beginPhase fills items_ and versions_ for a phase and rewinds index_, then
 * fetchNext advances index_ until it has started one download or run out. The document has to be
 * loaded first, because the storage address and both item lists are read from it.
 */
#include "kiv/ui/UIManagerController.h"

#include <fmt/format.h>

#include "AppContext.h"
#include "engine/file/FileUtils.h"
#include "engine/scene/Director.h"
#include "kiv/util/KivUtils.h"
#include "kiv/util/SoundPlayerUtils.h"

namespace dugout {

UIManagerController* UIManagerController::controller(const std::string& baseUrl, const std::string& suffix) {
    return make<UIManagerController>(baseUrl, suffix);
}

bool UIManagerController::init(const std::string& baseUrl, const std::string& suffix) {
    if (!FileDownloadController::init(this)) return false;
    setAppendTs(false);
    baseUrl_ = baseUrl;
    suffix_ = suffix;
    MsgManager::getInstance()->subscribe(MsgId::kFetchLayoutSet, this, &UIManagerController::onFetchLayoutSet);
    return true;
}

// The subscription is made once, in init, so after this the controller no longer hears layout
// requests.
void UIManagerController::onExit() {
    MsgManager::getInstance()->unsubscribeAll(this);
    FileDownloadController::onExit();
}

// A new request starts over, whatever is on its way.
void UIManagerController::onFetchLayoutSet(const Msg& msg) {
    const auto& set = msg.as<UIManagerMsg>();
    layoutName_ = set.name;
    layoutFile_ = set.file;
    state_ = kDocument;
    // With base "base", name "main" and suffix "_v2" this asks for "base/main_v2/ui.xml".
    download(fmt::format("{}/{}{}/ui.xml", baseUrl_, layoutName_, suffix_), layoutFile_);
    MsgManager::getInstance()->publish(StrMsg(MsgId::kFetchingFile, layoutFile_));
}

// The cases fall through on purpose. When no atlas and no file has changed, the document's
// completion alone runs through both phases and publishes kLayoutSetFetched.
void UIManagerController::fileDownloadComplete(const std::string&, const std::string& path) {
    switch (state_) {
        case kDocument:
            UIManager::sharedManager()->loadXML(layoutName_, path);
            urlStorage_ = UIManager::sharedManager()->getUrlStorage(layoutName_);
            beginPhase(kAtlases);
            [[fallthrough]];
        case kAtlases:
            if (fetchNext()) return;
            // A phase's versions are written only once it is whole, so an interrupted one is fetched again.
            writeVersions(atlasVersionFile(), items_);
            // Has to follow the write above, since it replaces items_ with the file list.
            beginPhase(kFiles);
            [[fallthrough]];
        case kFiles:
            if (fetchNext()) return;
            writeVersions(fileVersionFile(), items_);
            SoundPlayerUtils::getInstance()->purgeCache();
            // Set before publishing, so that a listener asking for another layout from inside the
            // call does not have its new state overwritten.
            state_ = kIdle;
            MsgManager::getInstance()->publish(UIManagerMsg(MsgId::kLayoutSetFetched, layoutName_));
            return;
        default: return;
    }
}

// No version file is written here, so a failed phase keeps its old record. The next request starts
// again from the document and also refetches the changed items that had already arrived in that
// phase.
void UIManagerController::fileDownloadError(const std::string&, const std::string& path, int statusCode) {
    MsgManager::getInstance()->publish(Msg(MsgId::kBusyEnd));
    Director::sharedDirector()->messageBox("File Download Failed",
                                           fmt::format("Filename : {}\nErrorCode : {}", path, statusCode));
}

void UIManagerController::beginPhase(State phase) {
    state_ = phase;
    UIManager* ui = UIManager::sharedManager();
    if (phase == kAtlases) {
        versions_ = readVersions(atlasVersionFile());
        items_ = ui->getTextureAtlases(layoutName_);
    } else {
        versions_ = readVersions(fileVersionFile());
        items_ = ui->getFileInfos(layoutName_);
    }
    // fetchNext increments before it looks, so -1 makes item 0 the first one.
    index_ = -1;
}

bool UIManagerController::fetchNext() {
    for (++index_; index_ < std::ssize(items_); ++index_) {
        const UIManager::FileInfo& item = items_[index_];
        const auto known = versions_.find(item.file);
        // Versions are compared as text for equality only: a known "3" against a listed "2" is
        // fetched too.
        if (known != versions_.end() && known->second == item.version) continue;
        download(fmt::format("{}/{}?v={}", urlStorage_, item.file, item.version), item.file);
        MsgManager::getInstance()->publish(StrMsg(MsgId::kFetchingFile, item.file));
        return true;
    }
    return false;
}

std::string UIManagerController::atlasVersionFile() const {
    return fmt::format("{}/textureAtlas_{}.dat", AppContext::sharedContext()->getResDirName(), layoutName_);
}

std::string UIManagerController::fileVersionFile() const {
    return fmt::format("file_{}.dat", layoutName_);
}

UIManagerController::Versions UIManagerController::readVersions(const std::string& path) {
    std::optional<std::string> text = FileUtils::read(FileUtils::writablePath() + path);
    // The package is searched by bare name, so "dir/textureAtlas_main.dat" is looked up as
    // "textureAtlas_main.dat".
    if (!text) text = FileUtils::read(FileUtils::fullPath(KivUtils::getFilename(path)));
    Versions versions;
    if (!text) return versions;
    std::vector<std::string> lines = KivUtils::split(*text, '\n');
    for (size_t at = 0; at + 1 < lines.size(); at += 2) versions[lines[at]] = lines[at + 1];
    return versions;
}

void UIManagerController::writeVersions(const std::string& path, const std::vector<UIManager::FileInfo>& items) {
    std::string text;
    for (const UIManager::FileInfo& item : items) text += item.file + '\n' + item.version + '\n';
    FileUtils::write(FileUtils::writablePath() + path, text);
}

}  // namespace dugout
