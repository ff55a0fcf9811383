/*
 * Builds frame animations from elements and plays a frame's sound as it appears. makeFrame()
 * stores the sound's name in the frame's user info under kEnterEffect, and update() looks it up
 * there once the frame is shown.
 */
#include "kiv/action/ExtAnimate.h"

#include "engine/node/Sprite.h"
#include "kiv/node/DownloadSprite.h"
#include "kiv/ui/FactoryRegister.h"
#include "kiv/util/SoundPlayerUtils.h"

namespace dugout {

namespace {

// The attribute, and the key in a frame's user info, of the sound to play as the frame appears.
constexpr const char* kEnterEffect = "enterEffect";

const FactoryRegister kAnimate("actAnimate", [](const ActionArgs& args) -> Object* {
    auto* animation = args.firstChild<Animation>();
    return animation ? ExtAnimate::create(animation) : nullptr;
});

const FactoryRegister kDownloadFrame("downloadAnimationFrame", [](const ActionArgs& args) -> Object* {
    Sprite* sprite = DownloadSprite::spriteWithFile(args.getString("filename"), args.getBool("useMipmap"));
    return sprite ? ExtAnimate::makeFrame(sprite->displayFrame(), args) : nullptr;
});

}  // namespace

AnimationFrame* ExtAnimate::makeFrame(SpriteFrame* picture, const NodeFactoryUtils& attributes) {
    if (!picture) return nullptr;
    AnimationFrame::UserInfo userInfo;
    // An empty name is left out, so that finding the key in update() means there is a sound.
    if (std::string effect = attributes.getString(kEnterEffect); !effect.empty()) userInfo[kEnterEffect] = effect;
    return AnimationFrame::create(picture, attributes.getFloat("delayUnit", 1), std::move(userInfo));
}

void ExtAnimate::update(float progress) {
    const AnimationFrame* shown = showNextFrame(enterLoop(progress));
    // Checked after the frame has advanced: a hidden target keeps stepping through its frames but
    // is silent.
    if (!shown || !getTarget()->isVisible()) return;
    if (auto effect = shown->getUserInfo().find(kEnterEffect); effect != shown->getUserInfo().end()) {
        SoundPlayerUtils::getInstance()->playEffect(effect->second);
    }
}

}  // namespace dugout
