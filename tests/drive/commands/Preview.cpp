// Shows one definition with its test set, in place of the game.

#include "engine/scene/Director.h"
#include "kiv/action/ActionFactoryProvider.h"
#include "kiv/scene/KivScene.h"
#include "kiv/scene/KivShaderProvider.h"
#include "kiv/ui/NodeContext.h"
#include "kiv/ui/NodeFactoryProvider.h"
#include "kiv/ui/UIManager.h"
#include "tests/drive/Command.h"
#include "tests/drive/Session.h"

namespace dugout::drive {
namespace {

// Builds one named UI definition with its test set and makes it the view of a fresh scene. The
// factories are set up first, then the four documents are loaded, and only then is the node asked
// for by name.
const Command kPreview("preview", [](Session& session, Args& args) {
    const std::string name = args.word();
    KivScene* scene = KivScene::create();
    Director::sharedDirector()->replaceScene(scene);
    session.frame();

    NodeFactoryProvider::init();
    ActionFactoryProvider::init();
    KivShaderProvider::init();
    UIManager* ui = UIManager::sharedManager();
    for (const std::string document : {"qorTitle", "qor", "qorLive", "qorRegister"}) {
        ui->loadSync(document, "ui_" + document + ".xml");
    }
    // The part before the first dot is the scene name: "qorLive.x" gives "qorLive", and a name
    // without a dot falls back to "qor".
    ui->setSceneName(name.find('.') == std::string::npos ? "qor" : name.substr(0, name.find('.')));

    NodeContext ctx;
    ctx.setIsUseTestSet(true);
    Node* view = ui->getNode(name, &ctx);
    if (!view) throw Failure(name + " builds nothing");
    scene->setView(view);
    session.frame();
});

}  // namespace
}  // namespace dugout::drive
