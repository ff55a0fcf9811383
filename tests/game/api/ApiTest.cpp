/*
 * Connects the game's client to a local server and reads back what the screen shows. A test sets
 * the answer, sends a request and calls `settle`, which runs frames until the busy messages
 * balance. The text helpers then walk the visible labels of the topmost popup.
 */
#include "tests/game/api/ApiTest.h"

#include "api/ApiServer.h"
#include "api/VeskApiServer.h"
#include "engine/scene/Protocols.h"
#include "kiv/http/IOSHttpClient.h"

namespace dugout {
namespace {

using Labels = std::vector<std::pair<const Node*, std::string>>;

// Goes depth first, so texts come in the order of the node tree. A hidden node hides its whole
// subtree, and a null root, as when no popup is up, yields nothing.
void collectLabels(const Node* node, Labels& labels) {
    if (!node || !node->isVisible()) return;
    if (const auto* label = dynamic_cast<const LabelProtocol*>(node)) {
        // A text that shrinks to fit is measured against a row of wide blanks.
        if (!label->getString().starts_with("\u3000")) labels.emplace_back(node, label->getString());
        // A label's own children are parts of its text and would only repeat it.
        return;
    }
    for (const Ref<Node>& child : node->getChildren()) collectLabels(child, labels);
}

Labels shownLabels() {
    Labels labels;
    collectLabels(Popup::getTopMost(), labels);
    return labels;
}

// Matches the whole text, not a part, and takes the first hit. The node belongs to the popup, so
// use it before the popup goes.
const Node* findLabel(const std::string& text) {
    for (const auto& [node, shown] : shownLabels()) {
        if (shown == text) return node;
    }
    return nullptr;
}

}  // namespace

ApiTest::ApiTest() : server({.dataDir = serverData.path(), .assetDir = FileUtils::packagePath() + "/.."}) {
    shell.url = server.baseUrl();
    for (const std::string name : {"qorTitle", "qor", "qorLive", "qorRegister"})
        ui()->loadSync(name, "ui_" + name + ".xml");
    ui()->setSceneName("qor");
    bus()->subscribe({MsgId::kBusyBegin, MsgId::kBusyEnd, MsgId::kRetry, MsgId::kUpdateLater}, this, &ApiTest::onMsg);
}

// The client outlives the test; its server does not.
ApiTest::~ApiTest() {
    // Transfers must end before the server, a member, is destroyed after this body. Their replies
    // are then delivered while the listener still exists, and the reset keeps state from the next
    // test.
    IOSHttpClient::waitForTransfers(std::chrono::seconds(30));
    ApiServer::getInstance()->processFinishedRequests();
    ApiServer::getInstance()->reset();
}

void ApiTest::frame() {
    ApiServer::getInstance()->processFinishedRequests();
    VeskApiServer::getInstance()->processFinishedRequest();
    LayoutTest::frame();
}

void ApiTest::settle() {
    // A finished transfer is not enough: its reply waits for a frame, and only then does `busy`
    // fall to 0.
    const auto idle = [this] { return IOSHttpClient::waitForTransfers(std::chrono::seconds(30)) && busy == 0; };
    ASSERT_TRUE(runUntil(idle));
}

void ApiTest::answerWith(const std::string& body, int status) {
    // Stays in force until the next call, and `received` is not emptied in between, so later
    // requests are found at its end.
    server.setInterceptor([this, body, status](const server::Request& request, const auto&) {
        received.push_back(request);
        return server::Response{.status = status, .body = body};
    });
}

std::string ApiTest::shownLayout() {
    return Popup::getTopMost() ? Popup::getTopMost()->getName() : "";
}

std::string ApiTest::shownText() {
    std::string text;
    for (const auto& [node, shown] : shownLabels()) text += shown + "\n";
    return text;
}

std::string ApiTest::shownText(const Node* root) {
    Labels labels;
    collectLabels(root, labels);
    std::string text;
    for (const auto& [node, shown] : labels) text += shown + "\n";
    return text;
}

bool ApiTest::offersToQuit() {
    return findLabel("종료") != nullptr;
}

void ApiTest::tapText(const std::string& text) {
    seconds(1);  // The popup has come to rest.
    const Node* label = findLabel(text);
    ASSERT_NE(label, nullptr) << text;
    tapOn(label);
    frame();
}

void ApiTest::onMsg(const Msg& msg) {
    ++heard[msg.id];
    // Recomputed from the totals at each message, so it is the number of begins not yet ended.
    busy = heard[MsgId::kBusyBegin] - heard[MsgId::kBusyEnd];
}

}  // namespace dugout
