#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/Player.h"

namespace dugout {

// A card of the album: whether the team has it now, and since when it first had it.
struct PlayerAlbumItem : Player {
    explicit PlayerAlbumItem(const JSONNode& node);

    bool isActivated() const { return !firstOwnDate.empty(); }

    std::string firstOwnDate;  // Empty when never owned.
    bool owned;
    bool wish;
};

// One club's cards of one season, or, with year 0, the wish list.
struct PlayerAlbum {
    using Items = std::vector<std::shared_ptr<PlayerAlbumItem>>;

    explicit PlayerAlbum(const JSONNode& node);

    bool isWishList() const { return year == 0; }
    int getTicketCnt(PlayerType type) const;
    // How many cards of that type the page has, and how many of them were ever owned.
    std::pair<int, int> getPlayerCnt(PlayerType type) const;
    Items getMonsters() const;
    Items getFielders() const { return getPlayers(PlayerCategory::FIELDER); }
    Items getPitchers() const { return getPlayers(PlayerCategory::PITCHER); }

    // The search popup edits the page's club, year and filter, and puts them back unless confirmed.
    void backup() { backup_ = {teamCode, year, normalHidden}; }
    void restore();
    bool isModified() const;
    bool sameCardsAsBackup() const { return teamCode == backup_.teamCode && year == backup_.year; }

    std::string teamCode;
    int year;
    std::string name;
    std::string badgeCode;
    Items players;
    int normalTicketCnt;
    int specialTicketCnt;
    int monsterTicketCnt;
    bool wishEnabled;
    bool normalHidden = false;

private:
    struct Backup {
        std::string teamCode;
        int year = 0;
        bool normalHidden = false;
    };

    Items getPlayers(PlayerCategory category) const;

    Backup backup_;
};

}  // namespace dugout
