/*
 * Shows a group's rewards as rows of rank and prize. init stores the group, applies the layout and
 * only then fills the list, because initList finds the list node by the tag handed to that layout.
 * readTable cuts the description into rows, and each row picks its slot layout by whether its
 * prize was split.
 */
#include "popup/ladder/LadderRewardInfoPopup.h"

#include "kiv/ui/UIManager.h"
#include "kiv/util/KivUtils.h"
#include "model/ladder/LadderMainInfo.h"
#include "node/ladder/LadderGroupSlot.h"
#include "util/ListUtils.h"

namespace dugout {
namespace {

constexpr int kListTag = 20297;

}  // namespace

bool LadderRewardInfoPopup::init(const LadderGroup& group) {
    if (!Popup::init(true, 0, kCloseOnBack)) return false;
    group_ = &group;
    NodeContext ctx;
    putGroupName(ctx, group.name);
    ctx.putInt("priority", getPriorityForMenu());
    ctx.putInt("scrollPriority", getPriorityForMenu() - 1);
    ctx.putInt("listTag", kListTag);
    ctx.putHandler("closeBtnHandler", {this, &LadderRewardInfoPopup::hide});
    applyLayout("ladderRewardInfoPopup", &ctx);
    initList();
    return true;
}

std::vector<LadderRewardInfoPopup::Line> LadderRewardInfoPopup::readTable(const std::string& rewardDescr) {
    const std::vector<std::string> lines = KivUtils::getLines(rewardDescr);
    std::vector<Line> table;
    // Lines are taken in pairs, so five lines give two rows, and an empty description or a single
    // line gives none.
    for (size_t i = 0; i + 1 < lines.size(); i += 2) {
        Line& line = table.emplace_back(Line{lines[i], lines[i + 1]});
        // Only the first bar becomes a line break; a second one would stay in the text.
        if (const size_t bar = line.reward.find('|'); bar != std::string::npos) {
            line.reward[bar] = '\n';
            line.twoLines = true;
        }
    }
    return table;
}

void LadderRewardInfoPopup::initList() {
    fillList(findNode(kListTag), readTable(group_->rewardDescr), [](const Line& line) {
        NodeContext ctx;
        ctx.putStr("rank", line.rank);
        ctx.putStr("reward", line.reward);
        return UIManager::sharedManager()->getNode(
            line.twoLines ? "ladderRewardInfoSlot_2line" : "ladderRewardInfoSlot", &ctx);
    });
}

}  // namespace dugout
