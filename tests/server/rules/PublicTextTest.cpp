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

}  // namespace
}  // namespace server
