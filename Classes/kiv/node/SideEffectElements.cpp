/*
 * Registers elements that are there for what they do and not for a look: sounds, vibration,
 * atlases and the app context. Each builder only copies attributes into a new node; for sounds and
 * vibration the work starts when the node enters.
 */
#include "kiv/node/AppContextNode.h"
#include "kiv/node/SoundPlayer.h"
#include "kiv/node/TextureAtlasLoader.h"
#include "kiv/ui/FactoryRegister.h"

namespace dugout {
namespace {

const FactoryRegister kSoundPlayer("soundPlayer", [](NodeArgs& args) -> Node* {
    args.skipDefaults = true;
    // The names go in as read, since the player takes an empty one as none.
    return SoundPlayer::create({.enterEffect = args.getString("enterEffect"),
                                .enterEffectStop = args.getBool("enterEffectStop"),
                                .enterMusic = args.getString("enterMusic"),
                                .enterMusicStop = args.getBool("enterMusicStop"),
                                .exitMusic = args.getString("exitMusic")});
});

const FactoryRegister kVibrationPlayer("vibrationPlayer", [](NodeArgs&) -> Node* { return VibrationPlayer::create(); });

const FactoryRegister kTextureAtlasLoader("textureAtlasLoader", [](NodeArgs& args) -> Node* {
    args.skipDefaults = true;
    // Atlases are requested during this call, before the node is in a scene.
    return TextureAtlasLoader::create(args.getString("namespace"));
});

const FactoryRegister kAppContext("appContext", [](NodeArgs& args) -> Node* {
    return AppContextNode::create(args.getString("location"));
});

}  // namespace
}  // namespace dugout
