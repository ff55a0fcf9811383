#pragma once

#include <string>

namespace dugout {

enum class ResType { Half, Full };

// The device's resource settings and a few process-wide switches.
class AppContext {
public:
    static AppContext* sharedContext();

    ResType getResType() const { return resType_; }
    void setResType(ResType type);
    const std::string& getResDirName() const { return resDirName_; }
    // How the game server names the resolution set.
    const std::string& getResTypeName() const { return resTypeName_; }
    // The resolution set's folder within the writable one. Ends in a slash.
    const std::string& getResPath() const { return resPath_; }
    // Where a resource named by a server is kept; empty for no name, for "null" and for a name that leaves the folder.
    std::string getFullResPath(const std::string& name) const;

    // The downloaded copy of a file when there is one, else the packaged file.
    static std::string findFile(const std::string& path);
    // The same for a path within the resolution set's folder.
    std::string findResFile(const std::string& path) const;

    // Points per design unit.
    float getUIScale() const { return uiScale_; }
    void setUIScale(float scale) { uiScale_ = scale; }
    // Divides every duration given in a layout.
    float getAniSpeed() const { return aniSpeed_; }
    void setAniSpeed(float speed) { aniSpeed_ = speed; }
    const std::string& getUrlStorage() const { return urlStorage_; }
    void setUrlStorage(std::string url) { urlStorage_ = std::move(url); }
    // The place in the game that the player is in: `@location` in layouts.
    const std::string& getLocation() const { return location_; }
    void setLocation(std::string location) { location_ = std::move(location); }

    bool isMipmapEnabled() const { return mipmapEnabled_; }
    void setMipmapEnabled(bool enabled) { mipmapEnabled_ = enabled; }
    bool isDebugEnabled() const { return debugEnabled_; }
    void setDebugEnabled(bool enabled) { debugEnabled_ = enabled; }
    bool isVirtualBackBtnEnabled() const { return virtualBackBtnEnabled_; }
    void setVirtualBackBtnEnabled(bool enabled) { virtualBackBtnEnabled_ = enabled; }

private:
    AppContext() = default;

    ResType resType_ = ResType::Half;
    std::string resDirName_;
    std::string resTypeName_;
    std::string resPath_;
    float uiScale_ = 1;
    float aniSpeed_ = 1;
    std::string urlStorage_;
    std::string location_;
    bool mipmapEnabled_ = true;
    bool debugEnabled_ = false;
    bool virtualBackBtnEnabled_ = false;
};

// Design units as points.
inline float toPoints(float designUnits) {
    return designUnits * AppContext::sharedContext()->getUIScale();
}

}  // namespace dugout
