/*
 * Issues, revokes and looks up the tokens by which a request is tied to a team. Only hashes are
 * stored, so a token can be handed out just once, when it is made.
 */
#include "server/rules/Session.h"

#include "server/base/Secrets.h"
#include "server/base/World.h"
#include "server/rules/Team.h"

namespace server {
namespace {

constexpr std::size_t kTokensKept = 4;

struct Sessions {
    static constexpr auto kKind = "sessions";
    int id = 0;
    /// Oldest first.
    std::vector<std::string> tokenHashes;
    FIELDS(id, tokenHashes)

    Keys keys() const {
        // One key for each hash, so that teamOfToken can find the record by any token still kept.
        Keys keys;
        for (const std::string& hash : tokenHashes) keys.push_back({"token", hash});
        return keys;
    }
};

}  // namespace

std::string issueToken(World& world, const Team& team) {
    std::vector<std::string>& hashes = world.of<Sessions>(team.id).tokenHashes;
    // A fifth token pushes out the oldest, which stands first.
    if (hashes.size() == kTokensKept) hashes.erase(hashes.begin());
    std::string token = newSecret();
    hashes.push_back(hashSecret(token));
    return token;
}

void revokeTokens(World& world, const Team& team) {
    world.of<Sessions>(team.id).tokenHashes.clear();
}

Team& teamOfToken(World& world, std::string_view token) {
    const Sessions* sessions = world.findBy<Sessions>({"token", hashSecret(token)});
    require(sessions != nullptr, "INVALID_TOKEN");
    // A Sessions record is kept under its team's id, so its id leads straight to the team.
    return world.get<Team>(sessions->id);
}

}  // namespace server
