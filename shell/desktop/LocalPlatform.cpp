/*
 * Turns login calls into form posts to the game server and hands the replies back as JSON text. A
 * call goes through post, which files a handler in waiting_ under the request's id; poll later
 * takes the responses, and deliver runs the handler that matches. Where an account name is needed,
 * chooseAccount puts a question before the post. initialize has to succeed first, since post
 * refuses to work without a client, and replies arrive only while poll keeps being called.
 */
#include "shell/desktop/LocalPlatform.h"

#include <fmt/format.h>

#include "engine/file/JSONNode.h"
#include "shell/desktop/SettingsFile.h"

namespace dugout {
namespace {

constexpr int kConnectTimeoutMs = 15000;
constexpr int kReadTimeoutMs = 30000;
constexpr int kHttpOk = 200;
constexpr int kMaxNameLength = 12;

// The server's error codes that lead to the account dialog.
constexpr int kNotSignedIn = 1001;
constexpr int kNameRefused = 1002;

constexpr const char* kDeviceSecretKey = "platformDeviceSecret";
constexpr const char* kNamePrompt = "계정 이름을 입력하세요. 처음 쓰는 이름이면 새 계정을 만듭니다.";

// Gives local results the shape of a server reply, so that callers read both alike: outcome(5) is
// {"error_code":5}.
JSONNode outcome(int code) {
    return *JSONNode::parse(fmt::format(R"({{"error_code":{}}})", code));
}

bool hasCode(const JSONNode& reply, int code) {
    const auto found = reply.find("error_code");
    return found && found->isNumber() && found->asInt() == code;
}

std::string textOf(const JSONNode& reply, const char* key) {
    const auto found = reply.find(key);
    return found && found->isString() ? found->asString() : "";
}

// The text passed to the answer lives only for the length of that call, so a receiver that keeps
// it must copy it.
auto forwardTo(LoginPlatform::Answer answer) {
    return [answer = std::move(answer)](const JSONNode& reply) { answer(reply.write().c_str()); };
}

}  // namespace

LocalPlatform::LocalPlatform(std::string serverUrl, SettingsFile& settings, std::unique_ptr<HttpService> http,
                             Dialogs dialogs)
    : serverUrl_(std::move(serverUrl)), settings_(settings), http_(std::move(http)), dialogs_(std::move(dialogs)) {}

int LocalPlatform::initialize(const char*, const char*, bool) {
    // A repeated call keeps the client it has, because waiting_ belongs to requests made with that
    // one.
    if (client_ == 0) client_ = http_->newClient(kConnectTimeoutMs, kReadTimeoutMs);
    return client_ != 0 ? 0 : kUnavailable;
}

int LocalPlatform::uninitialize() {
    return 0;
}

int LocalPlatform::auth(Answer answer) {
    return post("account/resume", {}, [this, answer](const JSONNode& reply) {
        // The stored secret did not lead to an account, so the user is asked for a name. Other
        // replies, network errors included, go straight to the caller.
        if (hasCode(reply, kNotSignedIn)) return chooseAccount("account/login", kNamePrompt, answer);
        forwardTo(answer)(reply);
    });
}

int LocalPlatform::logout(Answer answer) {
    return post("account/logout", {}, forwardTo(std::move(answer)));
}

int LocalPlatform::guestAcquireUid(Answer answer) {
    // Tested before the dialog opens; otherwise the user would type a name that post could not
    // send. After this the result is 0 and the outcome comes through the answer.
    if (client_ == 0) return kUnavailable;
    chooseAccount("account/acquire", kNamePrompt, answer);
    return 0;
}

int LocalPlatform::guestBind(const char* guestUid, const char* veskUid, Answer answer) {
    if (!guestUid || !veskUid) return kInvalidArgument;
    return post("guest/bind", {{"guest_uid", guestUid}, {"uid", veskUid}}, forwardTo(std::move(answer)));
}

int LocalPlatform::showDialog(const char* name, Answer answer) {
    const std::string_view dialog = name ? name : "";
    const auto closed = [answer] { forwardTo(answer)(outcome(kDialogClosed)); };
    if (dialog == "cafe") {
        dialogs_.tell("커뮤니티", "이 서버에는 커뮤니티가 없습니다. 친구와 클랜에서 다른 감독을 만나 보세요.", closed);
    } else if (dialog == "game") {
        dialogs_.tell("다른 게임", "이 서버에서 즐길 수 있는 게임은 더그아웃뿐입니다.", closed);
    } else {
        // Reached for a null name too, which was turned into an empty one above. The answer is not
        // called in this case.
        return kInvalidArgument;
    }
    return 0;
}

int LocalPlatform::asyncRequest(const char* path, const char* body, Answer answer) {
    HttpService::Fields form;
    if (body) {
        const auto members = JSONNode::parse(body);
        if (!members || !members->isObject()) return kInvalidArgument;
        for (const JSONNode& member : *members) {
            // Strings go in bare and other values as JSON text: {"a":"x","b":5} gives the fields
            // a=x and b=5.
            form[member.name()] = member.isString() ? member.asString() : member.write();
        }
    }
    return post(path, std::move(form), forwardTo(std::move(answer)));
}

// No outside service is connected to this platform.
int LocalPlatform::socialRequestWithService(const char*, const char*, const char*, Answer) {
    return kUnavailable;
}

void LocalPlatform::poll() {
    // Handlers may post again while this runs, and their requests are then polled for as well. An
    // empty map also means the client is never asked before initialize has made it.
    while (!waiting_.empty()) {
        const auto response = http_->takeResponse(client_);
        if (!response) return;
        deliver(*response);
    }
}

// On 0 the handler is run later by deliver. On any other result it is dropped without being
// called, so the caller has to report the failure.
int LocalPlatform::post(const std::string& path, HttpService::Fields form, Replied replied) {
    if (client_ == 0) return kUnavailable;
    // Set last, so a "did" in the caller's own form is overwritten. It is empty until a server
    // reply has brought one.
    form["did"] = settings_.get<std::string>(kDeviceSecretKey);
    const auto id = http_->post(client_, serverUrl_ + "/platform/" + path, {}, form, true);
    if (!id) return kUnavailable;
    waiting_[*id] = std::move(replied);
    return 0;
}

// Asks again, with the server's reason, until a name is accepted or the user gives up.
void LocalPlatform::chooseAccount(const std::string& path, const std::string& message, const Answer& answer) {
    // The dialog may close after this object is gone, hence the weak reference. The callbacks
    // capture by value because the parameters are references that end with this call.
    const Weak<LocalPlatform> self(this);
    dialogs_.ask("계정 로그인", message, kMaxNameLength, [=](const std::optional<std::string>& name) {
        if (!self) return;
        if (!name) return forwardTo(answer)(outcome(kDialogClosed));
        // The inner handler uses self without a test: it is stored in self's waiting_ and run by
        // self's deliver.
        const int result = self->post(path, {{"name", *name}}, [=](const JSONNode& reply) {
            if (hasCode(reply, kNameRefused)) return self->chooseAccount(path, textOf(reply, "error_msg"), answer);
            forwardTo(answer)(reply);
        });
        // The call that opened the dialog returned long ago, so a failed post can be reported only
        // through the answer.
        if (result != 0) forwardTo(answer)(outcome(kNetworkError));
    });
}

void LocalPlatform::deliver(const HttpService::Response& response) {
    // The entry leaves the map before its handler runs, so the handler can add requests and cannot
    // be run twice.
    const auto entry = waiting_.extract(response.requestId);
    if (!entry) return;
    const auto reply = response.statusCode == kHttpOk ? JSONNode::parse(response.body) : std::nullopt;
    if (!reply) return entry.mapped()(outcome(kNetworkError));
    // Saved before the handler runs, so that a request made from it already carries the new
    // secret. A reply without one leaves the old secret in place.
    if (const std::string did = textOf(*reply, "did"); !did.empty()) settings_.set(kDeviceSecretKey, did);
    entry.mapped()(*reply);
}

}  // namespace dugout
