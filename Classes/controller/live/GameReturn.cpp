#include "controller/live/GameReturn.h"

#include <vector>

#include "api/GameApi.h"

namespace dugout {

const GameReturn* GameReturn::find(const std::string& gameType) {
    static const std::vector<GameReturn> kReturns{
    };
    for (const GameReturn& way : kReturns) {
        if (way.gameType == gameType) return &way;
    }
    return nullptr;
}

}  // namespace dugout
