package com.tamberlo.android;

/** The game's own library starts once, runs frames and survives the background. */
public final class LaunchTest {
    public static void main(String[] arguments) throws Exception {
        Harness.launch(arguments, 1280, 720);
        Harness.check(Calls.has("setKeepScreenOn[true]"), "the screen is kept on");
        Harness.check(DugoutRenderer.nativeFrameInterval() == 0.025f, "40 frames a second");

        int calls = Calls.count();
        DugoutRenderer.nativeInit(1280, 720);
        Harness.check(Calls.count() == calls, "a second surface launches nothing");

        DugoutRenderer.nativeRender();
        DugoutRenderer.nativeOnPause();
        DugoutRenderer.nativeOnResume();
        DugoutRenderer.nativeSurfaceChanged(1280, 720, true);
        Harness.check(DugoutRenderer.nativeRender(), "the game goes on");
    }
}
