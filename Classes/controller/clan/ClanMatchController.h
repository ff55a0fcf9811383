#pragma once

#include <memory>

#include "controller/clan/ClanController.h"

namespace dugout {

struct ClanPlayInfo;

// The box score's way back from a clan game: the match moves on, to its board or its result.
void enterClanAfterGame(const JSONNode& reply);

// Base of the clan match's appearance, ready board and result: the header with both clans.
class ClanMatchController : public ClanController {
public:
    bool init(NodeContext* ctx) override;
    void onEnter() override;
    void onExit() override;

protected:
    // The grid of the appearance and of the result.
    static constexpr int kListTag = 20380;

    const ClanPlayInfo& getInfo() const { return *info_; }
    const std::shared_ptr<ClanPlayInfo>& getInfoPtr() const { return info_; }
    bool isVersion2() const;
    // The buttons of the status bar stay off while this screen is on the scene.
    void lockStatusBar() { statusBarLocked_ = true; }
    // Shows the completed achievements, and then takes the team that the match left.
    void showCompleteAchvs();

private:
    void setContextForClans(NodeContext* ctx) const;
    void onBackBtnClick();

    std::shared_ptr<ClanPlayInfo> info_;
    bool statusBarLocked_ = false;
};

}  // namespace dugout
