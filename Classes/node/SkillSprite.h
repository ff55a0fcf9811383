#pragma once

#include "kiv/node/ScaleNode.h"

namespace dugout {

struct Skill;

// A skill's icon, or an empty slot. The skill is not owned.
class SkillSprite : public ScaleNode {
public:
    static SkillSprite* create(const Skill* skill, Size size) { return make<SkillSprite>(skill, size); }
    bool init(const Skill* skill, Size size);

    void setSkillCode(const Skill* skill);

private:
    void refresh();

    const Skill* skill_ = nullptr;
    Size size_;
};

}  // namespace dugout
