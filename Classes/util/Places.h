#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/base/Callback.h"
#include "engine/base/Diagnostics.h"
#include "model/PlayerTypes.h"

namespace dugout {

class JSONNode;
class Trackable;
struct ClanPlayInfo;
struct InstructInfo;
struct LadderMatchInfo;
struct ScoutingReport;
struct TrainingOption;

// The places that a node or popup can lead the player to, one small struct each. The screen's controller registers
// how its place opens, from a static object in its own source file, so that whoever leads there does not include it:
//
//     const PlaceRegister<ShopPlace> kShopPlace(&openShop);     // in ShopController.cpp
//     openPlace(ShopPlace{"TEAM", this});                       // in a node or popup
//
// A place with a `from` asks the server first; the reply is dropped once `from` is gone, and `then` runs after the
// screen has been asked for. The others hold what the screen needs and show it at once.

// The shop on a tab: "TEAM", "EQUIPMENT", "BADGE"; without one, as the shop opens by itself.
struct ShopPlace {
    std::string tab;
    Trackable* from;
    CallFunc then;
};

// The places that the feed's links lead to.
struct TeamInfoPlace {
    Trackable* from;
};
struct ScoutingPlace {
    Trackable* from;
};
struct TradePlace {
    Trackable* from;
};
struct AchievementPlace {
    Trackable* from;
};
// The current league; when there is none, what its result code says.
struct LeaguePlace {
    Trackable* from;
};
// `linkData` names the player that the roster shows first.
struct RosterPlace {
    PlayerCategory category;
    std::string linkData;
    Trackable* from;
};
struct PlayerChangePlace {
    PlayerCategory category;
    Trackable* from;
};
struct LeagueRankPlace {
    PlayerCategory category;
    Trackable* from;
};

// The roster from a reply that holds it.
struct RosterReplyPlace {
    const JSONNode& reply;
    PlayerCategory category;
};
// The training's main screen; `async` builds it over frames.
struct TrainingMainPlace {
    std::shared_ptr<InstructInfo> info;
    bool async;
    std::shared_ptr<TrainingOption> option;
};
// The list of players to train in a slot, with `playerId` chosen (0 for none).
struct TrainingListPlace {
    std::shared_ptr<InstructInfo> info;
    std::shared_ptr<TrainingOption> option;
    int slotNo;
    int playerId;
};
// The clan's main screen.
struct ClanPlace {
    std::shared_ptr<ClanPlayInfo> info;
    bool async;
    bool showAni;
};
// The ladder from any reply that is a season record.
struct LadderPlace {
    const JSONNode& reply;
};
struct LadderStartingPitcherPlace {
    std::shared_ptr<LadderMatchInfo> info;
};
// One report of the scouting screen.
struct ScoutingReportPlace {
    std::shared_ptr<ScoutingReport> report;
};
struct DebugPlace {};

template <class Place>
using PlaceOpener = void (*)(const Place& place);

namespace places {
template <class Place>
PlaceOpener<Place>& opener() {
    static PlaceOpener<Place> opener = nullptr;
    return opener;
}
}  // namespace places

template <class Place>
class PlaceRegister {
public:
    explicit PlaceRegister(PlaceOpener<Place> opener) { places::opener<Place>() = opener; }
};

// True once the place's controller has registered it.
template <class Place>
bool hasPlace() {
    return places::opener<Place>() != nullptr;
}

// A place that nobody registered is reported and opens nothing.
template <class Place>
void openPlace(const Place& place) {
    if (PlaceOpener<Place> opener = places::opener<Place>()) return opener(place);
    Diagnostics::report(std::string("no screen registered for ") + typeid(Place).name());
}

}  // namespace dugout
