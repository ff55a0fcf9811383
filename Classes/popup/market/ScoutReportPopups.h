#pragma once

#include "kiv/popup/Popup.h"

namespace dugout {

class ExtToggleButton;
class SrOption;
struct ScoutingReport;
struct SrPlayer;

// The reveal of one slot of a new report. A card finer than NORMAL turns over twice, and its slot joins the list on
// the second turn.
class ScoutReportSlotEffectPopup : public Popup {
public:
    static ScoutReportSlotEffectPopup* create(int index, const SrPlayer* srPlayer) {
        return make<ScoutReportSlotEffectPopup>(index, srPlayer);
    }
    bool init(int index, const SrPlayer* srPlayer);

    bool isNormal() const;
    bool isTransformed() const;

private:
    void build();
    void proceed();
    void onFinished();
    bool isLastPass() const { return isNormal() || !isTransformed() || transformPhase_; }

    int index_ = 0;
    const SrPlayer* srPlayer_ = nullptr;
    bool transformPhase_ = false;
};

// The refresh options of the first report generation: radio choices that change nothing.
class ScoutReportOptionPopup : public Popup {
public:
    static ScoutReportOptionPopup* create(std::shared_ptr<ScoutingReport> report) {
        return make<ScoutReportOptionPopup>(std::move(report));
    }
    bool init(std::shared_ptr<ScoutingReport> report);

private:
    void select(int menuTag, int choice);

    std::shared_ptr<ScoutingReport> report_;
    int teamChoice_ = 0;
    int categoryChoice_ = 0;
    int costChoice_ = 0;
};

// The refresh options: which clubs, kinds and seasons a refresh may offer, with the price that they come to.
class ScoutReportOptionPopupV2 : public Popup {
public:
    static ScoutReportOptionPopupV2* create(std::shared_ptr<ScoutingReport> report) {
        return make<ScoutReportOptionPopupV2>(std::move(report));
    }
    bool init(std::shared_ptr<ScoutingReport> report);

private:
    std::vector<ExtToggleButton*> toggles() const;
    void showOptions();
    void updatePrice();
    void onToggle(Node* sender);
    void onResetBtnClick();
    void onOkBtnClick();

    std::shared_ptr<ScoutingReport> report_;
    std::shared_ptr<SrOption> option_;
};

}  // namespace dugout
