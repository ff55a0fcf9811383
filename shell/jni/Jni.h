#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <jni.h>

namespace dugout::jni {

void setVm(JavaVM* vm);
// The calling thread's environment; null before the library is loaded or on a thread that Java does not know.
JNIEnv* environment();

// Both let Java convert, since JNI's own "UTF" functions use an encoding that breaks characters beyond U+FFFF.
// Null reads as empty.
jstring toJava(JNIEnv* env, std::string_view utf8);
std::string toUtf8(JNIEnv* env, jstring text);
std::string toBytes(JNIEnv* env, jbyteArray array);

// Clears a pending Java exception and tells whether there was one.
bool clearException(JNIEnv* env);

// One call of a static Java method, looked up by name and signature. A call answers with nothing when the method is
// missing or throws. Every local reference made during this object's life, results included, ends with it.
//
//     StaticMethod(kActivity, "getIntegerForKey", "(Ljava/lang/String;)I").callInt(key).value_or(0)
//
// Arguments are int, bool, std::string, const char* (null stays null) and maps of strings (an empty one is null).
class StaticMethod {
public:
    StaticMethod(const char* className, const char* name, const char* signature);
    // For a class that is held by a global reference; null counts as missing.
    StaticMethod(jclass owner, const char* name, const char* signature);
    StaticMethod(const StaticMethod&) = delete;
    StaticMethod& operator=(const StaticMethod&) = delete;
    ~StaticMethod();

    JNIEnv* env() const { return env_; }

    template <class... Args>
    void call(const Args&... args) {
        if (!method_) return;
        const jvalue values[] = {toValue(args)..., {}};
        env_->CallStaticVoidMethodA(owner_, method_, values);
        clearException(env_);
    }
    template <class... Args>
    std::optional<int> callInt(const Args&... args) {
        return invoke(&JNIEnv::CallStaticIntMethodA, args...);
    }
    template <class... Args>
    bool callBool(const Args&... args) {
        return invoke(&JNIEnv::CallStaticBooleanMethodA, args...).value_or(JNI_FALSE) != JNI_FALSE;
    }
    template <class... Args>
    jobject callObject(const Args&... args) {
        return invoke(&JNIEnv::CallStaticObjectMethodA, args...).value_or(nullptr);
    }
    template <class... Args>
    std::string callString(const Args&... args) {
        return toUtf8(env_, static_cast<jstring>(callObject(args...)));
    }

private:
    template <class R, class... Args>
    std::optional<R> invoke(R (JNIEnv::*function)(jclass, jmethodID, const jvalue*), const Args&... args) {
        if (!method_) return std::nullopt;
        const jvalue values[] = {toValue(args)..., {}};
        const R result = (env_->*function)(owner_, method_, values);
        if (clearException(env_)) return std::nullopt;
        return result;
    }

    void lookUp(jclass owner, const char* name, const char* signature);
    static jvalue toValue(int number) { return {.i = number}; }
    static jvalue toValue(bool flag) { return {.z = flag}; }
    jvalue toValue(const std::string& text) const { return {.l = toJava(env_, text)}; }
    jvalue toValue(const char* text) const { return {.l = text ? toJava(env_, text) : nullptr}; }
    jvalue toValue(const std::map<std::string, std::string>& entries) const;

    JNIEnv* env_;
    jclass owner_ = nullptr;
    jmethodID method_ = nullptr;
};

}  // namespace dugout::jni
