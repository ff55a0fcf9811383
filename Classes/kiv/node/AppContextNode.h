#pragma once

#include "AppContext.h"
#include "engine/scene/Node.h"

namespace dugout {

// Sets the place that the player is in. It does so when it is built, so that the rest of its view can read it.
class AppContextNode : public Node {
public:
    static AppContextNode* create(const std::string& location) { return make<AppContextNode>(location); }
    bool init(const std::string& location) {
        AppContext::sharedContext()->setLocation(location);
        return true;
    }
};

}  // namespace dugout
