#pragma once

#include "engine/scene/Node.h"

namespace dugout {

class WebSprite;

class WebSpriteDelegate : public virtual Trackable {
public:
    virtual void onWebSpriteLoaded(WebSprite* sprite) = 0;
    virtual void onWebSpriteFailed(WebSprite* sprite) = 0;
};

// An image from the web, stretched over the node. Each time it enters, it asks the scene's `WebSpriteController`.
class WebSprite : public Node {
public:
    static WebSprite* node(const std::string& url, WebSpriteDelegate* delegate);

    const std::string& getUrl() const { return url_; }
    void setUrl(const std::string& url) { url_ = url; }
    WebSpriteDelegate* getDelegate() const { return delegate_.get(); }
    void setDelegate(WebSpriteDelegate* delegate) { delegate_ = delegate; }

    // Shows a file of the writable folder. False, and an empty node, when that is no image.
    bool setFilepath(const std::string& path);

    void onEnter() override;

private:
    std::string url_;
    Weak<WebSpriteDelegate> delegate_;
};

}  // namespace dugout
