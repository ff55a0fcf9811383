#pragma once

#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "kiv/msg/MsgManager.h"
#include "kiv/popup/Popup.h"
#include "server/LocalServer.h"
#include "tests/support/kiv/LayoutTest.h"

namespace dugout {

// An empty scene with the real layouts, whose requests go to a local server over HTTP. Each frame pumps the replies.
class ApiTest : public LayoutTest, public MsgListenerProtocol {
public:
    void frame() override;

protected:
    ApiTest();
    ~ApiTest() override;

    // Runs until every reply has been handled.
    void settle();
    // From now on the server answers every request with this, and notes it in `received`.
    void answerWith(const std::string& body, int status = 200);

    // Of the topmost popup.
    static std::string shownLayout();
    static std::string shownText();
    // The same under any node, such as a view.
    static std::string shownText(const Node* root);
    static bool offersToQuit();
    // Touches the button that bears this text.
    void tapText(const std::string& text);

    TempFolder serverData;
    server::LocalServer server;
    Trackable listener;
    std::vector<server::Request> received;
    int busy = 0;
    // How often the busy, retry and update-later messages have been published.
    std::map<int, int> heard;

private:
    void onMsg(const Msg& msg);
};

}  // namespace dugout
