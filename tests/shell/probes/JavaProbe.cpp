// The native half of BridgeTest.java and BareTest.java.

#include "kiv/http/HttpClientFactory.h"
#include "kiv/storage/KivUserDefault.h"
#include "kiv/util/Analytics.h"
#include "kiv/util/DeviceUtil.h"
#include "kiv/util/InputDialog.h"
#include "kiv/util/KivUtils.h"
#include "kiv/util/VibrationPlayerUtils.h"
#include "kiv/util/Zvt.h"
#include "shell/jni/LibraryEntry.h"
#include "tests/shell/probes/ProbeApplication.h"

namespace dugout {
namespace {

// Takes 11 bytes in UTF-8: six for the two syllables, one for the space and four for the emoji.
// Java holds that emoji as two chars, so the text shows whether the conversion keeps such
// characters intact both ways.
constexpr const char* kText = "야구 🧢";

// Calls each bridge once at the start, then polls for replies. What comes back is sent on as a
// scene name through `Analytics`, which makes it visible on the Java side, and is also kept in
// `reported_` to recognize a run without Java.
class JavaProbe : public ProbeApplication, public InputDialogDelegate {
    void start(Scene* scene) override {
        sendRequests();
        report(describeDevice());
        useSettings();
        useDevice();
        usePublisher();
        scene->schedule("poll", 0, [this](float) { poll(); });
    }

    void report(const std::string& event) override {
        Analytics::setScene(event);
        reported_.push_back(event);
    }

    // Compares the text here, in native code, so the report does not depend on a second conversion
    // on the way out.
    void onInputDialogFinished(const std::string& text) override {
        report(text == kText ? "typed the same" : "typed something else");
    }

    void sendRequests() {
        const std::string base = Shell::current().serverUrl();
        const auto post = std::make_shared<HttpRequest>(HttpMethod::POST, base + "/echo");
        post->addHeader("token", "T");
        post->addPostData("name", kText);
        post->addPostData("a", "1");
        post->setSecure(true);
        client_->start();
        // This is not a URL, and the request must still come back as a reply. Being first, it also
        // shows that the queue goes on to the three after it.
        client_->send(std::make_shared<HttpRequest>(HttpMethod::GET, "Java throws on this"));
        client_->send(post);
        client_->send(std::make_shared<HttpRequest>(HttpMethod::GET, base + "/echo"));
        client_->send(std::make_shared<HttpRequest>(HttpMethod::POST, base + "/absent"));
    }

    static std::string describeDevice() {
        return fmt::format("device: {}|{}|{}|{}|{}|{}|{}", KivUtils::getApkFilePath(), KivUtils::getTotalMem(),
                           KivUtils::getModel(), KivUtils::getOsVersion(), KivUtils::getLanguage(),
                           KivUtils::getCountry(), DeviceUtil::canSendSms());
    }

    void useSettings() {
        KivUserDefault* settings = KivUserDefault::sharedUserDefault();
        // Reads all three settings back through the bridge after each step. With everything
        // stored, the report is "stored: true|-7|" followed by the text and its size in bytes, 11.
        const auto reportAs = [&](const char* stage) {
            const std::string text = settings->getStringForKey("text");
            report(fmt::format("{}: {}|{}|{}|{}", stage, settings->getBoolForKey("flag"),
                               settings->getIntegerForKey("number"), text, text.size()));
        };
        settings->setBoolForKey("flag", true);
        settings->setIntegerForKey("number", -7);
        settings->setStringForKey("text", kText);
        reportAs("stored");
        settings->removeStringForKey("text");
        reportAs("removed");
        settings->clear();
        reportAs("cleared");
    }

    void useDevice() {
        KivUtils::openURL("https://example.org/");
        KivUtils::setKeepScreenOn(true);
        DeviceUtil::sendSms(kText);
        VibrationPlayerUtils::getInstance()->play();
        // Returns before anything is typed; the answer arrives later in onInputDialogFinished().
        InputDialog::show("title", "message", kText, 10, this);
    }

    void usePublisher() {
        // Registered before the terms are shown, so that their acceptance finds a receiver.
        zvt::registerUserAgreeCallback({this, [this] { report("agreed"); }});
        zvt::showUserAgreeUI(false);
        zvt::resetUserAgree();
        zvt::showUserAgreeTermsUI();
        zvt::initCastorel(false);
        zvt::showCastorelForNotice({this, [this] { report("notice closed"); }}, false);
        zvt::showCastorelForEvent({this, [this] { report("event closed"); }}, true);
        zvt::setCastorelUserId("42");
        zvt::setPush(true);
        zvt::registerLocalPush(10001, "title", kText, 60);
        zvt::unregisterLocalPush(10001);
        zvt::connectOfferWall("a", "b");

        struct Team {
            int teamId = 5;
            int grade = 2;
        };
        Analytics::setUser(std::make_shared<Team>(), Analytics::kUnknownFriendCount);
        Analytics::setScene("scene", "detail");
        Analytics::trackEvent("category", "name", "parameter", 3);
    }

    void poll() {
        // Takes every reply that is ready, as several may have finished since the last poll.
        while (const HttpRequestPtr request = client_->getFinishedRequest()) {
            report(fmt::format("reply {}: {}", request->response->statusCode, request->response->body));
        }
        // What a run without a Java side reports: an empty device, settings that keep nothing and
        // a failure for each of the four requests. The match has to be exact, in order and with
        // nothing in between, so it can come true only once the fourth reply is in. A single other
        // event, such as "agreed", keeps the application running.
        const std::vector<std::string> withoutJava{"device: |0|||||false",
                                                   "stored: false|0||0",
                                                   "removed: false|0||0",
                                                   "cleared: false|0||0",
                                                   "reply 0: ",
                                                   "reply 0: ",
                                                   "reply 0: ",
                                                   "reply 0: "};
        if (reported_ == withoutJava) Director::sharedDirector()->end();
    }

    std::unique_ptr<HttpClient> client_ = HttpClientFactory::newInstance(5000, 30000);
    std::vector<std::string> reported_;
};

}  // namespace

std::unique_ptr<Application> createApplication() {
    return std::make_unique<JavaProbe>();
}

}  // namespace dugout
