/*
 * Declares the static builders through which the game talks to its server, grouped by the part of
 * the game they serve. A builder returns an ApiRequest that goes nowhere until send() hands it to
 * ApiServer, which later passes the reply to the callback given last. ApiRequest is nodiscard, so
 * a builder call whose result is dropped draws a compiler warning. Overloads stand in for optional
 * arguments and are mostly told apart by how many arguments they take.
 */
#pragma once

#include <string>

#include "api/ApiCallback.h"
#include "api/ApiRequest.h"

namespace dugout {

// Declarations are enough here because the options are only passed by reference; a caller that
// creates one needs its full definition.
class SrOption;
class TradeOption;
class YearSelectOption;

// Every operation of the game server. A builder takes the operation's arguments, then who hears the reply:
//
//     GameApi::buyItem(itemId, {this, &ItemCard::process, &ItemCard::processError}).send();
class GameApi {
public:
    // These are plain string constants, constexpr and so usable without a definition in a source
    // file.
    static constexpr const char* kMarketCode = "GOOGLE";
    // Also given to GameContext at launch, before the title scene runs, so both report the same
    // version.
    static constexpr const char* kClientVersion = "2.5.4";
    // The game's number at the login platform.
    static constexpr const char* kGameIndex = "2516";

    // Replaces the request's callback.
    static ApiRequest setCallback(ApiRequest request, const ApiCallback& callback);
    // Takes a request that is already built, so it can be applied between the builder and send().
    // The option is of the type that the reward builders with a yearOption take.
    static ApiRequest setYearInfo(ApiRequest request, const YearSelectOption& option);

    // Session and start-up
    static ApiRequest authenticate(const std::string& veskUid, const std::string& did, const std::string& sessionKey,
                                   const std::string& email, const ApiCallback& callback);
    // The guest form has no session key or email. Because the leading arguments are all strings,
    // the compiler chooses between the three forms by their number (four, two or one) and accepts
    // a swapped pair without complaint.
    static ApiRequest authenticate(const std::string& guestUid, const std::string& did, const ApiCallback& callback);
    // The shortest form, which identifies the user by the udid alone.
    static ApiRequest authenticate(const std::string& udid, const ApiCallback& callback);
    // resVer is the version of the local resource list.
    static ApiRequest authRefresh(const std::string& resVer, const ApiCallback& callback);
    // teamNo is 0 at first and, once the server has asked which team to keep, the number of that team.
    static ApiRequest transitAuth(const std::string& guestUid, const std::string& did, const std::string& veskUid,
                                  int teamNo, const ApiCallback& callback);
    // The three registerTeam forms take the same leading identity arguments as the three
    // authenticate forms, followed by the team code and the two chosen players. A change to how
    // users are identified therefore touches both sets.
    static ApiRequest registerTeam(const std::string& veskUid, const std::string& did, const std::string& sessionKey,
                                   const std::string& email, const std::string& teamCode, int coreBatId, int corePitId,
                                   const ApiCallback& callback);
    // The guest form: five arguments before the callback, against seven above and four below.
    static ApiRequest registerTeam(const std::string& guestUid, const std::string& did, const std::string& teamCode,
                                   int coreBatId, int corePitId, const ApiCallback& callback);
    // The udid form. Here the second string is already the team code, whereas in the guest form it
    // is the did.
    static ApiRequest registerTeam(const std::string& udid, const std::string& teamCode, int coreBatId, int corePitId,
                                   const ApiCallback& callback);
    // Needs only a team code, so it can be asked before registerTeam, which wants that code
    // together with a coreBatId and a corePitId.
    static ApiRequest getCorePlayers(const std::string& teamCode, const ApiCallback& callback);
    static ApiRequest getStartupInfo(const ApiCallback& callback);
    // Takes the same resource list version as authRefresh.
    static ApiRequest getUpdateResources(const std::string& resVer, const ApiCallback& callback);

    // The main screen, the own team and the shops
    static ApiRequest getMainInfo(const ApiCallback& callback);
    static ApiRequest getGifts(const ApiCallback& callback);
    // Receives one gift by its id; receiveAllGifts takes no id and so needs no loop over this one.
    static ApiRequest receiveGift(int giftId, const ApiCallback& callback);
    static ApiRequest receiveAllGifts(const ApiCallback& callback);
    static ApiRequest receiveAttendanceReward(const ApiCallback& callback);
    static ApiRequest review(const ApiCallback& callback);
    static ApiRequest getTeamInfo(const ApiCallback& callback);
    // The overload with a teamId asks about a given team, the one without about the player's own.
    static ApiRequest getTeamInfo(int teamId, const ApiCallback& callback);
    static ApiRequest changeGreeting(const std::string& greeting, const ApiCallback& callback);
    static ApiRequest changeTeamName(const std::string& teamName, const ApiCallback& callback);
    static ApiRequest getTeamNameChangeInfo(const ApiCallback& callback);
    static ApiRequest getTeamColor(const ApiCallback& callback);
    // Five ints in a row: bat, bunt, run, sp, rp. The compiler cannot notice two that are
    // exchanged, so check the order at each call.
    static ApiRequest changeTeamColor(int bat, int bunt, int run, int sp, int rp, const ApiCallback& callback);
    // Each item code is followed by ",".
    static ApiRequest saveInventory(const std::string& itemAttrCodes, const std::string& badgeCode,
                                    const ApiCallback& callback);
    // Takes a single item code, not the comma-terminated list that saveInventory expects.
    static ApiRequest useItem(const std::string& itemAttrCode, const ApiCallback& callback);
    static ApiRequest getShop(const ApiCallback& callback);
    static ApiRequest buyItem(int itemId, const ApiCallback& callback);
    // A mileageItemId is not an itemId. Both are plain ints, so passing one to the other's builder
    // still compiles.
    static ApiRequest buyMileageItem(int mileageItemId, const ApiCallback& callback);
    static ApiRequest useExcitingZone(const ApiCallback& callback);
    static ApiRequest getAchievements(const ApiCallback& callback);
    static ApiRequest receiveAchievementReward(int achvId, const ApiCallback& callback);
    static ApiRequest playGame(const ApiCallback& callback);

    // The roster and single players
    static ApiRequest getRoster(const ApiCallback& callback);
    // startings holds "position:playerId," per batter; in the other lists each id is followed by ",".
    static ApiRequest modifyRoster(const std::string& startings, const std::string& backupIds, const std::string& spIds,
                                   const std::string& rpIds, const std::string& cpIds, const ApiCallback& callback);
    // Sends no lists, so unlike modifyRoster the caller has no say in who plays where.
    static ApiRequest modifyRosterAuto(const ApiCallback& callback);
    // The year is an int while the team code and the grade are both strings, so only those last
    // two can be exchanged unnoticed.
    static ApiRequest changeDeck(int deckYear, const std::string& deckTeamCode, const std::string& deckGrade,
                                 const ApiCallback& callback);
    // "playerId=strategy|" per first-team player.
    static ApiRequest changeTeamStrategy(const std::string& strategy, const ApiCallback& callback);
    // For one player. The id is an argument of its own, so strategy is the bare value, without the
    // "playerId=" and "|" that changeTeamStrategy wraps around it.
    static ApiRequest changePlayerStrategy(int playerId, const std::string& strategy, const ApiCallback& callback);
    static ApiRequest getPlayerInfo(int playerId, const ApiCallback& callback);
    // Both arguments are player ids, and only their position tells the player from the target.
    static ApiRequest substitutePlayer(int playerId, int targetPlayerId, const ApiCallback& callback);
    // Serves both ways: lock true locks the player, false unlocks him.
    static ApiRequest lockPlayer(int playerId, bool lock, const ApiCallback& callback);
    // Ten values follow the player id, all ints, so the order of the declaration is the only
    // guide. A batter's and a pitcher's values share this one call, and a caller has to pass
    // something for each.
    static ApiRequest trainPlayer(int playerId, int contact, int power, int battingEye, int speed, int df, int control,
                                  int movement, int oslg, int mt, int stamina, const ApiCallback& callback);
    // useTicket is the caller's choice of how to pay, so it has to be settled before the request
    // is built.
    static ApiRequest upgradePlayer(int playerId, bool useTicket, const ApiCallback& callback);
    static ApiRequest getPlayerUpgradeInfo(int playerId, const ApiCallback& callback);
    static ApiRequest resetPlayer(int playerId, const ApiCallback& callback);
    // The question that goes with resetPlayer; it takes the same player id, and so does
    // getRecoverInfo beside recoverPlayer.
    static ApiRequest getResetInfo(int playerId, const ApiCallback& callback);
    static ApiRequest recoverPlayer(int playerId, const ApiCallback& callback);
    static ApiRequest getRecoverInfo(int playerId, const ApiCallback& callback);
    static ApiRequest releasePlayer(int playerId, const ApiCallback& callback);
    static ApiRequest getSkillChangeInfo(int playerId, int skillNo, const ApiCallback& callback);
    // playerId and skillNo are the pair that getSkillChangeInfo takes; ticketNo is added here.
    static ApiRequest changeSkill(int playerId, int skillNo, int ticketNo, const ApiCallback& callback);
    static ApiRequest getRosterStorages(const ApiCallback& callback);
    // slotNo means the same storage slot in the save, load and extend builders; only saving
    // carries a memo.
    static ApiRequest saveRosterStorage(int slotNo, const std::string& memo, const ApiCallback& callback);
    static ApiRequest loadRosterStorage(int slotNo, const ApiCallback& callback);
    static ApiRequest extendRosterStorage(int slotNo, const ApiCallback& callback);

    // Instruction, scouting, trade, posting and the album
    static ApiRequest getInstructInfo(const ApiCallback& callback);
    // Unlike resetInstruct, which goes by player, starting, finishing and extending go by slot
    // number.
    static ApiRequest startInstruct(int slotNo, int playerId, const std::string& stat, const ApiCallback& callback);
    // useCash and useAp are neighbouring bools, so exchanging them compiles and would name the
    // wrong means of payment.
    static ApiRequest finishInstruct(int slotNo, bool useCash, bool useAp, const ApiCallback& callback);
    static ApiRequest extendInstructSlot(int slotNo, const ApiCallback& callback);
    static ApiRequest resetInstruct(int playerId, const ApiCallback& callback);
    static ApiRequest getScoutingReport(const ApiCallback& callback);
    // The option is passed as an object, so its fields are turned into the request's in the
    // builder and not by callers.
    static ApiRequest refreshScoutingReport(const SrOption& srOption, const ApiCallback& callback);
    static ApiRequest extendSrSlot(const ApiCallback& callback);
    static ApiRequest contractPlayer(int slotNo, const ApiCallback& callback);
    static ApiRequest getFaScouts(const ApiCallback& callback);
    static ApiRequest scoutFa(int faId, const ApiCallback& callback);
    static ApiRequest getTradeInfo(const ApiCallback& callback);
    // Always takes four player ids, followed by the option and the preserve item flag. The ids are
    // all ints, so nothing but position separates them.
    static ApiRequest trade(int playerId1, int playerId2, int playerId3, int playerId4, const TradeOption& tradeOption,
                            bool usePreserveItem, const ApiCallback& callback);
    static ApiRequest getPosting(const ApiCallback& callback);
    static ApiRequest getPostingHistory(const ApiCallback& callback);
    // psId, psCat and slotNo together name what is bid on, and ap is the amount.
    static ApiRequest bidPosting(int psId, const std::string& psCat, int slotNo, int ap, const ApiCallback& callback);
    // The same three identifying arguments as bidPosting but no ap, so they have to be kept from
    // one call to the next.
    static ApiRequest proceedPosting(int psId, const std::string& psCat, int slotNo, const ApiCallback& callback);
    static ApiRequest getPlayerAlbum(const ApiCallback& callback);
    // Narrows the album to one team and one year; both have to be given, as there is no overload
    // for just one.
    static ApiRequest getPlayerAlbum(const std::string& teamCode, int year, const ApiCallback& callback);
    static ApiRequest getWishPlayers(const ApiCallback& callback);
    // One call for both ways: wish false takes the player off the list again.
    static ApiRequest setWish(int playerId, bool wish, const ApiCallback& callback);
    static ApiRequest scoutPlayer(int playerId, bool wish, const ApiCallback& callback);

    // League
    static ApiRequest getCurrentLeague(const ApiCallback& callback);
    static ApiRequest createLeague(const ApiCallback& callback);
    // playForce, here and below: the user agreed to play with injured players.
    static ApiRequest playLeague(bool playForce, const ApiCallback& callback);
    static ApiRequest proceedLeague(const ApiCallback& callback);
    static ApiRequest giveupLeague(const ApiCallback& callback);
    static ApiRequest getLeagueSchedule(const ApiCallback& callback);
    // The schedule of a given team. The overload without an id leaves the choice to the server.
    static ApiRequest getLeagueSchedule(int teamId, const ApiCallback& callback);
    static ApiRequest getLeagueRanks(const ApiCallback& callback);
    static ApiRequest getLeagueTeamInfo(int teamId, const ApiCallback& callback);
    static ApiRequest receiveLeagueReward(const ApiCallback& callback);
    // For a reward that comes with a choice of year: the plain overload sends none, this one adds
    // the selected option. The ladder, tournament and clan mission rewards have the same pair.
    static ApiRequest receiveLeagueReward(const YearSelectOption& yearOption, const ApiCallback& callback);

    // Ladder
    static ApiRequest getCurrentLadder(const ApiCallback& callback);
    static ApiRequest joinLadder(const std::string& groupCode, const ApiCallback& callback);
    static ApiRequest playLadder(bool playForce, const ApiCallback& callback);
    // A single tactic number, whereas the challenge and competition builders take two.
    static ApiRequest setLadderTactic(int tacticNo, const ApiCallback& callback);
    static ApiRequest getLadderResult(const ApiCallback& callback);
    static ApiRequest getLadderLeaderboard(int page, const ApiCallback& callback);
    // The group comes before the page. Without a group code, the overload above takes the page
    // alone.
    static ApiRequest getLadderLeaderboard(const std::string& groupCode, int page, const ApiCallback& callback);
    static ApiRequest getLadderJumpUpBoard(const ApiCallback& callback);
    // This board and the winner board have no page argument, so the reply to one request is all
    // the caller can ask for.
    static ApiRequest getLadderJumpUpBoard(const std::string& groupCode, const ApiCallback& callback);
    static ApiRequest getLadderWinnerBoard(const ApiCallback& callback);
    static ApiRequest getLadderWinnerBoard(const std::string& groupCode, const ApiCallback& callback);
    static ApiRequest receiveLadderReward(const ApiCallback& callback);
    static ApiRequest receiveLadderReward(const YearSelectOption& yearOption, const ApiCallback& callback);

    // Tournament
    static ApiRequest getTournament(const ApiCallback& callback);
    static ApiRequest applyTournament(const ApiCallback& callback);
    static ApiRequest getTournamentRound(const std::string& roundCode, const ApiCallback& callback);
    static ApiRequest getTournamentTeam(int teamId, const ApiCallback& callback);
    static ApiRequest getTournamentRoster(const ApiCallback& callback);
    static ApiRequest getTournamentResult(const ApiCallback& callback);
    static ApiRequest getTournamentFinalResult(const ApiCallback& callback);
    static ApiRequest getTournamentFeeds(const ApiCallback& callback);
    // roundNo and feedNo together pick the entry, and answerNo the reply. The ordinary replyFeed
    // has no round, so its ints do not line up with these.
    static ApiRequest replyTournamentFeed(int roundNo, int feedNo, int answerNo, const ApiCallback& callback);
    static ApiRequest changeTournamentStrategy(const std::string& strategy, const ApiCallback& callback);
    static ApiRequest voteTournamentWinner(int pollNo, const ApiCallback& callback);
    static ApiRequest receiveTournamentPollReward(const ApiCallback& callback);
    static ApiRequest receiveTournamentReward(const ApiCallback& callback);
    // The counterpart with a year option, as for the league reward.
    static ApiRequest receiveTournamentReward(const YearSelectOption& yearOption, const ApiCallback& callback);

    // Challenge and competition
    static ApiRequest getPvpInfo(const ApiCallback& callback);
    // Challenge rosters have their own get, modify and load builders, separate from the league
    // roster's. Changing one through modifyPvpRoster is a different request from modifyRoster.
    static ApiRequest getPvpRoster(const ApiCallback& callback);
    // The same five lists in the same order as modifyRoster, so the text built for one has the
    // layout the other expects.
    static ApiRequest modifyPvpRoster(const std::string& startings, const std::string& backupIds,
                                      const std::string& spIds, const std::string& rpIds, const std::string& cpIds,
                                      const ApiCallback& callback);
    // Takes no lists or slot number, unlike modifyPvpRoster and loadRosterStorage.
    static ApiRequest loadPvpRoster(const ApiCallback& callback);
    // isLast, here and below: the user gave up waiting for an opponent.
    static ApiRequest playPvp(bool isLast, const ApiCallback& callback);
    static ApiRequest notifyPvpLoadingComplete(const ApiCallback& callback);
    // The player's own tactic first, then the one for the opponent; both are ints, so the order is
    // easily lost.
    static ApiRequest setPvpTactic(int myTacticNo, int otherTacticNo, const ApiCallback& callback);
    static ApiRequest getPvpResult(const ApiCallback& callback);
    static ApiRequest getCompetitionInfo(const ApiCallback& callback);
    static ApiRequest getCompetitionRoster(const ApiCallback& callback);
    // Follows the argument order of modifyRoster and modifyPvpRoster; keep the three in step when
    // a list is added.
    static ApiRequest modifyCompetitionRoster(const std::string& startings, const std::string& backupIds,
                                              const std::string& spIds, const std::string& rpIds,
                                              const std::string& cpIds, const ApiCallback& callback);
    static ApiRequest loadCompetitionRoster(const ApiCallback& callback);
    // force: the user agreed to the roster lock.
    static ApiRequest playCompetition(bool force, bool isLast, const ApiCallback& callback);
    static ApiRequest notifyCompetitionLoadingComplete(const ApiCallback& callback);
    // The same order as setPvpTactic, own tactic first.
    static ApiRequest setCompetitionTactic(int myTacticNo, int otherTacticNo, const ApiCallback& callback);
    static ApiRequest getCompetitionResult(const ApiCallback& callback);

    // Friends, friend leagues and the feed
    static ApiRequest getFriends(const ApiCallback& callback);
    // Friends are named by team id, here and in the builders for playing, removing and requests.
    static ApiRequest visitFriend(int teamId, const ApiCallback& callback);
    static ApiRequest playWithFriend(int teamId, const ApiCallback& callback);
    static ApiRequest removeFriend(int teamId, const ApiCallback& callback);
    static ApiRequest getSendFriendRequests(const ApiCallback& callback);
    // includeFriends exists only for received requests; the sent ones have no such choice.
    static ApiRequest getRecvFriendRequests(bool includeFriends, const ApiCallback& callback);
    static ApiRequest sendFriendRequest(int teamId, const ApiCallback& callback);
    // The sender's side withdraws a request with this; the receiver's side answers it with
    // acceptFriendRequest or denyFriendRequest. In each case teamId is the other team.
    static ApiRequest cancelFriendRequest(int teamId, const ApiCallback& callback);
    static ApiRequest acceptFriendRequest(int teamId, const ApiCallback& callback);
    static ApiRequest denyFriendRequest(int teamId, const ApiCallback& callback);
    static ApiRequest searchFriends(const std::string& keyword, const ApiCallback& callback);
    // Each uid is followed by ",".
    static ApiRequest searchVeskFriends(const std::string& veskUids, const ApiCallback& callback);
    static ApiRequest receiveFriendReward(int rewardId, const ApiCallback& callback);
    static ApiRequest getInviteInfo(const ApiCallback& callback);
    static ApiRequest getRecommendFriends(const ApiCallback& callback);
    static ApiRequest getFriendLeague(const ApiCallback& callback);
    static ApiRequest getFriendLeagueCreateInfo(const ApiCallback& callback);
    // Type code, title and password are all strings, so an exchange of title and password would go
    // unnoticed and could show the password as a name.
    static ApiRequest createFriendLeague(const std::string& typeCode, const std::string& title, const std::string& pwd,
                                         const ApiCallback& callback);
    // A POST although it only reads, to keep the password out of the URL.
    static ApiRequest getFriendLeagueJoinInfo(int leagueId, const std::string& pwd, const ApiCallback& callback);
    // The password is passed again, so a caller has to hold on to what it gave
    // getFriendLeagueJoinInfo.
    static ApiRequest joinFriendLeague(int leagueId, const std::string& pwd, const ApiCallback& callback);
    static ApiRequest leaveFriendLeague(const ApiCallback& callback);
    static ApiRequest finishFriendLeague(const ApiCallback& callback);
    static ApiRequest playFriendLeague(const ApiCallback& callback);
    // Takes a tactic number, not a player id, whatever the name suggests.
    static ApiRequest setFriendLeagueKeyPlayer(int tacticNo, const ApiCallback& callback);
    static ApiRequest getFriendLeagueSchedule(const ApiCallback& callback);
    static ApiRequest getFeeds(const ApiCallback& callback);
    static ApiRequest replyFeed(int feedNo, int answerNo, const ApiCallback& callback);
    // Adds free text to the reply. answerNo is still required, so a text does not replace the
    // numbered answer.
    static ApiRequest replyFeed(int feedNo, int answerNo, const std::string& replyStr, const ApiCallback& callback);

    // Clans
    static ApiRequest getClan(const ApiCallback& callback);
    // The int is a clan id; without it the request names no clan.
    static ApiRequest getClan(int clanId, const ApiCallback& callback);
    static ApiRequest getClanCreateInfo(const ApiCallback& callback);
    // stadiumId is the same kind of id that changeClanStadium takes later.
    static ApiRequest createClan(const std::string& clanName, int stadiumId, const ApiCallback& callback);
    static ApiRequest searchClan(const std::string& keyword, const ApiCallback& callback);
    static ApiRequest getRecommendClans(const ApiCallback& callback);
    // recommendNo is a number the caller supplies; the overload above is for when there is none
    // yet.
    static ApiRequest getRecommendClans(int recommendNo, const ApiCallback& callback);
    static ApiRequest applyClan(int clanId, const ApiCallback& callback);
    // Carries no clan id although applyClan does, so the server has to know which application is
    // meant.
    static ApiRequest cancelClanApply(const ApiCallback& callback);
    static ApiRequest leaveClan(const ApiCallback& callback);
    static ApiRequest getClanManageInfo(const ApiCallback& callback);
    static ApiRequest changeClanName(const std::string& clanName, const ApiCallback& callback);
    static ApiRequest changeClanGreeting(const std::string& greeting, const ApiCallback& callback);
    // One call opens recruiting with true and closes it with false.
    static ApiRequest changeClanRecruit(bool recruitable, const ApiCallback& callback);
    static ApiRequest changeClanStadium(int stadiumId, const ApiCallback& callback);
    static ApiRequest closeClan(const ApiCallback& callback);
    static ApiRequest getClanApplicants(const ApiCallback& callback);
    // Applicants are named by team id, as are the members in kickClanTeam and transferClan.
    static ApiRequest acceptClanApplicant(int teamId, const ApiCallback& callback);
    static ApiRequest denyClanApplicant(int teamId, const ApiCallback& callback);
    static ApiRequest getClanTeams(const ApiCallback& callback);
    static ApiRequest kickClanTeam(int teamId, const ApiCallback& callback);
    static ApiRequest transferClan(int teamId, const ApiCallback& callback);
    static ApiRequest getClanLeaderboard(const ApiCallback& callback);
    // The int is a stadium id, not a clan id as in getClan. Both overloads would accept either
    // number.
    static ApiRequest getClanLeaderboard(int stadiumId, const ApiCallback& callback);
    static ApiRequest getClanHistory(const ApiCallback& callback);
    static ApiRequest getClanTeamHistory(const ApiCallback& callback);
    static ApiRequest receiveClanBadge(const ApiCallback& callback);
    static ApiRequest getClanActivity(const ApiCallback& callback);
    static ApiRequest receiveClanActivityReward(const ApiCallback& callback);
    static ApiRequest getClanMission(const ApiCallback& callback);
    static ApiRequest setClanMissionGoal(const std::string& missionCode, int lv, const ApiCallback& callback);
    static ApiRequest receiveClanMissionReward(const ApiCallback& callback);
    // Adds the selected year, as in the league, ladder and tournament rewards.
    static ApiRequest receiveClanMissionReward(const YearSelectOption& yearOption, const ApiCallback& callback);
    static ApiRequest getClanGame(const ApiCallback& callback);
    // playForce has the meaning given at playLeague.
    static ApiRequest playClan(bool playForce, const ApiCallback& callback);
    // Takes a member number, not the team id used by the builders that manage members.
    static ApiRequest setClanGameTeam(int memberNo, const ApiCallback& callback);
    // As with setFriendLeagueKeyPlayer, the argument is a tactic number.
    static ApiRequest setClanKeyPlayer(int tacticNo, const ApiCallback& callback);
    static ApiRequest proceedClanGame(const ApiCallback& callback);
};

}  // namespace dugout
