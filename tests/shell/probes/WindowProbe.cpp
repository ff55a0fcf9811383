// The native half of window_test.py: shows the terms, asks for a text, and prints what reaches it.

#include <cstdio>

#include "engine/render/Window.h"
#include "shell/desktop/DesktopShell.h"
#include "shell/desktop/WindowLoop.h"
#include "tests/shell/probes/ProbeApplication.h"

namespace dugout {
namespace {

class WindowProbe : public ProbeApplication {
    void start(Scene* scene) override {
        Shell& shell = Shell::current();
        // Both listeners are set before the terms are shown, so no answer can come too early for
        // them.
        shell.listeners().termsAccepted = {this, &WindowProbe::onAgreed};
        shell.listeners().textEntered = {this, [this](const std::string& text) { report("typed " + text); }};
        shell.showAgreement(false);
        scene->scheduleOnce("ready", 0, [this] { report("ready"); });
        scene_ = scene;
    }

    void onAgreed() {
        Shell::current().showInputDialog("구단 이름", "새 구단의 이름을 입력하세요.", "노을", 5);
        // Reports a little later, giving the dialog time to appear before the reader of the output
        // types into it.
        scene_->scheduleOnce("asking", 0.1f, [this] { report("asking"); });
    }

    void report(const std::string& event) override {
        std::puts(event.c_str());
        // Output to a pipe is buffered, so without the flush a reader waiting for this line might
        // not get it until the program ends.
        std::fflush(stdout);
    }

    Scene* scene_ = nullptr;
};

}  // namespace
}  // namespace dugout

int main(int argc, char** argv) {
    using namespace dugout;
    if (argc != 2) return EXIT_FAILURE;
    DesktopShell shell({.folder = argv[1]});
    // Has to happen before the loop runs, because the probe's start() asks for Shell::current().
    Shell::install(&shell);
    Window window("probe", 960, 640);
    WindowProbe probe;
    return WindowLoop(window, shell, probe).run() ? EXIT_SUCCESS : EXIT_FAILURE;
}
