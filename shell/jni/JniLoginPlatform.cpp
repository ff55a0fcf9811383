/*
 * Forwards login requests to static methods of a Java bridge class and routes their answers back.
 * Java first calls the native initialiser, which stores a global reference to the class; until
 * then requests return kUnavailable. A request that expects an answer stores its callback under a
 * new handle and passes that handle to Java, which returns it with the JSON. The callback is then
 * taken out of the table and run on the thread that Java called from.
 */
#include "shell/jni/JniLoginPlatform.h"

#include <atomic>
#include <map>
#include <mutex>

#include "shell/jni/Jni.h"

namespace dugout {
namespace {

constexpr const char* kBridgeClass = "com/orvento/sablewick/VeskBridge";

// Java carries two ints from a call to its answer, too narrow for addresses: this mark, and a handle.
constexpr int kCallbackMark = 1;

// A global reference, since a local one would end with the native call that found it. It is set
// once and kept.
std::atomic<jclass> bridge = nullptr;

// The answers still awaited, by handle. Each can be taken once, on any thread.
class AwaitedAnswers {
public:
    int add(LoginPlatform::Answer answer) {
        const std::lock_guard guard(lock_);
        // The counter is raised first, so handles start at 1 and are not reused after a drop.
        answers_[++lastHandle_] = std::move(answer);
        return lastHandle_;
    }

    void drop(int handle) {
        const std::lock_guard guard(lock_);
        answers_.erase(handle);
    }

    // Under the lock, so that no answer is still being written once `drop` has returned.
    void deliver(int handle, const char* json) {
        const std::lock_guard guard(lock_);
        // Extracting removes the entry before the callback runs, so a repeated or dropped handle
        // finds nothing and is ignored.
        if (const auto entry = answers_.extract(handle)) entry.mapped()(json);
    }

private:
    std::mutex lock_;
    std::map<int, LoginPlatform::Answer> answers_;
    int lastHandle_ = 0;
};

AwaitedAnswers& awaited() {
    // Never destroyed, so a Java thread that answers while the process exits still finds the
    // table.
    static auto* answers = new AwaitedAnswers;
    return *answers;
}

template <class... Args>
int call(const char* name, const char* signature, Args... args) {
    return jni::StaticMethod(bridge.load(), name, signature).callInt(args...).value_or(LoginPlatform::kUnavailable);
}

template <class... Args>
int start(LoginPlatform::Answer answer, const char* name, const char* signature, Args... args) {
    // Stored before the call, because Java may answer on another thread before the call returns. A
    // result other than 0 means no answer is awaited, so the entry is dropped.
    const int handle = awaited().add(std::move(answer));
    const int result = call(name, signature, args..., kCallbackMark, handle);
    if (result != 0) awaited().drop(handle);
    return result;
}

}  // namespace

int JniLoginPlatform::initialize(const char* appId, const char* gameIndex, bool sandbox) {
    return call("initialize", "(Ljava/lang/String;Ljava/lang/String;Z)I", appId, gameIndex, sandbox);
}

int JniLoginPlatform::uninitialize() {
    return call("uninitialize", "()I");
}

int JniLoginPlatform::auth(Answer answer) {
    return start(std::move(answer), "auth", "(II)I");
}

int JniLoginPlatform::logout(Answer answer) {
    return start(std::move(answer), "logout", "(II)I");
}

int JniLoginPlatform::guestAcquireUid(Answer answer) {
    return start(std::move(answer), "guestAcquireUid", "(II)I");
}

int JniLoginPlatform::guestBind(const char* guestUid, const char* veskUid, Answer answer) {
    // The two strings match guestUid and veskUid; the closing II takes the mark and the handle
    // that start appends.
    return start(std::move(answer), "guestBind", "(Ljava/lang/String;Ljava/lang/String;II)I", guestUid, veskUid);
}

int JniLoginPlatform::showDialog(const char* name, Answer answer) {
    return start(std::move(answer), "showDialog", "(Ljava/lang/String;II)I", name);
}

int JniLoginPlatform::asyncRequest(const char* path, const char* body, Answer answer) {
    return start(std::move(answer), "asyncRequest", "(Ljava/lang/String;Ljava/lang/String;II)I", path, body);
}

int JniLoginPlatform::socialRequestWithService(const char* service, const char* path, const char* body, Answer answer) {
    return start(std::move(answer), "socialRequest", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;II)I",
                 service, path, body);
}

extern "C" {

JNIEXPORT void JNICALL Java_com_orvento_sablewick_VeskBridge_callZVVeskInitialize(JNIEnv* env, jclass) {
    JavaVM* vm = nullptr;
    if (env->GetJavaVM(&vm) == JNI_OK) jni::setVm(vm);
    if (bridge) return;
    // Looked up while Java is calling in, when FindClass uses the class loader of the bridge
    // itself.
    jclass found = env->FindClass(kBridgeClass);
    if (!jni::clearException(env)) bridge = static_cast<jclass>(env->NewGlobalRef(found));
}

JNIEXPORT void JNICALL Java_com_orvento_sablewick_VeskBridge_veskCallbackWithJSON(JNIEnv* env, jclass, jstring json,
                                                                                  jint callback, jint userData) {
    // The characters live only until deliver returns. A null string arrives as empty text.
    if (callback == kCallbackMark) awaited().deliver(userData, jni::toUtf8(env, json).c_str());
}
}

}  // namespace dugout
