/*
 * Sets up a scene with one input layer, runs it and then calls the derived class's `start()`.
 * Touches, the back key and changes between background and foreground all arrive as short texts at
 * `report()`, so a derived class has one place to pass them on. The layer keeps a reference to the
 * application, which therefore has to outlive it.
 */
#pragma once

#include <string>

#include <fmt/format.h>

#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace dugout {

// Takes the game's place under a real host and reports what the host delivers. Its world is 960 x 640.
class ProbeApplication : public Application, public virtual Trackable {
public:
    bool applicationDidFinishLaunching() override {
        Director::sharedDirector()->viewport().setDesignResolutionSize({960, 640});
        Scene* scene = Scene::create();
        scene->addChild(construct<Input>(*this));
        Director::sharedDirector()->runWithScene(scene);
        // Comes after runWithScene(), so the derived class can schedule on a scene already handed
        // to the director.
        start(scene);
        return true;
    }
    void applicationDidEnterBackground() override { report("background"); }
    void applicationWillEnterForeground() override { report("foreground"); }

protected:
    virtual void start(Scene* scene) = 0;
    virtual void report(const std::string& event) = 0;

private:
    class Input : public Layer {
    public:
        explicit Input(ProbeApplication& probe) : probe_(probe) {
            setTouchEnabled(true);
            setKeypadEnabled(true);
        }

        bool onTouchBegan(const Touch& touch) override {
            reportAt("began", touch.location);
            // Claims the touch, so that its moves and its end come to this layer too.
            return true;
        }
        void onTouchMoved(const Touch& touch) override { reportAt("moved", touch.location); }
        void onTouchEnded(const Touch&) override { probe_.report("ended"); }
        void onTouchCancelled(const Touch&) override { probe_.report("cancelled"); }
        void keyBackClicked() override { probe_.report("back"); }

    private:
        // Rounds to whole units: a touch at 12.4, 30.6 is reported as "began 12 31".
        void reportAt(const char* event, Vec2 at) { probe_.report(fmt::format("{} {:.0f} {:.0f}", event, at.x, at.y)); }

        ProbeApplication& probe_;
    };
};

}  // namespace dugout
