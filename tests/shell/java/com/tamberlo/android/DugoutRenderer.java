package com.tamberlo.android;

/** The library's frame loop, input and life cycle. */
public final class DugoutRenderer {
    public static native void nativeSetPaths(String packageFolder, String writableFolder);
    public static native void nativeInit(int width, int height);
    public static native void nativeSurfaceChanged(int width, int height, boolean newContext);
    public static native boolean nativeRender();
    public static native float nativeFrameInterval();
    public static native void nativeTouchBegan(int id, float x, float y);
    public static native void nativeTouchMoved(int id, float x, float y);
    public static native void nativeTouchEnded(int id, float x, float y);
    public static native void nativeTouchCancelled(int id);
    public static native void nativeBackKey();
    public static native void nativeOnPause();
    public static native void nativeOnResume();
}
