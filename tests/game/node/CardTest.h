/*
 * Gives the card and widget tests a ready scene: the constructor loads the game constants and
 * three layout documents, and a sample player is at hand. The static helpers read back what a node
 * tree shows, as texts or sprite frames, so that tests can judge the visible result instead of a
 * widget's inner state. They all go through shown(), which ignores hidden branches.
 */
#pragma once

#include <algorithm>

#include "engine/node/Sprite.h"
#include "engine/scene/Protocols.h"
#include "kiv/util/KivUtils.h"
#include "model/TeamPlayer.h"
#include "tests/support/game/ModelTest.h"
#include "tests/support/kiv/LayoutTest.h"

namespace dugout {

// The game's real layouts, and a first baseman of overall 70 to show in them.
class CardTest : public LayoutTest {
protected:
    // Makes ModelTest's reply builders reachable here without inheriting from a second fixture.
    struct Replies : ModelTest {
        using ModelTest::constants;
        using ModelTest::fielder;
        using ModelTest::pitcher;
    };

    CardTest() {
        GameConstant::init(Replies::constants());
        for (const std::string document : {"qorTitle", "qorRegister", "qor"}) {
            ui()->loadSync(document, "ui_" + document + ".xml");
        }
        ui()->setSceneName("qor");
    }

    // Puts a copy of a bundled image where a downloaded resource would lie, creating its directory
    // first. It has to return void, because ASSERT_TRUE leaves the function with a plain return.
    static void download(const std::string& path) {
        const std::string target = AppContext::sharedContext()->getFullResPath(path);
        KivUtils::makeDirectory(target.substr(0, target.rfind('/')));
        ASSERT_TRUE(FileUtils::write(target, FileUtils::read(FileUtils::fullPath("image/model.png")).value()));
    }

    // The visible nodes of a kind, in drawing order.
    template <class T>
    static std::vector<T*> shown(Node* root) {
        std::vector<T*> found;
        // A hidden node hides its whole subtree, so its children are not visited even if they are
        // marked visible themselves.
        if (!root->isVisible()) return found;
        if (auto* match = dynamic_cast<T*>(root)) found.push_back(match);
        for (Node* child : root->getChildren()) {
            for (T* match : shown<T>(child)) found.push_back(match);
        }
        return found;
    }

    static std::vector<std::string> texts(Node* root) {
        std::vector<std::string> found;
        for (const LabelProtocol* label : shown<LabelProtocol>(root)) found.push_back(label->getString());
        return found;
    }

    // Compares frame pointers, not names, so it relies on the same name giving the same frame
    // object each time.
    static bool showsFrame(Node* root, const std::string& name) {
        const SpriteFrame* frame = Sprite::createWithSpriteFrameName(name)->displayFrame();
        return std::ranges::any_of(shown<Sprite>(root), [&](Sprite* each) { return each->displayFrame() == frame; });
    }

    // Member initialisers run before the constructor's body, so this player is built before the
    // GameConstant::init call above.
    TeamPlayer player{Replies::fielder(1)};
};

}  // namespace dugout
