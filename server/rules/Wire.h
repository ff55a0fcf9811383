#pragma once

#include "server/base/Json.h"

// The records that replies of many areas carry. Each comment names the client's class that reads the record.
namespace server {

class Squad;
class World;
struct Card;
struct Offer;
struct RatedPlayer;
struct Skill;
struct Team;

/// Team. Settles its refills and notes a new best overall.
Json teamJson(World& world, Team& team);
/// SimpleTeam.
Json simpleTeamJson(const Team& team);
/// TeamDetailInfo. Only its owner sees the inventory.
Json teamDetailJson(World& world, Team& viewer, Team& team);
/// {"info", "roster"}: the reply to opening another team.
Json teamVisitJson(World& world, Team& viewer, Team& team);
/// {"team", "roster"}, with `more` merged in: the reply to most requests that change either.
Json teamAndRosterJson(World& world, Team& team, Json more = Json::object());
/// MainInfo.
Json mainInfoJson(World& world, Team& team);

/// Player.
Json cardJson(World& world, const Card& card);
/// TeamPlayer.
Json playerJson(World& world, const Squad& squad, const RatedPlayer& player);
/// TeamPlayer with "itemBufStats", for a player sent without his roster.
Json playerJson(World& world, const Team& team, int playerId);
/// SimplePlayer.
Json simplePlayerJson(World& world, const RatedPlayer& player);
/// Skill.
Json skillJson(const Skill& skill);
/// TeamRoster. PvpRoster and CompetitionRoster are this with "autoLoaded" and "lock" set.
Json rosterJson(World& world, const Squad& squad);
Json rosterJson(World& world, const Team& team);

/// Item.
Json offerJson(World& world, const Team& buyer, const Offer& offer);
/// The same for an offer of something else than an item of the catalogue.
Json offerJson(World& world, const Team& buyer, const Offer& offer, const std::string& name, const std::string& descr,
               const std::string& imgPath);
/// Inventory.
Json inventoryJson(World& world, const Team& team);

}  // namespace server
