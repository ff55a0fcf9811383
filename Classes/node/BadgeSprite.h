#pragma once

#include "engine/scene/Node.h"

namespace dugout {

// A team's badge, or a blank one when its picture is not on this device.
class BadgeSprite : public Node {
public:
    static BadgeSprite* create(const std::string& badgeCode, Size size, bool shadow) {
        return make<BadgeSprite>(badgeCode, size, shadow);
    }
    bool init(const std::string& badgeCode, Size size, bool shadow);

    const std::string& getBadgeCode() const { return badgeCode_; }
    // Unlike `create`, takes the code as it is: badge files are named in upper case.
    void setBadgeCode(const std::string& badgeCode);

private:
    void refresh();

    std::string badgeCode_;
    Size size_;
    bool shadow_ = false;
};

}  // namespace dugout
