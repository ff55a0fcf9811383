#include "server/http/Routes.h"
#include "server/rules/Items.h"
#include "server/rules/Roster.h"
#include "server/rules/Wallet.h"
#include "server/rules/Wire.h"

namespace server {
namespace {

/// What looking after one player costs.
struct PlayerCareTuning {
    static constexpr auto kFile = "player.json";
    /// Healing costs this for every game that the injury would still keep him out, and rest for every point of
    /// tiredness.
    Price recoverPerInjuredGame, recoverPerTiredness;
    /// Taking back what training gave.
    Price reset;
    FIELDS(recoverPerInjuredGame, recoverPerTiredness, reset)
};

Price recoverPrice(World& world, const Player& player) {
    const auto& tuning = world.tuning<PlayerCareTuning>();
    const auto times = [](Price price, int count) { return Price{price.ap * count, price.cash * count}; };
    const Price healing = times(tuning.recoverPerInjuredGame, player.injuryState);
    const Price rest = times(tuning.recoverPerTiredness, player.tiredness);
    return {healing.ap + rest.ap, healing.cash + rest.cash};
}

Json teamAndPlayer(World& world, Team& me, int playerId, Json more = Json::object()) {
    more.set("team", teamJson(world, me));
    more.set("player", playerJson(world, me, playerId));
    return more;
}

Json showRecoverPrice(World& world, Team& me, const Request& request) {
    const Player& player = rosterOf(world, me).player(request.integer("playerId"));
    return {{"price", recoverPrice(world, player).ap}};
}

Json recover(World& world, Team& me, const Request& request) {
    Player& player = rosterOf(world, me).player(request.integer("playerId"));
    require(player.injuryState > 0 || player.tiredness > 0);
    pay(world, me, recoverPrice(world, player));
    player.injuryState = 0;
    player.tiredness = 0;
    return teamAndPlayer(world, me, player.id);
}

Json showResetPrice(World& world, Team& me, const Request& request) {
    rosterOf(world, me).player(request.integer("playerId"));
    const Offer offer{.price = world.tuning<PlayerCareTuning>().reset};
    return offerJson(world, me, offer, "훈련 초기화", "훈련으로 올린 능력치를 되돌립니다.", "");
}

Json reset(World& world, Team& me, const Request& request) {
    Player& player = rosterOf(world, me).player(request.integer("playerId"));
    require(player.trained != Stats{});
    pay(world, me, world.tuning<PlayerCareTuning>().reset);
    player.trained = {};
    return teamAndPlayer(world, me, player.id,
                         {{"result", "훈련으로 올린 능력치를 되돌렸습니다.\n포인트를 다시 나누어 줄 수 있습니다."}});
}

// The lock guards a card on the owner's screens; the server takes a release as the owner's word, since an unlock is
// saved only when the profile is left.
Json release(World& world, Team& me, const Request& request) {
    const int playerId = request.integer("playerId");
    const Player& player = rosterOf(world, me).player(playerId);
    require(!player.instructing);
    const int ap = releaseAp(world, player);
    Json released = playerJson(world, me, playerId);
    removePlayer(world, me, playerId);
    earn(me, {ap, 0});
    return {{"team", teamJson(world, me)}, {"player", std::move(released)}};
}

const Routes routes{
    {GET, "/roster/{playerId}/recover", showRecoverPrice}, {POST, "/roster/{playerId}/recover", recover},
    {GET, "/roster/{playerId}/reset", showResetPrice},     {POST, "/roster/{playerId}/reset", reset},
    {POST, "/roster/{playerId}/release", release},
};

}  // namespace
}  // namespace server
