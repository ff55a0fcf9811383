/*
 * Resolves where a file is read from: a downloaded copy under the writable folder wins over the
 * one packaged with the app. The resource type chosen at launch fixes the folder names used.
 */
#include "AppContext.h"

#include "engine/file/FileUtils.h"
#include "kiv/util/KivUtils.h"

namespace dugout {

namespace {

// An unsafe relative path gives an empty string before the disk is touched.
std::string downloadedOrPackaged(const std::string& downloadFolder, const std::string& path) {
    if (!KivUtils::isSafeRelativePath(path)) return {};
    std::string downloaded = downloadFolder + path;
    return FileUtils::exists(downloaded) ? downloaded : FileUtils::fullPath(path);
}

}  // namespace

AppContext* AppContext::sharedContext() {
    static auto* instance = new AppContext;
    return instance;
}

// Must run before findResFile or getFullResPath, since resPath_ is empty until then.
void AppContext::setResType(ResType type) {
    resType_ = type;
    resDirName_ = type == ResType::Full ? "iphonehd" : "iphone";
    resTypeName_ = type == ResType::Full ? "IPHONE_RETINA" : "IPHONE";
    resPath_ = FileUtils::writablePath() + resDirName_ + "/";
}

// The conditional's type is std::string, so "" becomes an empty string.
std::string AppContext::getFullResPath(const std::string& name) const {
    return name != "null" && KivUtils::isSafeRelativePath(name) ? resPath_ + name : "";
}

std::string AppContext::findFile(const std::string& path) {
    return downloadedOrPackaged(FileUtils::writablePath(), path);
}

std::string AppContext::findResFile(const std::string& path) const {
    return downloadedOrPackaged(resPath_, path);
}

}  // namespace dugout
