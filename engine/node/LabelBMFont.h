#pragma once

#include "engine/node/ColorNode.h"
#include "engine/render/Texture.h"

namespace dugout {

struct BitmapFont;

// Left-aligned text in a bitmap font. Its content size is the text's.
class LabelBMFont : public ColorNode<Node>, public LabelProtocol {
public:
    // Null, and a diagnostic, when the font or its image cannot be loaded.
    static LabelBMFont* create(const std::string& text, const std::string& fntFile);
    bool initWithString(const std::string& text, const std::string& fntFile);

    const std::string& getString() const override { return text_; }
    void setString(const std::string& text) override;

    void draw() override;

private:
    struct Letter {
        Rect rect;
        Rect texCoords;
    };

    void layOut();

    std::string text_;
    const BitmapFont* font_ = nullptr;
    Ref<Texture> texture_;
    std::vector<Letter> letters_;
};

}  // namespace dugout
