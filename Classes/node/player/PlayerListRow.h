#pragma once

#include <memory>

#include "kiv/node/LazyListRow.h"

namespace dugout {

struct PlayerRecord;
struct TeamPlayer;

// One line of the player list. Its cells are made when it first scrolls into view, so a long roster opens at once.
class PlayerListRow : public LazyListRow {
public:
    // `record` may be null: a player who has not played shows zeros.
    static PlayerListRow* create(std::shared_ptr<TeamPlayer> player, const PlayerRecord* record, bool isFirst, int page,
                                 int sortIndex) {
        return make<PlayerListRow>(std::move(player), record, isFirst, page, sortIndex);
    }
    bool init(std::shared_ptr<TeamPlayer> player, const PlayerRecord* record, bool isFirst, int page, int sortIndex);

    const std::shared_ptr<TeamPlayer>& getPlayer() const { return player_; }

protected:
    void lazyInit() override;

private:
    std::shared_ptr<TeamPlayer> player_;
    const PlayerRecord* record_ = nullptr;
    bool isFirst_ = false;
    int page_ = 0;
    int sortIndex_ = 0;
};

}  // namespace dugout
