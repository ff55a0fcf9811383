#pragma once

#include <memory>
#include <vector>

#include "kiv/popup/Popup.h"

namespace dugout {

struct PlayerGet;

// SPECIAL is as grand as the card's type.
enum class PlayerGetAppear { SIMPLE, SPECIAL, CHAMPION };

// How refunds reach the current team's AP.
enum class PlayerGetUpdateMode {
    ADD,     // The team does not have them yet; each is added when shown.
    REVEAL,  // The team has them already; they are held back until shown.
    NONE,
};

class PlayerGetPopupDelegate : public virtual Trackable {
public:
    virtual void playerLockChanged(int /*playerId*/, bool /*locked*/) {}
};

// Presents acquired players in turn: an entrance, then what became of the card, with a switch for its lock.
class PlayerGetPopup : public Popup {
public:
    using PlayerGets = std::vector<std::shared_ptr<PlayerGet>>;

    // With nobody to present nothing opens, and the call happens at once.
    static PlayerGetPopup* create(PlayerGetAppear appear, PlayerGets gets, CallFunc onFinished,
                                  PlayerGetUpdateMode updateMode, PlayerGetPopupDelegate* delegate = nullptr);
    static PlayerGetPopup* create(PlayerGetAppear appear, std::shared_ptr<PlayerGet> get, CallFunc onFinished,
                                  PlayerGetUpdateMode updateMode, PlayerGetPopupDelegate* delegate = nullptr);
    bool init(PlayerGetAppear appear, PlayerGets gets, CallFunc onFinished, PlayerGetUpdateMode updateMode,
              PlayerGetPopupDelegate* delegate);

    void onBackBtnClick(Node* sender) override;

private:
    const PlayerGet& current() const { return *gets_[index_]; }
    void holdBackRefunds();
    void showAppearance();
    void showResult();
    void onLockBtnClick(Node* sender);
    void onOkBtnClick();
    void processLock();
    void showNext();

    PlayerGetAppear appear_ = PlayerGetAppear::SIMPLE;
    PlayerGets gets_;
    CallFunc onFinished_;
    PlayerGetUpdateMode updateMode_ = PlayerGetUpdateMode::NONE;
    Weak<PlayerGetPopupDelegate> delegate_;
    size_t index_ = 0;
    int savedAp_ = 0;
    bool lockShown_ = false;
    bool lockChosen_ = false;
};

}  // namespace dugout
