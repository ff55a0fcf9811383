/*
 * Tests how an album of player cards is split into monsters, fielders and pitchers, ordered,
 * counted and compared with a backup. A page reply carries the year and the cards, and idsOf
 * reduces a list to ids so that order and content are checked in one step. A page with year 0 is
 * treated as a wish list and groups its cards differently.
 */
#include "model/market/PlayerAlbum.h"
#include "tests/support/game/ModelTest.h"

namespace dugout {
namespace {

class PlayerAlbumTest : public ModelTest {
protected:
    static Reply card(int id, const char* type, bool isPitcher, const char* firstOwnDate, int overall = 70) {
        Reply reply = isPitcher ? pitcher(id, "SP") : fielder(id);
        // Both fielding and pitching ratings are set, so the given figure drives the order for
        // either kind of card.
        return reply.text("playerType", type)
            .set("contact power battingEye speed df movement control oslg mt stamina", overall)
            .text("firstOwnDate", firstOwnDate)
            .set("owned", "false");
    }
};

Reply page(int year, const std::vector<Reply>& cards) {
    return Reply()
        .text("teamCode name badgeCode", "kia")
        .set("year", year)
        .set("specialTicketCnt", 2)
        .list("players", cards);
}

std::vector<int> idsOf(const PlayerAlbum::Items& items) {
    std::vector<int> ids;
    for (const auto& item : items) ids.push_back(item->playerId);
    return ids;
}

TEST_F(PlayerAlbumTest, ListsCardsByKindAndCountsThemAll) {
    PlayerAlbum album(
        page(2009, {card(1, "N", false, "2014.05.31", 60), card(2, "S", false, "null", 60), card(3, "M", false, "null"),
                    card(4, "M", true, "2014.06.01", 90), card(5, "N", false, "null", 80),
                    card(6, "J", false, "2014.06.02"), card(7, "S", true, "null")}));
    // Fielders before pitchers among monsters; otherwise the highest first, and ties by name and person.
    EXPECT_EQ(idsOf(album.getMonsters()), (std::vector<int>{3, 4}));
    // Card 6, of type J, shows up in none of the three lists.
    EXPECT_EQ(idsOf(album.getFielders()), (std::vector<int>{5, 1, 2}));
    EXPECT_EQ(idsOf(album.getPitchers()), (std::vector<int>{7}));
    // The pair holds all cards of the type and those with a first own date: of cards 1 and 5 only
    // card 1 has one. The owned key is false throughout, so it cannot be the source of the count.
    EXPECT_EQ(album.getPlayerCnt(PlayerType::NORMAL), std::make_pair(2, 1));
    EXPECT_EQ(album.getPlayerCnt(PlayerType::MONSTER), std::make_pair(2, 1));
    EXPECT_EQ(album.getTicketCnt(PlayerType::SPECIAL), 2);
    // A ticket count the reply does not mention reads as 0.
    EXPECT_EQ(album.getTicketCnt(PlayerType::SEASON), 0);

    // Hidden NORMAL cards leave the lists, not the counts.
    album.backup();
    album.normalHidden = true;
    // Hiding is a change of the album but not of its cards, so the two checks must differ.
    EXPECT_TRUE(album.isModified());
    EXPECT_TRUE(album.sameCardsAsBackup());
    EXPECT_EQ(idsOf(album.getFielders()), (std::vector<int>{2}));
    EXPECT_EQ(album.getPlayerCnt(PlayerType::NORMAL), std::make_pair(2, 1));
    album.restore();
    EXPECT_FALSE(album.isModified());
}

TEST_F(PlayerAlbumTest, TheWishListShowsMonstersAmongTheOthers) {
    const PlayerAlbum wishes(page(0, {card(1, "M", false, "null"), card(2, "N", true, "null")}));
    EXPECT_TRUE(wishes.isWishList());
    // Without a group of their own here, monsters have to appear by role, or card 1 would be
    // missing from the page.
    EXPECT_TRUE(wishes.getMonsters().empty());
    EXPECT_EQ(idsOf(wishes.getFielders()), (std::vector<int>{1}));
    EXPECT_EQ(idsOf(wishes.getPitchers()), (std::vector<int>{2}));
    // A first own date of null means the card has not been activated.
    EXPECT_FALSE(wishes.players.front()->isActivated());
}

}  // namespace
}  // namespace dugout
