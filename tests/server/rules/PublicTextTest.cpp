#include <fmt/format.h>

#include "server/clan/Clans.h"
#include "tests/support/server/ServerTest.h"

namespace server {
namespace {

// A route that takes a text that other players read.
struct PublicField {
    const char* path;
    const char* field;
    Fields others;
    /// For a text that is too short or too long, or SUCCESS where an empty one will do.
    const char* lengthCode;
};

const PublicField kTeamName{"/teams/@me/teamName", "teamName", {}, "INVALID_TEAM_NAME_LENGTH"};
const PublicField kGreeting{"/teams/@me/greeting", "greeting", {}, "INVALID_GREETING_LENGTH"};
const PublicField kNewClan{"/clans/@new", "clanName", {{"stadiumId", 1}}, "INVALID_CLAN_NAME_LENGTH"};
const PublicField kClanName{"/clan/name", "clanName", {}, "INVALID_CLAN_NAME_LENGTH"};
const PublicField kClanGreeting{"/clan/greeting", "greeting", {}, "INVALID_GREETING_LENGTH"};
const PublicField kLeagueTitle{
    "/friendLeagues/@new", "title", {{"typeCode", "BASIC_FREE"}, {"pwd", ""}}, "INVALID_FRIEND_LEAGUE_TITLE_LENGTH"};
const PublicField kMemo{"/rosterStorages/1/save", "memo", {}, "SUCCESS"};

class PublicTextTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        affordAnything();
    }

    void affordAnything() {
        withTeam([](World&, Team& me) {
            me.ap = 10'000'000;
            me.cash = 10'000;
        });
    }

    Reply write(const PublicField& where, const char* text) {
        Fields fields = where.others;
        fields[where.field] = text;
        return send(POST, where.path, fields);
    }
};

// Whatever other players read shows as it was typed: a text with a mark that turns the direction of writing, a
// character of no width or one that the game's fonts cannot draw is refused whole, as a control character is.
TEST_F(PublicTextTest, InvisibleMarksAndWhatTheFontsCannotDrawAreRefusedInEveryPublicText) {
    const std::pair<const PublicField*, const char*> cases[] = {
        {&kTeamName, "Ace-7 곰!"},
        {&kGreeting, "안녕하세요! Hi, 잘 부탁해요~ (2기)"},
        {&kNewClan, "노을 No.1"},
        {&kClanGreeting, "함께 뛰어요: 매일 9시?"},
        {&kLeagueTitle, "불꽃 리그 #3, '퇴근 후'"},
        {&kMemo, "주전 #1/좌"},
    };
    const char* const refused[] = {
        "\u202Eevil",            // right-to-left override
        "노을\u2066야구\u2069",  // isolates
        "노을\u200B야구",        // zero width space
        "\uFEFF노을야구",        // byte order mark
        "노을\u200D야구",        // zero width joiner
        "불꽃\U0001F525야구",    // emoji
        "노을\tR",               // a control character, as before
    };
    for (const auto& [where, fine] : cases) {
        for (const char* text : refused) {
            const Reply reply = write(*where, text);
            EXPECT_EQ(reply.code, kInvalidParameter) << where->path << " took " << text;
            EXPECT_EQ(reply.params["field"].asString(), where->field) << where->path;
        }
        EXPECT_EQ(write(*where, fine).code, "SUCCESS") << where->path << " refused " << fine;
    }
}

// A text of fillers shows nothing and is refused; any other blank is a space, and runs of them are one, before the
// length is counted. Forbidden words are found however they are spelt: between blanks of any kind or punctuation, in
// full-width letters, or with a Cyrillic letter that looks Latin.
TEST_F(PublicTextTest, BlanksAreSpacesFillersAreRefusedAndWordsAreFoundHoweverTheyAreSpelt) {
    struct Fine {
        std::string sent;
        const char* kept;
    };
    // Longer than any of the texts may be, until its blanks are one.
    std::string blanks = "\u00A0";
    for (int i = 0; i < 24; ++i) blanks += "\u3000";
    const Fine spaced{"  불꽃" + blanks + "야구 ", "불꽃 야구"};
    const Fine digits{"곰곰 123", "곰곰 123"};
    const std::pair<const PublicField*, std::vector<Fine>> cases[] = {
        {&kTeamName, {spaced, digits}}, {&kGreeting, {spaced, digits}},     {&kNewClan, {spaced}},
        {&kClanName, {digits}},         {&kClanGreeting, {spaced, digits}}, {&kLeagueTitle, {spaced}},
        {&kMemo, {spaced, digits}},
    };
    const std::pair<const char*, std::string> refused[] = {
        {"\u3164\u3164", kInvalidParameter},
        {"\u3164\u3164\u00A0", kInvalidParameter},
        {"\u115F\u1160", kInvalidParameter},
        {"운\u3164영자", kInvalidParameter},
        {"\u00A0\u3000 \u3000", ""},  // the case's length code
        {"운\u00A0영자", "FORBIDDEN_WORD"},
        {"운\u3000영자", "FORBIDDEN_WORD"},
        {"\uFF41\uFF44\uFF4D\uFF49\uFF4E", "FORBIDDEN_WORD"},  // full-width
        {"\u0430dmin", "FORBIDDEN_WORD"},                      // Cyrillic a
        {"운.영.자", "FORBIDDEN_WORD"},
        {"ADMIN", "FORBIDDEN_WORD"},
    };
    for (const auto& [where, fines] : cases) {
        for (const auto& [text, code] : refused) {
            EXPECT_EQ(write(*where, text).code, code.empty() ? where->lengthCode : code)
                << where->path << " with " << text;
        }
        for (const Fine& fine : fines) {
            const Reply reply = write(*where, fine.sent.c_str());
            EXPECT_EQ(reply.code, "SUCCESS") << where->path << " refused " << fine.sent;
            EXPECT_NE(reply.data.dump().find(fmt::format("\"{}\"", fine.kept)), std::string::npos)
                << where->path << " kept " << reply.data.dump();
        }
    }
}

// The memo that is too long comes back as it would be kept, for the player to shorten it.
TEST_F(PublicTextTest, AMemoTooLongComesBackWithItsBlanksMadePlain) {
    const Reply reply = write(kMemo, " 주전\u3000\u3000선수 #1, 좌완 ");
    EXPECT_EQ(reply.code, "INVALID_ROSTER_STORAGE_MEMO_LENGTH");
    EXPECT_EQ(reply.params["memo"].asString(), "주전 선수 #1, 좌완");
}

// Names that read alike are one name, also when one of them was kept before blanks were made plain.
TEST_F(PublicTextTest, ANameThatReadsAsOneTakenIsTaken) {
    withTeam([](World& world, Team& me) {
        me.name = "Ace\u00A0Bear";
        settleClans(world);
        world.findBy<Clan>({"name", "새벽야구단"})->name = "새벽\u3000야구단";
    });
    me = registerGuest();
    affordAnything();
    const std::pair<const char*, const char*> renames[] = {
        {"\uFF21\uFF23\uFF25\u3000\uFF22\uFF25\uFF21\uFF32", "DUPLICATE_TEAM_NAME"},  // full-width
        {"ace-bear", "DUPLICATE_TEAM_NAME"},
        {"\u0410\u0441\u0435 \u0412\u0435\u0430r", "DUPLICATE_TEAM_NAME"},  // Cyrillic
        {"Aces 1", "SUCCESS"},
        {"ACES.1!", "SUCCESS"},  // the team's own name
    };
    for (const auto& [name, code] : renames) {
        EXPECT_EQ(write(kTeamName, name).code, code) << name;
    }
    EXPECT_EQ(team().name, "ACES.1!");

    EXPECT_EQ(write(kNewClan, "새벽 야구단").code, "DUPLICATE_CLAN_NAME");
    EXPECT_EQ(write(kNewClan, "새벽.야구단!").code, "DUPLICATE_CLAN_NAME");
    EXPECT_EQ(write(kNewClan, "노을 2기").code, "SUCCESS");
    EXPECT_EQ(write(kClanName, "새벽야구단").code, "DUPLICATE_CLAN_NAME");
    EXPECT_EQ(write(kClanName, "노을2기").code, "SUCCESS");  // the clan's own name
}

}  // namespace
}  // namespace server
