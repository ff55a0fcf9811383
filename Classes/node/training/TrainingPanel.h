#pragma once

#include <memory>

#include "api/GameApi.h"
#include "engine/scene/Node.h"
#include "kiv/msg/MsgManager.h"
#include "model/Stats.h"

namespace dugout {

struct TeamPlayer;

// One rating of the bonus-point panel, with the button that spends a point on it. It changes the player in place.
class TrStatSlot : public Node {
public:
    static TrStatSlot* create(std::shared_ptr<TeamPlayer> player, int index) {
        return make<TrStatSlot>(std::move(player), index);
    }
    bool init(std::shared_ptr<TeamPlayer> player, int index);

    // The rating with training, instruction and upgrades, and those bonuses alone.
    int getStat() const;
    int getTrStat() const;
    // Where the rating stands between 30 and the highest there is.
    static float getStatWidthRatio(int value);
    void onUpBtnClick();

private:
    int Stats::*member() const;
    void showStat();

    std::shared_ptr<TeamPlayer> player_;
    int index_ = 0;
};

// The panel of a player's profile on which his points of level are spent. The points go onto the player at once, and
// are taken off again whenever the panel goes away before the server has them: by Cancel, by leaving the profile in any
// way, or by the profile being built again. Opened for a player with points to spend, it starts the tutorial step
// "profile_tutorial3_start".
//
//     container->addChild(TrainingPanel::create(player_, container, {.reset = ..., .upgrade = ..., .ok = ..., .cancel =
//     ...})); panel->trainRequest({this, &Profile::processTrained, &Profile::processError}).send();
class TrainingPanel : public Node, public MsgListenerProtocol {
public:
    struct Handlers {
        MenuHandler reset;
        MenuHandler upgrade;
        // OK with points added; OK without any acts as Cancel.
        CallFunc ok;
        CallFunc cancel;
    };

    // `parent` is the container that the panel is placed in.
    static TrainingPanel* create(std::shared_ptr<TeamPlayer> player, Node* parent, Handlers handlers) {
        return make<TrainingPanel>(std::move(player), parent, std::move(handlers));
    }
    bool init(std::shared_ptr<TeamPlayer> player, Node* parent, Handlers handlers);

    // Per rating, what has been added since the panel opened.
    Stats getAdditions() const;
    // Sends the additions for the player.
    ApiRequest trainRequest(const ApiCallback& callback) const;
    // Whether points added here may still have to be taken back.
    bool statsSaved() const { return saved_.has_value(); }
    // Puts the ratings back as they were when the panel opened.
    void undo();
    // The server has the additions: leaving keeps them.
    void commit() { saved_.reset(); }

    void onEnter() override;
    void onExit() override;

private:
    void onMsg(const Msg& msg);
    void onTrOkBtnClick();
    void onTrCancelBtnClick();

    std::shared_ptr<TeamPlayer> player_;
    Handlers handlers_;
    std::optional<Stats> saved_;
};

}  // namespace dugout
