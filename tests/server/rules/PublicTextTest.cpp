#include "server/clan/Clans.h"
#include "tests/support/server/ServerTest.h"

namespace server {
namespace {

using PublicTextTest = ServerTest;

// Whatever other players read shows as it was typed: a text with a mark that turns the direction of writing, a
// character of no width or one that the game's fonts cannot draw is refused whole, as a control character is.
TEST_F(PublicTextTest, InvisibleMarksAndWhatTheFontsCannotDrawAreRefusedInEveryPublicText) {
    withTeam([](World&, Team& me) {
        me.ap = 10'000'000;
        me.cash = 10'000;
    });
    struct Case {
        const char* path;
        const char* field;
        Fields others;
        const char* fine;
    };
    const Case cases[] = {
        {"/teams/@me/teamName", "teamName", {}, "Ace-7 곰!"},
        {"/teams/@me/greeting", "greeting", {}, "안녕하세요! Hi, 잘 부탁해요~ (2기)"},
        {"/clans/@new", "clanName", {{"stadiumId", 1}}, "노을 No.1"},
        {"/clan/greeting", "greeting", {}, "함께 뛰어요: 매일 9시?"},
        {"/friendLeagues/@new", "title", {{"typeCode", "BASIC_FREE"}, {"pwd", ""}}, "불꽃 리그 #3, '퇴근 후'"},
        {"/rosterStorages/1/save", "memo", {}, "주전 #1/좌"},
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
    for (const Case& each : cases) {
        for (const char* text : refused) {
            Fields fields = each.others;
            fields[each.field] = text;
            const Reply reply = send(POST, each.path, fields);
            EXPECT_EQ(reply.code, kInvalidParameter) << each.path << " took " << text;
            EXPECT_EQ(reply.params["field"].asString(), each.field) << each.path;
        }
        Fields fields = each.others;
        fields[each.field] = each.fine;
        EXPECT_EQ(send(POST, each.path, fields).code, "SUCCESS") << each.path << " refused " << each.fine;
    }
}

// A text of fillers shows nothing and is refused; any other blank is a space, and runs of them are one, before the
// length is counted. Forbidden words are found however they are spelt: between blanks of any kind or punctuation, in
// full-width letters, or with a Cyrillic letter that looks Latin.
TEST_F(PublicTextTest, BlanksAreSpacesFillersAreRefusedAndWordsAreFoundHoweverTheyAreSpelt) {
    withTeam([](World&, Team& me) {
        me.ap = 10'000'000;
        me.cash = 10'000;
    });
    struct Fine {
        const char* sent;
        const char* kept;
    };
    struct Case {
        const char* path;
        const char* field;
        Fields others;
        const char* lengthCode;
        std::vector<Fine> fine;
    };
    const Fine spaced{"  불꽃\u00A0\u3000야구 ", "불꽃 야구"};
    const Fine digits{"곰곰 123", "곰곰 123"};
    const Case cases[] = {
        {"/teams/@me/teamName", "teamName", {}, "INVALID_TEAM_NAME_LENGTH", {spaced, digits}},
        {"/teams/@me/greeting", "greeting", {}, "INVALID_GREETING_LENGTH", {spaced, digits}},
        {"/clans/@new", "clanName", {{"stadiumId", 1}}, "INVALID_CLAN_NAME_LENGTH", {spaced}},
        {"/clan/name", "clanName", {}, "INVALID_CLAN_NAME_LENGTH", {digits}},
        {"/clan/greeting", "greeting", {}, "INVALID_GREETING_LENGTH", {spaced, digits}},
        {"/friendLeagues/@new",
         "title",
         {{"typeCode", "BASIC_FREE"}, {"pwd", ""}},
         "INVALID_FRIEND_LEAGUE_TITLE_LENGTH",
         {spaced}},
        // A memo may be empty.
        {"/rosterStorages/1/save", "memo", {}, "SUCCESS", {spaced, digits}},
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
    for (const Case& each : cases) {
        for (const auto& [text, code] : refused) {
            Fields fields = each.others;
            fields[each.field] = text;
            EXPECT_EQ(send(POST, each.path, fields).code, code.empty() ? each.lengthCode : code)
                << each.path << " with " << text;
        }
        for (const Fine& fine : each.fine) {
            Fields fields = each.others;
            fields[each.field] = fine.sent;
            const Reply reply = send(POST, each.path, fields);
            EXPECT_EQ(reply.code, "SUCCESS") << each.path << " refused " << fine.sent;
            EXPECT_NE(reply.data.dump().find(fine.kept), std::string::npos)
                << each.path << " kept " << reply.data.dump();
        }
    }
}

// Names that read alike are one name, also when one of them was kept before blanks were made plain.
TEST_F(PublicTextTest, ANameThatReadsAsOneTakenIsTaken) {
    withTeam([](World& world, Team& me) {
        me.name = "Ace\u00A0Bear";
        settleClans(world);
        world.findBy<Clan>({"name", "새벽야구단"})->name = "새벽\u3000야구단";
    });
    me = registerGuest();
    withTeam([](World&, Team& me) {
        me.ap = 10'000'000;
        me.cash = 10'000;
    });
    const std::pair<const char*, const char*> renames[] = {
        {"\uFF21\uFF23\uFF25\u3000\uFF22\uFF25\uFF21\uFF32", "DUPLICATE_TEAM_NAME"},  // full-width
        {"ace-bear", "DUPLICATE_TEAM_NAME"},
        {"\u0410\u0441\u0435 \u0412\u0435\u0430r", "DUPLICATE_TEAM_NAME"},  // Cyrillic
        {"Aces 1", "SUCCESS"},
        {"ACES.1!", "SUCCESS"},  // the team's own name
    };
    for (const auto& [name, code] : renames) {
        EXPECT_EQ(send(POST, "/teams/@me/teamName", {{"teamName", name}}).code, code) << name;
    }
    EXPECT_EQ(team().name, "ACES.1!");

    const auto found = [&](const char* name) {
        return send(POST, "/clans/@new", {{"clanName", name}, {"stadiumId", 1}}).code;
    };
    const auto rename = [&](const char* name) { return send(POST, "/clan/name", {{"clanName", name}}).code; };
    EXPECT_EQ(found("새벽 야구단"), "DUPLICATE_CLAN_NAME");
    EXPECT_EQ(found("새벽.야구단!"), "DUPLICATE_CLAN_NAME");
    EXPECT_EQ(found("노을 2기"), "SUCCESS");
    EXPECT_EQ(rename("새벽야구단"), "DUPLICATE_CLAN_NAME");
    EXPECT_EQ(rename("노을2기"), "SUCCESS");
}

}  // namespace
}  // namespace server
