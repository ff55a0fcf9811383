#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/AtlasFile.h"
#include "engine/render/Texture.h"

namespace dugout {

// A picture within a texture. It never changes: to cut one, create another from its geometry.
class SpriteFrame : public Object {
public:
    static SpriteFrame* create(Texture* texture, const FrameGeometry& geometry) {
        return construct<SpriteFrame>(texture, geometry);
    }
    SpriteFrame(Texture* texture, const FrameGeometry& geometry) : texture_(texture), geometry_(geometry) {}

    Texture* getTexture() const { return texture_; }
    const FrameGeometry& getGeometry() const { return geometry_; }
    Rect getRect() const { return geometry_.rect; }
    bool isRotated() const { return geometry_.rotated; }
    Vec2 getOffset() const { return geometry_.offset; }
    Size getOriginalSize() const { return geometry_.originalSize; }

private:
    Ref<Texture> texture_;
    FrameGeometry geometry_;
};

class SpriteFrameCache {
public:
    static SpriteFrameCache* sharedSpriteFrameCache();

    // Each frame is named `prefix` followed by its key, and replaces an earlier one of that name.
    void addSpriteFrames(const AtlasFile& atlas, Texture* texture, const std::string& prefix = "");
    void removeSpriteFrames(const AtlasFile& atlas, const std::string& prefix = "");
    void addSpriteFrame(SpriteFrame* frame, const std::string& name) { frames_[name] = frame; }
    // Null, without a diagnostic, for an unknown name.
    SpriteFrame* spriteFrameByName(const std::string& name) const;

private:
    std::unordered_map<std::string, Ref<SpriteFrame>> frames_;
};

}  // namespace dugout
