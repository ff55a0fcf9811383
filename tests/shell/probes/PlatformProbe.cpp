// The native half of PlatformTest.java.

#include "api/VeskBridge.h"
#include "shell/Shell.h"
#include "shell/jni/LibraryEntry.h"
#include "tests/shell/probes/ProbeApplication.h"

namespace dugout {
namespace {

void track(const std::string& event) {
    Shell::current().trackScene(event);
}

// The user data is an address, which would not survive being cut down to one of Java's ints.
void onAnswer(const char* json, void* name) {
    track(fmt::format("{}: {}", static_cast<const char*>(name), json));
}

void* named(const char* name) {
    return const_cast<char*>(name);
}

// Calls the platform before the Java bridge has introduced itself, and again at the back key.
class PlatformProbe : public ProbeApplication {
    void start(Scene*) override { track(fmt::format("without a bridge: {}", ZV_veskAuth(onAnswer, named("early")))); }

    void report(const std::string&) override {
        const int results[] = {
            ZV_veskInitialize("app", "2516", false),
            ZV_veskAuth(onAnswer, named("auth")),
            ZV_veskLogout(onAnswer, named("logout")),
            ZV_veskGuestAcquireUid(onAnswer, named("acquire")),
            ZV_veskGuestBind("G1", "A1", onAnswer, named("bind")),
            ZV_veskShowDialog("cafe", onAnswer, named("dialog")),
            ZV_veskAsyncRequest("user/me", nullptr, onAnswer, named("me")),
            ZV_veskAsyncRequest(nullptr, "{}", onAnswer, named("no path")),
            ZV_veskSocialRequest("a", "b", "c", onAnswer, named("social")),
            ZV_veskUninitialize(),
        };
        track(fmt::format("results: {}", fmt::join(results, " ")));
    }
};

}  // namespace

std::unique_ptr<Application> createApplication() {
    return std::make_unique<PlatformProbe>();
}

}  // namespace dugout
