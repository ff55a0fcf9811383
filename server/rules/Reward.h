#pragma once

#include "server/rules/Card.h"
#include "server/rules/Team.h"

namespace server {

struct Request;

/// What is to be given, as data files and gifts hold it.
struct Reward {
    /// The receipt's text. Lines are joined with `kLineBreak`.
    std::string content;
    int ap = 0, cash = 0;
    int energy = 0, tickets = 0;
    /// How many, by item code.
    std::map<std::string, int> items;
    std::vector<std::string> badges;
    /// A card is drawn by each when the reward is granted.
    std::vector<CardFilter> players;
    std::vector<int> cardIds;
    /// Opened one by one, each with a receipt of its own.
    std::vector<Reward> boxes;
    /// The receiver chooses the years that the cards are drawn from.
    bool chooseYears = false;
    FIELDS(content, ap, cash, energy, tickets, items, badges, players, cardIds, boxes, chooseYears)

    bool givesPlayers() const;
};

/// How the client's texts break a line: a backslash and an n.
inline constexpr std::string_view kLineBreak = "\\n";

/// What was given, under the names of the client's Reward: put it into a reply as it is.
struct Receipt {
    std::string content;
    int ap = 0, cash = 0;
    Json::Array playerGets, rewardItems, giftBoxes;
    std::vector<std::string> badgeCodes;
    FIELDS(content, ap, cash, playerGets, rewardItems, giftBoxes, badgeCodes)
};

/// Gives the team everything in the reward. Cards are drawn from `years` unless that is empty.
Receipt grant(World& world, Team& team, const Reward& reward, const std::set<int>& years = {});
/// Several rewards on one receipt.
void grantOnto(Receipt& receipt, World& world, Team& team, const Reward& reward, const std::set<int>& years = {});
/// For a route that can carry the year choice: when the reward has `chooseYears`, takes it from the request.
Receipt grant(World& world, Team& team, const Reward& reward, const Request& request);

/// The years of the groups that the request has switched on. Refuses it with INVALID_PLAYER_YEAR_OPTION, upon which
/// the client asks, when there are fewer than three.
std::set<int> chosenYears(const Request& request);

/// A few words and a picture that stand for a reward in a list.
std::string rewardName(World& world, const Reward& reward);
std::string rewardImage(World& world, const Reward& reward);

}  // namespace server
