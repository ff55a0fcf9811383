/*
 * Formats players' names and years and writes what layouts show of a player into a NodeContext.
 * The broadest call puts the identity keys and then the ratings and the pitches or fielding
 * grades; bonuses, level and skills are separate calls. The stat type is handed down to the rating
 * lookups, so that the figures of one call belong together. Keys are added but not removed, so a
 * context reused for another player keeps those that the second one does not overwrite.
 */
#include "util/PlayerUtils.h"

#include <fmt/format.h>

#include "kiv/ui/NodeContext.h"
#include "kiv/util/KivUtils.h"
#include "model/Parsing.h"
#include "model/TeamPlayer.h"

namespace dugout::PlayerUtils {
namespace {

// Pitches are numbered from 1 in the order of the player's list, and "existBall1" and its like
// exist only for places that are filled. A pitch with a zero grade still gets its name but no
// grade key.
void setBalls(const Player& pitcher, NodeContext* ctx) {
    int number = 0;
    for (const Ball& ball : pitcher.getBalls()) {
        ++number;
        ctx->putInt(fmt::format("existBall{}", number), 1);
        ctx->putStr(fmt::format("ballName{}", number), ball.name);
        if (ball.grade) ctx->putStr(fmt::format("ballGrade{}", number), {ball.grade});
    }
}

void setFielding(const Player& fielder, NodeContext* ctx, StatType type) {
    for (DefPos pos : kDefPositions) {
        // A zero grade means that the fielder has none at this position, and then neither key is
        // put.
        const char grade = Player::getDfGrade(fielder.getDfStat(pos, type));
        if (!grade) continue;
        ctx->putInt(prefixedKey("availableDf", getDefPosCode(pos)), 1);
        ctx->putStr(prefixedKey("df", getDefPosCode(pos)), {grade});
    }
    ctx->putStr("preferBO", fielder.preferBO);
    ctx->putInt("battingHand", static_cast<int>(fielder.battingHand));
}

}  // namespace

std::string getName(const Player& player, int maxLen) {
    return maxLen == kWholeName ? player.name : KivUtils::substr(player.name, 0, maxLen);
}

std::string getYear(const Player& player) {
    return getYear(player.year, player.playerType, player.seasonCode);
}

std::string getYear(int year, PlayerType type, const std::string& seasonCode) {
    // The remainder is padded to two digits, so 2009 gives 9 and is shown as 09, while 1998 gives
    // 98.
    return fmt::format("`{:02}{}", year % 100, type == PlayerType::SEASON ? seasonCode : "");
}

std::string getFullName(const Player& player, int maxLen) {
    return getYear(player) + ' ' + getName(player, maxLen);
}

void setStats(const Player& player, NodeContext* ctx, StatType type) {
    const int overall = player.getOverall(type);
    // The cost is derived from the overall of the same stat type, so the two must be computed
    // together. It is put both as a number and as text.
    ctx->putInt("overall", overall);
    ctx->putInt("cost", Player::getCost(overall));
    ctx->putIntAsStr("costStr", Player::getCost(overall));
    for (const auto& [key, stat] : player.getCategoryStats()) ctx->putInt(key, player.getStat(stat, type));
}

void setUpStats(const Player& player, NodeContext* ctx, StatType type) {
    for (const auto& [key, stat] : player.getCategoryStats()) {
        // The plus in the format forces a sign: 3 becomes "(+3)" and -2 becomes "(-2)".
        if (const int up = player.getStatUp(stat, type)) ctx->putStr(prefixedKey("up", key), fmt::format("({:+})", up));
    }
}

void setDefStats(const Player& player, NodeContext* ctx, StatType type) {
    if (player.isFielder()) {
        setFielding(player, ctx, type);
    } else {
        setBalls(player, ctx);
    }
}

void setDetail(const Player& player, NodeContext* ctx, StatType type) {
    // Layout elements ask the context for a plain Player*, which a pointer to const would not give them.
    ctx->putPtr("player", const_cast<Player*>(&player));
    ctx->putStr("teamCode", KivUtils::toUpper(player.teamCode));
    ctx->putStr("pos", player.getPosStr());
    ctx->putStr("posName", player.getPosName());
    ctx->putInt("isFielder", player.isFielder());
    ctx->putInt("playerType", static_cast<int>(player.playerType));
    ctx->putStr("hand", player.getHandStr());
    setStats(player, ctx, type);
    setDefStats(player, ctx, type);
}

void setLv(const TeamPlayer& player, NodeContext* ctx) {
    ctx->putIntAsStr("lv", player.lv);
    ctx->putIntAsStr("maxLv", player.maxLv);
    ctx->putInt("isLvUp", player.isLvUp());
    // At the maximum level, or when no experience is needed for the next one, the bar is shown
    // full; the second test also rules out a division by zero. With 30 of 120 the ratio is 0.25,
    // which needs the casts, as integer division would give 0.
    const bool growing = player.lv < player.maxLv && player.nextExp > 0;
    ctx->putFloat("expWidthRatio", growing ? static_cast<float>(player.exp) / static_cast<float>(player.nextExp) : 1);
}

void setSkill(const Player& player, NodeContext* ctx) {
    ctx->putPtr("skill1", player.getSkill1());
    ctx->putPtr("skill2", player.getSkill2());
}

}  // namespace dugout::PlayerUtils
