#pragma once

#include <memory>

#include "api/ApiCallback.h"
#include "kiv/popup/Popup.h"

namespace dugout {

class Poller;
struct Clan;
struct ClanPlayInfo;

// "clanName", "stadiumName", "stadiumImgPath", "point" (with commas) and "rank", each after the prefix: "myClanName".
void putClanValues(NodeContext& ctx, const std::string& prefix, const Clan& clan);

// While the server looks for an opponent clan: asks again every `checkDelay` seconds.
class ClanMatchingPopup : public Popup, public ApiCallbackProtocol {
public:
    static ClanMatchingPopup* create(int checkDelay) { return make<ClanMatchingPopup>(checkDelay); }
    bool init(int checkDelay);

    using ApiCallbackProtocol::process;
    void process(const JSONNode& reply) override;

private:
    void request();
    // An error that offers no retry ends the search; the clan page beneath starts it again.
    void giveUp();

    int checkDelay_ = 0;
    Poller* poller_ = nullptr;
};

// The opponent clan, presented; then on to the match.
class ClanMatchedPopup : public Popup {
public:
    static ClanMatchedPopup* create(std::shared_ptr<ClanPlayInfo> info) {
        return make<ClanMatchedPopup>(std::move(info));
    }
    bool init(std::shared_ptr<ClanPlayInfo> info);

private:
    void onFinished();

    std::shared_ptr<ClanPlayInfo> info_;
};

}  // namespace dugout
