/*
 * Puts questions about decks to the Lua script and turns the answers back into decks, stats and
 * bonuses. Each method converts a deck or the roster's players into script values, calls one
 * global function and reads its results by position. The engine starts without a script, so the
 * deck script must be loaded before the first question, or the call ends in an error message.
 */
#include "core/DeckScriptEngine.h"

#include "model/TeamRoster.h"

namespace dugout {
namespace {

// The rosters compute the deck's bonus through this.
const bool kRosterDeckStat = (
    TeamRoster::applyDeckStat = [](TeamRoster& roster) { DeckScriptEngine::sharedEngine()->applyDeckStat(roster); },
    true);

ScriptValue textOrNil(const std::string& text) {
    return text.empty() ? ScriptValue() : text;
}

ScriptValue::List toArguments(const Deck& deck) {
    // Unset parts go as nil but keep their position: year 0, no team code and grade "A" become
    // nil, nil, "A".
    return {deck.year == 0 ? ScriptValue() : deck.year, textOrNil(deck.teamCode), textOrNil(deck.grade)};
}

ScriptValue toPlayersTable(const TeamRoster& roster) {
    ScriptValue::List players;
    for (const auto& player : roster.getFirstPlayers()) {
        players.push_back(ScriptValue::table({{"playerId", player->playerId},
                                              {"playerType", static_cast<int>(player->playerType)},
                                              {"year", player->year},
                                              {"teamCode", player->teamCode},
                                              {"name", player->name}}));
    }
    return ScriptValue::array(std::move(players));
}

std::vector<Deck> toDecks(const ScriptValue& array) {
    std::vector<Deck> decks;
    for (const ScriptValue& table : array.items()) {
        // Entries that are not tables are skipped, so the result can be shorter than the script's
        // array.
        if (table.type() != ScriptValue::Type::TABLE) continue;
        Deck& deck = decks.emplace_back();
        deck.name = table["name"].asString();
        deck.stat = table["stat"].asInt();
        deck.year = table["year"].asInt();
        deck.teamCode = table["teamCode"].asString();
        deck.grade = table["grade"].asString();
    }
    return decks;
}

}  // namespace

DeckScriptEngine* DeckScriptEngine::sharedEngine() {
    static auto* instance = new DeckScriptEngine;
    return instance;
}

int DeckScriptEngine::getStat(const TeamRoster& roster) {
    return roster.deck.grade.empty() ? 0 : evaluate("getStat", toArguments(roster.deck)).asInt();
}

void DeckScriptEngine::setDeckInfo(Deck& deck) {
    if (deck.grade.empty()) return;
    const auto results = call("getDeckInfo", toArguments(deck), 2);
    // After a script error the deck keeps its old name and stat.
    if (!results) return;
    deck.stat = results->at(0).asInt();
    deck.name = results->at(1).toString().value_or(deck.name);
}

std::string DeckScriptEngine::getDeckCondStr(const Deck& deck) {
    return deck.grade.empty() ? std::string() : evaluate("getDeckCondStr", toArguments(deck)).asString();
}

void DeckScriptEngine::applyDeckStat(TeamRoster& roster) {
    if (roster.deck.grade.empty()) return;
    // Asked once, since the bonus is the same for each player who qualifies.
    const int stat = getStat(roster);
    ScriptValue::List arguments = toArguments(roster.deck);
    arguments.push_back(toPlayersTable(roster));
    const ScriptValue ids = evaluate("getAvailablePlayerIds", arguments);
    for (const ScriptValue& id : ids.items()) {
        // An id that is not in the roster is ignored. The bonus is assigned, not added, so
        // applying it twice does not double it.
        if (const auto player = roster.getPlayer(id.asInt())) player->deckBufStat = stat;
    }
}

DeckScriptEngine::Decks DeckScriptEngine::getAvailableDecks(const TeamRoster& roster, const Deck& current) {
    ScriptValue::List arguments = toArguments(current);
    // Here the players come first, while getAvailablePlayerIds takes them last. A current deck
    // without a grade is still sent, with nil as its grade.
    arguments.insert(arguments.begin(), toPlayersTable(roster));
    const auto results = call("getAvailableDecks", arguments, 2);
    if (!results) return {};
    // The script returns the usable decks first and the lacking ones second.
    return {toDecks(results->at(0)), toDecks(results->at(1))};
}

}  // namespace dugout
