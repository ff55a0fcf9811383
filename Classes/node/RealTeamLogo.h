/*
 * Declares a node for one club that can be redrawn as selected; it shares ownership, so the club
 * lives at least as long as the logo.
 */
#pragma once

#include <memory>

#include "engine/scene/Node.h"

namespace dugout {

struct RealTeam;

// A club on the registration wheel.
class RealTeamLogo : public Node {
public:
    static RealTeamLogo* node(std::shared_ptr<const RealTeam> club) { return make<RealTeamLogo>(std::move(club)); }
    bool init(std::shared_ptr<const RealTeam> club);

    const std::string& getTeamCode() const;
    void setIsSelected(bool selected, bool keepPosition);

private:
    std::shared_ptr<const RealTeam> club_;
};

}  // namespace dugout
