#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Diagnostics.h"
#include "engine/base/Random.h"
#include "engine/file/FileUtils.h"
#include "engine/scene/Director.h"
#include "tests/support/engine/Stepper.h"
#include "tests/support/engine/TempFolder.h"

namespace dugout {

// A running, empty 960 x 640 scene on a stepped clock, with a writable folder of its own. Nothing is drawn.
// A diagnostic that the test does not take fails it.
class EngineTest : public testing::Test, public Stepper {
protected:
    EngineTest() {
        Diagnostics::setListener([this](const std::string& message) { diagnostics_.push_back(message); });
        Random::seed(1);
        FileUtils::setWritablePath(writable_.path());
        // The director outlives every test: each starts it from the same state, whatever the one before left.
        director()->reset();
        director()->viewport().setFrameSize({960, 640});
        show(Scene::create());
    }

    ~EngineTest() override {
        director()->shutDown();
        FileUtils::setPackagePath(package_);
        FileUtils::setResourceDirectory("");
        Diagnostics::setListener({});
        for (const std::string& message : diagnostics_) ADD_FAILURE() << "diagnostic: " << message;
    }

    static Director* director() { return Director::sharedDirector(); }
    static Scene* scene() { return director()->getRunningScene(); }

    void show(Scene* next) {
        director()->replaceScene(next);
        Stepper::frame();
    }

    template <class T>
    static T* add(T* node) {
        scene()->addChild(node);
        return node;
    }

    std::vector<std::string> takeDiagnostics() { return std::exchange(diagnostics_, {}); }

private:
    TempFolder writable_;
    const std::string package_ = FileUtils::packagePath();
    std::vector<std::string> diagnostics_;
};

}  // namespace dugout
