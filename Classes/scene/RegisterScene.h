/*
 * Declares the scene that offers a list of real teams, starting from a given team code.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kiv/scene/KivScene.h"

namespace dugout {

// A forward declaration is enough, as the list holds shared pointers.
struct RealTeam;
using RealTeamList = std::vector<std::shared_ptr<RealTeam>>;

// Founding a team.
class RegisterScene : public KivScene {
public:
    static RegisterScene* scene(const RealTeamList& realTeams, const std::string& startTeamCode) {
        return make<RegisterScene>(realTeams, startTeamCode);
    }
    bool init(const RealTeamList& realTeams, const std::string& startTeamCode);

    void onExit() override;
};

}  // namespace dugout
