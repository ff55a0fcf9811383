#pragma once

#include <memory>

#include "controller/ScreenController.h"
#include "model/player/SeasonRecords.h"
#include "popup/training/SkillChangePopup.h"

namespace dugout {

class ExitGuard;
struct InstructorPrice;
struct Item;
struct SkillPrice;
class TrainingPanel;
class TeamRoster;
struct PlayerListOption;
struct TeamPlayer;

// One player of the own roster: the card, ratings, records, condition and skills, with the ways to develop him or let
// him go. Every change comes back from the server as the new player, and the view is rebuilt around it. The lock is
// changed on the screen and saved on the way out.
class PlayerProfileController : public ScreenController, public SkillChangePopupDelegate {
public:
    bool init(NodeContext* ctx) override;
    void onMsg(const Msg& msg) override;
    void onViewChanged() override;
    bool processError(const std::string& code, const JSONNode& params) override;
    // 0 pays in cash; any other number is the change ticket used.
    void onSkillChangeConfirm(int ticketNo) override;

    bool isReleasable() const;

private:
    void setContextForSkill(NodeContext* ctx);
    void setContextForStatus(NodeContext* ctx);
    void setContextForRealRecord(NodeContext* ctx) const;
    void updatePlayerRecord();
    void updateStatGraph();

    void showSkillInfo(int skillNo);
    void onSkillActivateBtnClick(Node* sender);
    void onSkillChangeBtnClick();
    void onTrainBtnClick();
    TrainingPanel* trainingPanel();
    void onTrOkBtnClick();
    void onTrCancelBtnClick();
    void onUpgradeBtnClick();
    void processUpgrade(const JSONNode& data);
    void onRecoveryBtnClick();
    void showRecoverConfirm();
    void onResetBtnClick();
    void showResetConfirm();
    void onReleaseBtnClick();
    void onLockBtnClick(Node* sender);
    void onLadderBtnClick(Node* sender);
    void onStrategyBtnClick();
    void hideStrategyPanel();
    void onStrategyChanged();

    void processSkillChanged(const JSONNode& data);
    void processRecovered(const JSONNode& data);
    void processReset(const JSONNode& data);
    void processReleased(const JSONNode& data);
    void processTrained(const JSONNode& data);
    void processLock(const JSONNode& data);
    // The team of a reply, and whether the lock on screen still waits to be saved.
    void takeTeam(const JSONNode& data, bool keepLock = true);
    void updatePlayer(std::shared_ptr<TeamPlayer> player, bool refreshBar);

    void rebuild();
    bool updateJob();
    void goToBackJob();

    std::string view_;
    std::shared_ptr<TeamRoster> roster_;
    std::shared_ptr<TeamPlayer> player_;
    int playerCategory_ = 0;
    std::shared_ptr<PlayerListOption> listOption_;
    int recoverPrice_ = -1;
    std::shared_ptr<Item> resetItem_;
    std::shared_ptr<InstructorPrice> instructorPrice_;
    std::shared_ptr<SkillPrice> skillPrice_;
    bool lockAtLoad_ = false;
    bool lockChanged_ = false;
    bool skillChanged_ = false;
    int skillNo_ = 0;
    RecordType profileRecordType_ = RecordType::LEAGUE;
    bool showTrPanel_ = false;
    ExitGuard* guard_ = nullptr;
};

}  // namespace dugout
