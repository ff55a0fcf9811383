#pragma once

#include <memory>

#include "kiv/scene/KivScene.h"

namespace dugout {

struct Notice;

// A full-screen notice, from which OK leads to the main screen.
class NoticeScene : public KivScene {
public:
    static NoticeScene* scene(const std::shared_ptr<Notice>& notice) { return make<NoticeScene>(notice); }
    bool init(const std::shared_ptr<Notice>& notice);
};

}  // namespace dugout
