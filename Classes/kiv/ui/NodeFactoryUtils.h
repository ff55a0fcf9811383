#pragma once

#include <string>
#include <string_view>

#include "engine/render/BlendFunc.h"
#include "kiv/ui/Element.h"
#include "kiv/ui/NodeContext.h"

namespace dugout {

class SpriteFrame;

// Reads the attributes of one element, giving their values their grammar: `$key` from the build's context, `@key`
// from the shared one, `${key}` and `${flag?a:b}` inside texts, `#rand(N)`. A fallback stands in for an absent
// attribute; an absent key reads as zero, false or empty.
class NodeFactoryUtils {
public:
    NodeFactoryUtils(const Element& element, NodeContext* ctx) : element(element), ctx(ctx) {}

    // The reader for attributes in which `$key` means nothing: `args.noContext().getBool("visible", true)`.
    NodeFactoryUtils noContext() const;

    bool has(std::string_view name) const { return getAttribute(name) != nullptr; }
    // The text as written, or null.
    const std::string* getAttribute(std::string_view name) const { return element.attribute(name); }
    std::string getString(std::string_view name) const;
    int getInt(std::string_view name, int fallback = 0) const;
    int64_t getLong(std::string_view name, int64_t fallback = 0) const;
    float getFloat(std::string_view name, float fallback = 0) const;
    bool getBool(std::string_view name, bool fallback = false) const;

    // Design units, and the fallback too, as points.
    float getLength(std::string_view name, float fallback = 0) const;
    Size getSize(std::string_view width = "width", std::string_view height = "height") const;
    // Seconds, divided by the animation speed.
    float getDuration(std::string_view name = "duration", float fallback = 0) const;

    // The key of a `$key` value; otherwise empty.
    std::string getPtrString(std::string_view name) const;
    template <class T>
    T* getPtr(std::string_view name) const {
        std::string key = getPtrString(name);
        return key.empty() ? nullptr : ctx->getPtr<T>(key);
    }
    template <class T>
    std::shared_ptr<T> getSmartPtr(std::string_view name) const {
        std::string key = getPtrString(name);
        return key.empty() ? nullptr : ctx->getSmartPtr<T>(key);
    }
    MenuHandler getHandler(std::string_view name = "handler") const;
    CallFunc getCallFunc(std::string_view name = "callFunc") const;

    // "(x,y,w,h)", else the zero rectangle.
    Rect getRect(std::string_view name, bool scaled) const;
    // "(r,g,b)" and "(r,g,b,a)", else white.
    Color3 getColor(std::string_view name = "color") const;
    Color4 getColor4B(std::string_view name = "color") const;
    uint8_t getOpacity(std::string_view name = "opacity", int fallback = 255) const;
    BlendFunc getBlendFunc(std::string_view name, BlendFunc fallback) const;
    // Null when the attribute is empty, and also, with a diagnostic, when it names no loaded frame.
    SpriteFrame* getSpriteFrame(std::string_view name = "filename") const;
    // The file of the bitmap font that the attribute names.
    std::string getFontPath(std::string_view name) const;
    // The TrueType font that `fontWeight` selects.
    const char* getFontName() const;

    // The attributes that all nodes share. x and y measure from the top left of `parent`, or else of the window.
    Size setSizeAttribute(Node* node) const;
    Vec2 setAnchorAttribute(Node* node) const;
    void setPosAttribute(Node* node, Size size, Vec2 anchor, const Node* parent) const;
    void setTagAttribute(Node* node) const;
    void setDefaultAttributes(Node* node, const Node* parent) const;

    // A diagnostic that names this element and its line.
    void report(std::string_view mistake) const;

    const Element& element;
    NodeContext* const ctx;  // May be null.

private:
    bool isKey(std::string_view name, const std::string& value) const;
    template <class T>
    T getInteger(std::string_view name, T fallback, T (NodeContext::*get)(std::string_view, T) const) const;

    bool keysAreMistakes_ = false;
};

}  // namespace dugout
