/*
 * Builds the member rows that clan pages share and answers their touches. make stores the team's
 * id as the row's tag, and openTeam reads it back to know whose information to request, so a page
 * has to leave that tag as it is.
 */
#include "controller/clan/ClanMemberRows.h"

#include "api/GameApi.h"
#include "core/GameContext.h"
#include "kiv/ui/UIManager.h"
#include "model/Team.h"
#include "model/TeamRoster.h"
#include "model/clan/ClanRecords.h"
#include "model/friend/FriendTeam.h"
#include "util/GameUtils.h"
#include "util/ListUtils.h"

namespace dugout::ClanMemberRows {

void putTeam(NodeContext& ctx, const ClanTeam& team) {
    ctx.putStr("badgeCode", team.team->badgeCode);
    ctx.putStr("teamName", team.team->teamName);
    ctx.putStr("overallGrade", TeamRoster::getOverallGrade(team.team->overall));
    ctx.putIntAsStr("overall", team.team->overall);
    GameUtils::putRecordCounts(ctx, team);
    ctx.putInt("isMe", team.teamId == GameContext::getInstance()->getTeamId());
    ctx.putInt("teamId", team.teamId);
}

Node* make(const std::string& definition, NodeContext& ctx, const ClanTeam& team) {
    // ctx has to be filled before this call, since the row is built from it.
    Node* row = UIManager::sharedManager()->getNode(definition, &ctx);
    if (row) row->setTag(team.teamId);
    return row;
}

Vec2 listPosition(Node* list) {
    const Node* content = listContent(list);
    return content ? content->getPosition() : Vec2{-1, -1};
}

void putListPosition(NodeContext& ctx, Vec2 position) {
    ctx.putFloat("scrollPosX", position.x);
    ctx.putFloat("scrollPosY", position.y);
}

void openTeam(Node* row, const ApiCallback& callback) {
    // A null row or a tag below 1 sends no request.
    if (!row || row->getTag() < 1 || row->getTag() == GameContext::getInstance()->getTeamId()) return;
    GameApi::getTeamInfo(row->getTag(), callback).send();
}

}  // namespace dugout::ClanMemberRows
