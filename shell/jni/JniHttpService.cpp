/*
 * Hands transfers to static methods of the game activity, with an int from newClient naming the
 * client in every later call. Starting a request and collecting its response are separate calls,
 * each with its own StaticMethod.
 */
#include "shell/jni/JniHttpService.h"

#include "shell/jni/Jni.h"
#include "shell/jni/JniShell.h"

namespace dugout {
namespace {

constexpr const char* kActivity = JniShell::kGameActivity;

}  // namespace

using jni::StaticMethod;

int JniHttpService::newClient(int connectTimeoutMs, int readTimeoutMs) {
    // Zero stands for a client that could not be made.
    return StaticMethod(kActivity, "newHttpClientInstance", "(II)I")
        .callInt(connectTimeoutMs, readTimeoutMs)
        .value_or(0);
}

std::optional<int> JniHttpService::get(int client, const std::string& url, const Fields& headers) {
    return StaticMethod(kActivity, "requestGet", "(ILjava/lang/String;Ljava/util/Map;)I").callInt(client, url, headers);
}

std::optional<int> JniHttpService::post(int client, const std::string& url, const Fields& headers, const Fields& form,
                                        bool secure) {
    return StaticMethod(kActivity, "requestPost", "(ILjava/lang/String;Ljava/util/Map;Ljava/util/Map;Z)I")
        .callInt(client, url, headers, form, secure);
}

std::optional<HttpService::Response> JniHttpService::takeResponse(int client) {
    // Kept as a named object because its frame holds the response reference while the fields are
    // read.
    StaticMethod method(kActivity, "getHttpClientResponse", "(I)Lcom/tamberlo/android/KivHttpClient$Response;");
    jobject response = method.callObject(client);
    if (!response) return std::nullopt;

    JNIEnv* env = method.env();
    jclass type = env->GetObjectClass(response);
    jfieldID requestId = env->GetFieldID(type, "requestId", "I");
    // Each lookup runs only if the one before succeeded, since a missing field leaves an exception
    // pending; one check then covers all three.
    jfieldID resCode = requestId ? env->GetFieldID(type, "resCode", "I") : nullptr;
    jfieldID data = resCode ? env->GetFieldID(type, "data", "[B") : nullptr;
    if (jni::clearException(env)) return std::nullopt;
    // A null data array gives an empty body, still with its id and code.
    return Response{env->GetIntField(response, requestId), env->GetIntField(response, resCode),
                    jni::toBytes(env, static_cast<jbyteArray>(env->GetObjectField(response, data)))};
}

}  // namespace dugout
