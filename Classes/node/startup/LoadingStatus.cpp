/*
 * Gives a layout the tags of two labels and a bar, and later finds the nodes by those same tags to
 * write a text and a ratio into them. A node that the view lacks is skipped.
 */
#include "node/startup/LoadingStatus.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/ResUpdateList.h"
#include "engine/scene/Protocols.h"
#include "kiv/msg/Msg.h"
#include "kiv/node/WidthRatioProtocol.h"
#include "kiv/ui/NodeContext.h"
#include "kiv/util/NodeUtils.h"

namespace dugout::LoadingStatus {
namespace {

constexpr int kProgressBarTag = 20201;
constexpr int kStatusLabel1Tag = 20202;
constexpr int kStatusLabel2Tag = 20203;

}  // namespace

void putKeys(NodeContext& ctx) {
    ctx.putInt("progressBarTag", kProgressBarTag);
    ctx.putInt("statusLabel1Tag", kStatusLabel1Tag);
    ctx.putInt("statusLabel2Tag", kStatusLabel2Tag);
    ctx.putStr("status", "업데이트 리소스 확인");
}

void show(Node* view, const std::string& text, float ratio) {
    for (const int tag : {kStatusLabel1Tag, kStatusLabel2Tag}) {
        if (auto* label = NodeUtils::findNode<LabelProtocol>(view, tag)) label->setString(text);
    }
    if (auto* bar = NodeUtils::findNode<WidthRatioProtocol>(view, kProgressBarTag)) bar->setWidthRatio(ratio);
}

// With 3 of 12 done the ratio is 0.25. The divisor is at least 1, so a total of 0 does not divide
// by zero.
void show(Node* view, const ResUpdateProgressMsg& download) {
    show(view, fmt::format("{} ({}/{})", ResFile::getMsg(download.kind), download.done, download.total),
         static_cast<float>(download.done) / static_cast<float>(std::max(download.total, 1)));
}

}  // namespace dugout::LoadingStatus
