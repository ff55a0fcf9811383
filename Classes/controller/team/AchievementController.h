/*
 * Declares the achievements screen, which the static changeView opens from a reply and whose
 * controller takes the parsed list from the context.
 */
#pragma once

#include "controller/ScreenController.h"

namespace dugout {

struct Achv;
struct AchvList;

class AchievementController : public ScreenController {
public:
    static void changeView(const JSONNode& data);

    bool init(NodeContext* ctx) override;
    void onViewChanged() override;

private:
    void showList(const std::vector<std::shared_ptr<Achv>>& achvs);

    // Set once in init; every tab switch reads it.
    std::shared_ptr<AchvList> list_;
};

}  // namespace dugout
