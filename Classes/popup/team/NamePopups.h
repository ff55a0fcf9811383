/*
 * Declares the popups that change a greeting and a team name. Both send their request on OK and
 * receive the answer through ApiCallbackProtocol, as process on success or processError on
 * failure. The greeting popup hands the saved text to its delegate.
 */
#pragma once

#include "api/ApiCallback.h"
#include "kiv/popup/Popup.h"

namespace dugout {

struct Item;
struct Team;

enum class GreetingType { TEAM, CLAN };

class ChangeGreetingPopupDelegate : public virtual Trackable {
public:
    // With the greeting as the server has saved it.
    virtual void onGreetingChanged(const std::string& greeting) = 0;
};

// The same popup serves teams and clans; the type picks the request that OK sends.
class ChangeGreetingPopup : public Popup, public ApiCallbackProtocol {
public:
    static ChangeGreetingPopup* create(GreetingType type, const std::string& greeting,
                                       ChangeGreetingPopupDelegate* delegate) {
        return make<ChangeGreetingPopup>(type, greeting, delegate);
    }
    bool init(GreetingType type, const std::string& greeting, ChangeGreetingPopupDelegate* delegate);

    void process(const JSONNode& data) override;
    bool processError(const std::string& resultCode, const JSONNode& errorParams) override;

private:
    void onOkClick();

    GreetingType type_ = GreetingType::TEAM;
    // The greeting at opening, kept so that OK can tell whether the text has changed.
    std::string greeting_;
    // Held weakly, as the delegate may go away while the popup is open; process checks it before
    // the call.
    Weak<ChangeGreetingPopupDelegate> delegate_;
};

// Renames the team for the price of `item`, and publishes the renamed team as MsgId::kTeamChanged.
class ChangeTeamNamePopup : public Popup, public ApiCallbackProtocol {
public:
    static ChangeTeamNamePopup* popup(std::shared_ptr<Team> team, const Item& item) {
        return make<ChangeTeamNamePopup>(std::move(team), item);
    }
    bool init(std::shared_ptr<Team> team, const Item& item);

    void process(const JSONNode& data) override;
    bool processError(const std::string& resultCode, const JSONNode& errorParams) override;

private:
    void onOkClick();
    void showMessage(int tag);

    std::shared_ptr<Team> team_;
};

}  // namespace dugout
