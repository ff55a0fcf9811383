#pragma once

#include "server/rules/Card.h"

namespace server {

/// A player's counts over a game or a season, under the wire's names.
struct PlayerRecord {
    int batG = 0, batAb = 0, batHit = 0, bat2b = 0, bat3b = 0, batHr = 0, batSh = 0, batSf = 0, batRbi = 0, batR = 0;
    int batSo = 0, batBb = 0, batSb = 0, batCs = 0, batE = 0, batGdp = 0;
    /// With runners in scoring position.
    int batRispAb = 0, batRispHit = 0;
    /// pitIp counts outs, and pitH holds.
    int pitG = 0, pitIp = 0, pitW = 0, pitL = 0, pitH = 0, pitS = 0, pitBs = 0, pitQs = 0, pitR = 0, pitEr = 0;
    int pitK = 0, pitBb = 0, pitHit = 0, pitHr = 0;
    /// The opponents' at-bats and total bases.
    int pitAb = 0, pitTb = 0, pitRispAb = 0, pitRispHit = 0;
    FIELDS(batG, batAb, batHit, bat2b, bat3b, batHr, batSh, batSf, batRbi, batR, batSo, batBb, batSb, batCs, batE,
           batGdp, batRispAb, batRispHit, pitG, pitIp, pitW, pitL, pitH, pitS, pitBs, pitQs, pitR, pitEr, pitK, pitBb,
           pitHit, pitHr, pitAb, pitTb, pitRispAb, pitRispHit)

    PlayerRecord& operator+=(const PlayerRecord& other);

    // Each is 0 while there is nothing to divide by.
    double avg() const;
    double obp() const;
    double slg() const;
    double era() const;
    double whip() const;
};

/// The client's PlayerRecord: the counts and the rates that follow from them.
Json recordJson(int playerId, const PlayerRecord& record);
/// A roster's "leagueRecords" or "ladderRecords": the records of a team's players, by player id.
Json recordsJson(const std::map<int, PlayerRecord>& records);

/// The season that the card stands for, invented from its ratings: the same for a card every time.
PlayerRecord realRecordOf(const Card& card);

/// The client's PlayerRealRecord: that season's headline counts, its innings as outs as everywhere.
Json realRecordJson(const Card& card);

}  // namespace server
