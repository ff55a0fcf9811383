/*
 * Lays the clubs out on a wheel and keeps the one in the middle marked. The list and the starting
 * club come in through init, and the wheel is filled when the view is there. The mark is taken off
 * as a turn starts and set again as it ends, and the chosen code is read from the centre node, not
 * from a stored value.
 */
#include "controller/startup/RealTeamSelectController.h"

#include <algorithm>

#include "model/Team.h"
#include "node/RealTeamLogo.h"
#include "util/ListUtils.h"

namespace dugout {
namespace {

constexpr int kWheelTag = 20016;
constexpr float kWheelMinZ = -15;
constexpr int kDefaultCenter = 2;

void setSelected(Node* item, bool selected) {
    // A null item or another kind of node is passed over.
    if (auto* logo = dynamic_cast<RealTeamLogo*>(item)) logo->setIsSelected(selected, true);
}

}  // namespace

bool RealTeamSelectController::init(NodeContext* ctx) {
    // Copied, so the screen does not depend on how long the list behind the pointer lives.
    if (const auto* realTeams = ctx->getPtr<const RealTeamList>("realTeams")) realTeams_ = *realTeams;
    startTeamCode_ = ctx->getStr("startTeamCode");
    ctx->putInt("wheelTag", kWheelTag);
    // The arrows beside the hint turn the wheel a club at a time, as a short drag does.
    putBtnHandler("previousTeamBtn", {this, [this] { turnWheel(-1); }});
    putBtnHandler("nextTeamBtn", {this, [this] { turnWheel(1); }});
    return true;
}

void RealTeamSelectController::onViewChanged() {
    auto* wheel = findNode<Wheel>(kWheelTag);
    if (!wheel || realTeams_.empty()) return;
    const auto start = std::ranges::find(realTeams_, startTeamCode_, &RealTeam::teamCode);
    const int last = static_cast<int>(realTeams_.size()) - 1;
    // An unknown starting code falls back to the third club or, in a shorter list, to the last:
    // with two clubs last is 1 and min(2, 1) gives 1.
    const int center =
        start != realTeams_.end() ? static_cast<int>(start - realTeams_.begin()) : std::min(kDefaultCenter, last);

    wheel->setDelegate(this);
    wheel->setMinZ(kWheelMinZ);
    wheel->setItems(makeRows(realTeams_, &RealTeamLogo::node), center);
    setSelected(wheel->getCenterNode(), true);
}

void RealTeamSelectController::turnWheel(int items) {
    if (auto* wheel = findNode<Wheel>(kWheelTag)) wheel->turn(items);
}

std::string RealTeamSelectController::getSelectedTeamCode() {
    const auto* wheel = findNode<Wheel>(kWheelTag);
    const auto* logo = wheel ? dynamic_cast<RealTeamLogo*>(wheel->getCenterNode()) : nullptr;
    return logo ? logo->getTeamCode() : "";
}

void RealTeamSelectController::wheelStarted(Wheel*, Node* center) {
    setSelected(center, false);
}

void RealTeamSelectController::wheelFinished(Wheel*, Node* center) {
    setSelected(center, true);
}

}  // namespace dugout
