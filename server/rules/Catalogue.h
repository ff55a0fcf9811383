#pragma once

#include <unordered_map>

#include "server/rules/Card.h"

namespace server {

class Random;
class World;

struct Club {
    std::string code;
    std::string name;
    /// For the art: what the logo shows, and the two colours as "#RRGGBB".
    std::string mascot, color, trim;
    FIELDS(code, name, mascot, color, trim)
};

struct Clubs {
    static constexpr auto kFile = "clubs.json";
    int firstYear = 0, lastYear = 0;
    /// How many portraits the art has of each club.
    int faces = 0;
    std::vector<Club> clubs;
    FIELDS(firstYear, lastYear, faces, clubs)
};

/// Refuses the request when there is no such club.
const Club& clubOf(World& world, std::string_view code);

/// Every card of the game. They are invented from the data files and a fixed seed, the same on every server.
class Catalogue {
public:
    explicit Catalogue(World& world);

    /// By rising overall.
    const std::vector<Card>& cards() const { return cards_; }
    const Card* find(int id) const;
    std::vector<const Card*> matching(const CardFilter& filter) const;
    /// Any match, each as likely as the next. When the overall range holds none, the range is widened.
    const Card& draw(Random& random, CardFilter filter) const;

private:
    std::span<const Card> inRange(const CardFilter& filter) const;

    std::vector<Card> cards_;
    std::unordered_map<int, const Card*> byId_;
};

const Catalogue& catalogue(World& world);
/// Refuses the request when there is no such card.
const Card& cardOf(World& world, int id);
const Card& drawCard(World& world, const CardFilter& filter);

}  // namespace server
