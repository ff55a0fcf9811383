#pragma once

#include <string_view>

#include "server/base/Json.h"
#include "server/base/Listen.h"

namespace server {

struct Card;
struct Team;

// Replies that several areas have a share in. A listener sets its own keys over the defaults.

/// The main screen's "mainInfo". An area settles what is due here, so that the summary is true.
struct MainSummary {
    Team& team;
    Json& info;
};

/// The main screen's badges, counted once every `MainSummary` listener has settled what was due: that may have sent a
/// gift or posted to the feed.
struct MainCounts {
    Team& team;
    Json& info;
};

/// The reply to a login, a registration or a session refresh.
struct LoginReply {
    Team& team;
    Json& reply;
};

/// A roster in full, for "leagueRecords" and "ladderRecords".
struct RosterReply {
    const Team& team;
    Json& roster;
};

/// A team's detail page, for "ladderRank", "clanName" and the like.
struct TeamDetailReply {
    Team& viewer;
    Team& team;
    Json& detail;
};

// What has happened. These are raised for computer-run teams too.

/// A person has founded the team.
struct TeamRegistered {
    Team& team;
};

/// The team has been given a card, whether that made a new player, an upgrade or a refund. `playerGet` is what the
/// client will show of it, for "wish".
struct CardAcquired {
    Team& team;
    const Card& card;
    Json& playerGet;
};

/// The player has left the roster: whoever keeps his id forgets it.
struct PlayerRemoved {
    Team& team;
    int playerId;
};

struct Paid {
    Team& team;
    int ap;
    int cash;
};

/// Something countable that a team did, such as "ATTENDANCE": for goals in data files, which name it by its kind.
struct Deed {
    Team& team;
    std::string_view kind;
    int amount = 1;
};

}  // namespace server
