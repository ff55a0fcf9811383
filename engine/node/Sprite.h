#pragma once

#include "engine/node/ColorNode.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/SpriteFrame.h"

namespace dugout {

// A picture. Its content size is the picture's untrimmed size.
class Sprite : public ColorNode<Node> {
public:
    // A sprite that shows nothing yet.
    static Sprite* create() { return construct<Sprite>(); }
    // These give null, and a diagnostic, for a file or name that is not there. Rectangles count from the top left.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithSpriteFrameName(const std::string& name);
    // Null for null.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);

    bool initWithFile(const std::string& file);
    bool initWithSpriteFrameName(const std::string& name);

    Texture* getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }
    SpriteFrame* displayFrame() const { return frame_; }
    // Null is ignored.
    void setDisplayFrame(SpriteFrame* frame);
    // Shows another rectangle of the same texture.
    void setTextureRect(const Rect& rect);

    bool isFlipX() const { return flipX_; }
    void setFlipX(bool flip) { flipX_ = flip; }
    bool isFlipY() const { return flipY_; }
    void setFlipY(bool flip) { flipY_ = flip; }
    ShaderProgram* getShaderProgram() const { return program_; }
    // Null selects the standard program.
    void setShaderProgram(ShaderProgram* program) { program_ = program; }

    void draw() override;

private:
    Ref<SpriteFrame> frame_;
    Ref<ShaderProgram> program_;
    bool flipX_ = false;
    bool flipY_ = false;
};

// A parent for sprites of one image, which it keeps loaded. The renderer joins them into one batch by itself.
class SpriteBatchNode : public Node {
public:
    // Null when the file cannot be loaded.
    static SpriteBatchNode* create(const std::string& file) { return make<SpriteBatchNode>(file); }
    bool init(const std::string& file);

    Texture* getTexture() const { return texture_; }

private:
    Ref<Texture> texture_;
};

}  // namespace dugout
