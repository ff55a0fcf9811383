/*
 * Remembers a skill and a box size, and rebuilds the icon from them when another skill is set.
 */
#include "node/SkillSprite.h"

#include "kiv/ui/FactoryRegister.h"
#include "model/Player.h"
#include "node/WidgetSupport.h"

namespace dugout {
namespace {

const FactoryRegister kElement("qorSkillSprite", [](NodeArgs& args) -> Node* {
    return placeWidget(args, SkillSprite::create(args.getPtr<const Skill>("skill"), readDesignSize(args)));
});

}  // namespace

bool SkillSprite::init(const Skill* skill, Size size) {
    skill_ = skill;
    size_ = size;
    refresh();
    return true;
}

void SkillSprite::setSkillCode(const Skill* skill) {
    // Compares pointers: a change inside the same skill does not cause a redraw.
    if (skill == skill_) return;
    skill_ = skill;
    refresh();
}

void SkillSprite::refresh() {
    NodeContext ctx = sizeContext(size_);
    if (skill_) ctx.putInt("existSkill", 1);
    // A skill without a downloaded picture puts just "existSkill", which tells it from an empty
    // slot.
    if (skill_ && isDownloaded(skill_->imgPath)) {
        ctx.putInt("existImg", 1);
        ctx.putStr("imgPath", skill_->imgPath);
    }
    redrawInPlace(this, "qor.skillSprite", ctx);
}

}  // namespace dugout
