// Resource updates, and the two scenes that nothing in the game leads to.

#include <fmt/format.h>

#include "AppContext.h"
#include "api/GameApi.h"
#include "controller/startup/RealTeamSelectController.h"
#include "core/GameContext.h"
#include "core/InventoryScriptEngine.h"
#include "engine/file/FileUtils.h"
#include "engine/scene/Director.h"
#include "kiv/util/KivUtils.h"
#include "model/startup/Notice.h"
#include "scene/NoticeScene.h"
#include "shell/desktop/DesktopShell.h"
#include "tests/drive/Command.h"
#include "tests/drive/Session.h"

namespace dugout::drive {
namespace {

void rewriteNext(Session& session, const std::string& pattern, const std::string& from, const std::string& to) {
    session.failNext(pattern, [=](const auto& proceed) {
        server::Response response = proceed();
        response.body = KivUtils::replaceAll(response.body, from, to);
        return response;
    });
}

void serveNext(Session& session, const std::string& pattern, const std::string& bytes) {
    session.failNext(pattern, [bytes](const auto&) { return server::Response{.body = bytes}; });
}

// given release FILE KIND CONTENT: the next session refresh and resource list tell of this one new file. The storage
// folder is shared by all tests, so it is the replies that change.
void release(Session& session, Args& args) {
    const std::string name = args.word();
    const int kind = args.integer();
    const std::string content = args.rest();
    const std::string entry = fmt::format(R"({{"priority":{},"filename":{},"filesize":{},"ver":"9"}})", kind,
                                          JSONNode::quote(name), content.size());
    rewriteNext(session, "/auth/refresh", R"("resUpdated":false)", R"("resUpdated":true)");
    rewriteNext(session, "/resources/*", R"("overwrite":false,"files":[])",
                R"("overwrite":true,"files":[)" + entry + "]");
    serveNext(session, "/storage/9/" + name, content);
}

// bonus N: the inventory script in use gives this much contact for no equipment at all.
void expectBonus(Session& session, Args& args) {
    session.settle();
    const int bonus = InventoryScriptEngine::sharedEngine()->getStats({}).contact;
    if (bonus != args.integer()) throw Failure(fmt::format("the bonus is {}", bonus));
}

// open notice LINK
void openNotice(Session& session, Args& args) {
    serveNext(session, "/notice.png", FileUtils::read(FileUtils::fullPath("image/stadium_day.png")).value());
    const Notice notice{session.shell().serverUrl() + "/notice.png", args.rest()};
    Director::sharedDirector()->replaceScene(NoticeScene::scene(std::make_shared<Notice>(notice)));
    session.frame();
}

// For a guest with a team: the club screen hears a login's reply, which holds all that a registration's does.
void openRosterEnding(Session& session, Args&) {
    RegisterScene* scene = RegisterScene::scene({}, "");
    Director::sharedDirector()->replaceScene(scene);
    session.settle();
    const GameContext* game = GameContext::getInstance();
    for (Node* child : scene->getCurrentView()->getChildren()) {
        if (auto* screen = dynamic_cast<RealTeamSelectController*>(child)) {
            GameApi::authenticate(game->getGuestUdid(), game->getDid(), ApiCallback(screen)).send();
        }
    }
}

const Command kCommands[] = {
    {"given release", release},
    {"given location", [](Session&, Args& args) { AppContext::sharedContext()->setLocation(args.rest()); }},
    {"bonus", expectBonus},
    {"open notice", openNotice},
    {"open rosterEnding", openRosterEnding},
};

}  // namespace
}  // namespace dugout::drive
