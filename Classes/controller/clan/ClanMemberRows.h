#pragma once

#include <functional>
#include <memory>
#include <string>

#include "api/ApiCallback.h"
#include "engine/base/Geometry.h"

namespace dugout {

class JSONNode;
class Node;
class NodeContext;
class Trackable;
struct ClanTeam;

// Rows of member teams in the clan's pages, and the touch that opens a member's information.
namespace ClanMemberRows {

// What every member row shows: the badge, name, strength and record, and whether it is the player's own team.
void putTeam(NodeContext& ctx, const ClanTeam& team);
// The row built from `definition`, tagged with the team's id.
Node* make(const std::string& definition, NodeContext& ctx, const ClanTeam& team);
// Where the list's rows are scrolled to, or (-1, -1) without a list; and the keys that carry it to the next view.
Vec2 listPosition(Node* list);
void putListPosition(NodeContext& ctx, Vec2 position);
// Asks for the touched member's information, unless the row is the player's own.
void openTeam(Node* row, const ApiCallback& callback);

}  // namespace ClanMemberRows

}  // namespace dugout
