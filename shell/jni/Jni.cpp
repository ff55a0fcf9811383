/*
 * Reaches Java from C++ through one stored VM pointer, from which each thread fetches its own
 * environment. A StaticMethod opens a frame of local references, looks its method up, converts the
 * arguments through the string and map helpers, and closes the frame when it is destroyed. The
 * string helpers open a nested frame of their own, so only their result lands in the caller's.
 * Lookups and conversions clear a pending exception before they return, because few JNI functions
 * may be called while one is pending.
 */
#include "shell/jni/Jni.h"

#include <atomic>

namespace dugout::jni {
namespace {

constexpr int kLocalReferences = 16;

std::atomic<JavaVM*> theVm = nullptr;

// The environment with a new frame of local references, or null.
JNIEnv* pushFrame() {
    JNIEnv* env = environment();
    // Null tells the caller that no frame was pushed, so there is none to pop later.
    if (!env || env->PushLocalFrame(kLocalReferences) == JNI_OK) return env;
    clearException(env);
    return nullptr;
}

}  // namespace

void setVm(JavaVM* vm) {
    theVm = vm;
}

JNIEnv* environment() {
    JavaVM* vm = theVm;
    void* env = nullptr;
    return vm && vm->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

jstring toJava(JNIEnv* env, std::string_view utf8) {
    if (env->PushLocalFrame(kLocalReferences) != JNI_OK) {
        clearException(env);
        return nullptr;
    }
    jobject text = nullptr;
    jclass type = env->FindClass("java/lang/String");
    jmethodID constructor = env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
    // Counts bytes, not characters: U+1F600 alone gives a length of 4 and becomes two Java chars.
    const auto length = static_cast<jsize>(utf8.size());
    jstring charset = env->NewStringUTF("UTF-8");
    if (jbyteArray bytes = charset ? env->NewByteArray(length) : nullptr) {
        env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(utf8.data()));
        text = env->NewObject(type, constructor, bytes, charset);
    }
    clearException(env);
    // Popping with the text carries that one reference into the caller's frame and frees the
    // class, charset and array. After a failure the text is still null, and so is the result.
    return static_cast<jstring>(env->PopLocalFrame(text));
}

std::string toUtf8(JNIEnv* env, jstring text) {
    if (!text) return {};
    if (env->PushLocalFrame(kLocalReferences) != JNI_OK) {
        clearException(env);
        return {};
    }
    jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    jstring charset = env->NewStringUTF("UTF-8");
    jobject bytes = charset ? env->CallObjectMethod(text, getBytes, charset) : nullptr;
    // The exception has to be cleared before toBytes makes further JNI calls. The bytes are copied
    // into the string before the frame that holds the array is popped.
    std::string utf8 = clearException(env) ? std::string() : toBytes(env, static_cast<jbyteArray>(bytes));
    env->PopLocalFrame(nullptr);
    return utf8;
}

std::string toBytes(JNIEnv* env, jbyteArray array) {
    if (!array) return {};
    const jsize length = env->GetArrayLength(array);
    std::string bytes(length, '\0');
    env->GetByteArrayRegion(array, 0, length, reinterpret_cast<jbyte*>(bytes.data()));
    return bytes;
}

StaticMethod::StaticMethod(const char* className, const char* name, const char* signature) : env_(pushFrame()) {
    if (env_) lookUp(env_->FindClass(className), name, signature);
}

StaticMethod::StaticMethod(jclass owner, const char* name, const char* signature) : env_(pushFrame()) {
    if (env_) lookUp(owner, name, signature);
}

StaticMethod::~StaticMethod() {
    if (env_) env_->PopLocalFrame(nullptr);
}

void StaticMethod::lookUp(jclass owner, const char* name, const char* signature) {
    owner_ = owner;
    // Without a class or a matching method this stays null, which is what the call functions test
    // before they touch the environment.
    if (owner) method_ = env_->GetStaticMethodID(owner, name, signature);
    clearException(env_);
}

jvalue StaticMethod::toValue(const std::map<std::string, std::string>& entries) const {
    if (entries.empty()) return {.l = nullptr};
    jclass type = env_->FindClass("java/util/HashMap");
    jmethodID constructor = type ? env_->GetMethodID(type, "<init>", "()V") : nullptr;
    jobject map = constructor ? env_->NewObject(type, constructor) : nullptr;
    if (clearException(env_) || !map) return {.l = nullptr};

    jmethodID put = env_->GetMethodID(type, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
    // Both references are deleted on each pass, so a large map does not fill the frame. The map
    // itself stays in the StaticMethod's frame and lasts through the call.
    for (const auto& [key, value] : entries) {
        jstring javaKey = toJava(env_, key);
        jstring javaValue = toJava(env_, value);
        env_->CallObjectMethod(map, put, javaKey, javaValue);
        clearException(env_);
        env_->DeleteLocalRef(javaKey);
        env_->DeleteLocalRef(javaValue);
    }
    return {.l = map};
}

}  // namespace dugout::jni
