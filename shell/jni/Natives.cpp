// What the Java shell calls. All but `JNI_OnLoad` and `nativeSetPaths` run on the thread of the frame loop.

#include "engine/audio/AudioEngine.h"
#include "engine/file/FileUtils.h"
#include "engine/render/GraphicsLimits.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "shell/jni/Jni.h"
#include "shell/jni/JniShell.h"
#include "shell/jni/LibraryEntry.h"

using namespace dugout;

namespace {

// Null until the surface exists, and again once the game has ended.
Application* application = nullptr;

Director* director() {
    return Director::sharedDirector();
}

Vec2 toWorld(jfloat x, jfloat y) {
    return director()->viewport().windowToWorld({x, y});
}

void setFrameSize(jint width, jint height) {
    director()->viewport().setFrameSize({static_cast<float>(width), static_cast<float>(height)});
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    jni::setVm(vm);
    static auto* shell = new JniShell;
    Shell::install(shell);
    return JNI_VERSION_1_4;
}

// Before `nativeInit`. Without a package folder the assets are those beside the library.
JNIEXPORT void JNICALL Java_com_tamberlo_android_DugoutRenderer_nativeSetPaths(JNIEnv* env, jclass, jstring package,
                                                                               jstring writable) {
    if (package) FileUtils::setPackagePath(jni::toUtf8(env, package));
    FileUtils::setWritablePath(jni::toUtf8(env, writable));
}

// With no GL context current, the game runs without drawing.
JNIEXPORT void JNICALL Java_com_tamberlo_android_DugoutRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    if (application || director()->hasEnded()) return;
    setFrameSize(width, height);
    Renderer::get().setDrawing(maxTextureSize() > 0);
    AudioEngine::sharedEngine()->open();
    application = createApplication().release();
    if (!application->applicationDidFinishLaunching()) director()->end();
}

// The surface has another size, or has come back with a new GL context.
JNIEXPORT void JNICALL Java_com_tamberlo_android_DugoutRenderer_nativeSurfaceChanged(JNIEnv*, jclass, jint width,
                                                                                     jint height, jboolean newContext) {
    if (!application) return;
    setFrameSize(width, height);
    if (newContext) Renderer::get().resetContext();
}

// One frame. False when the game has ended and the activity should finish.
JNIEXPORT jboolean JNICALL Java_com_tamberlo_android_DugoutRenderer_nativeRender(JNIEnv*, jclass) {
    if (application) director()->mainLoop();
    if (application && director()->hasEnded()) {
        director()->shutDown();
        AudioEngine::sharedEngine()->close();
        delete std::exchange(application, nullptr);
    }
    return !director()->hasEnded();
}

// How many seconds the game wants between frames.
JNIEXPORT jfloat JNICALL Java_com_tamberlo_android_DugoutRenderer_nativeFrameInterval(JNIEnv*, jclass) {
    return director()->getAnimationInterval();
}

// Touches are in pixels from the top left.
JNIEXPORT void JNICALL Java_com_tamberlo_android_DugoutRenderer_nativeTouchBegan(JNIEnv*, jclass, jint id, jfloat x,
                                                                                 jfloat y) {
    if (application) director()->touches().touchBegan(id, toWorld(x, y));
}

JNIEXPORT void JNICALL Java_com_tamberlo_android_DugoutRenderer_nativeTouchMoved(JNIEnv*, jclass, jint id, jfloat x,
                                                                                 jfloat y) {
    if (application) director()->touches().touchMoved(id, toWorld(x, y));
}

JNIEXPORT void JNICALL Java_com_tamberlo_android_DugoutRenderer_nativeTouchEnded(JNIEnv*, jclass, jint id, jfloat x,
                                                                                 jfloat y) {
    if (application) director()->touches().touchEnded(id, toWorld(x, y));
}

JNIEXPORT void JNICALL Java_com_tamberlo_android_DugoutRenderer_nativeTouchCancelled(JNIEnv*, jclass, jint id) {
    if (application) director()->touches().touchCancelled(id);
}

JNIEXPORT void JNICALL Java_com_tamberlo_android_DugoutRenderer_nativeBackKey(JNIEnv*, jclass) {
    if (application) director()->dispatchBackKey();
}

JNIEXPORT void JNICALL Java_com_tamberlo_android_DugoutRenderer_nativeOnPause(JNIEnv*, jclass) {
    if (application) application->applicationDidEnterBackground();
}

JNIEXPORT void JNICALL Java_com_tamberlo_android_DugoutRenderer_nativeOnResume(JNIEnv*, jclass) {
    if (application) application->applicationWillEnterForeground();
}

JNIEXPORT void JNICALL Java_com_tamberlo_android_KivDravixActivity_onInputDialogCallback(JNIEnv* env, jclass,
                                                                                         jstring text) {
    Shell::current().listeners().textEntered(jni::toUtf8(env, text));
}

JNIEXPORT void JNICALL Java_com_tamberlo_android_ZvtDravixActivity_proceedGame(JNIEnv*, jclass) {
    Shell::current().listeners().termsAccepted();
}

JNIEXPORT void JNICALL Java_com_tamberlo_android_ZvtDravixActivity_nativeCastorelCallBack(JNIEnv*, jclass) {
    Shell::current().listeners().noticeClosed();
}

}  // extern "C"
