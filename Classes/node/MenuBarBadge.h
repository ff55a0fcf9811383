#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "kiv/msg/MsgManager.h"

namespace dugout {

// A bubble with one of the game's badge numbers, hidden while there is nothing to count.
class MenuBarBadge : public Node, public MsgListenerProtocol {
public:
    static MenuBarBadge* create(std::string key) { return make<MenuBarBadge>(std::move(key)); }
    bool init(std::string key);

    // Stores a badge number and tells its bubbles.
    static void setNumber(const std::string& key, int number);

    void refresh(bool keepPosition);
    void onEnter() override;
    void onExit() override;

private:
    void onBadgeChanged(const Msg& msg);

    std::string key_;
};

}  // namespace dugout
