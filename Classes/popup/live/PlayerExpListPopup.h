#pragma once

#include <memory>

#include "kiv/popup/Popup.h"

namespace dugout {

struct GameResult;
struct GameResultTeamSet;

// Fills the experience bars of everybody who played for the user's team, then calls back. It stays open, and its
// button calls back too: before the bars are done, or again when the first call has led nowhere.
class PlayerExpListPopup : public Popup {
public:
    static PlayerExpListPopup* create(std::shared_ptr<GameResult> gameResult, CallFunc onFinished) {
        return make<PlayerExpListPopup>(std::move(gameResult), std::move(onFinished));
    }
    bool init(std::shared_ptr<GameResult> gameResult, CallFunc onFinished);

    void onBackBtnClick(Node* /*sender*/) override { finish(); }

private:
    void initList();
    Node* makeSlot(const GameResultTeamSet& side, int playerId, const std::string& pos, Node* parent);
    void onSlotFinished();
    void finish();

    std::shared_ptr<GameResult> gameResult_;
    CallFunc onFinished_;
    int pending_ = 0;
};

}  // namespace dugout
