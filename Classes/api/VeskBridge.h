/*
 * Declares the entry points with C linkage and default visibility, so their symbols keep plain
 * names and stay exported even in a build that hides others. The int result comes back at once;
 * the JSON text arrives through the callback, together with the unchanged `userData`.
 */
#pragma once

// The login platform's plain entry points. Results and answers are those of shell/LoginPlatform.h.
#pragma GCC visibility push(default)
extern "C" {

using ZVCallback = void (*)(const char* json, void* userData);

int ZV_veskInitialize(const char* appId, const char* gameIndex, bool sandbox);
int ZV_veskUninitialize();
int ZV_veskAuth(ZVCallback callback, void* userData);
int ZV_veskLogout(ZVCallback callback, void* userData);
int ZV_veskGuestAcquireUid(ZVCallback callback, void* userData);
int ZV_veskGuestBind(const char* guestUid, const char* veskUid, ZVCallback callback, void* userData);
int ZV_veskShowDialog(const char* name, ZVCallback callback, void* userData);
int ZV_veskAsyncRequest(const char* path, const char* body, ZVCallback callback, void* userData);
int ZV_veskSocialRequest(const char* service, const char* path, const char* body, ZVCallback callback, void* userData);
}
#pragma GCC visibility pop
