package com.tamberlo.android;

import com.orvento.sablewick.VeskBridge;
import java.io.BufferedReader;
import java.io.InputStreamReader;

/** The game's own library starts once, reaches the login choice and survives the background. */
public final class LaunchTest {
    /** The arguments are the library and the server program. */
    public static void main(String[] arguments) throws Exception {
        Process server = new ProcessBuilder(arguments[1], "--data", Harness.temporaryFolder()).start();
        try {
            String greeting = new BufferedReader(new InputStreamReader(server.getInputStream())).readLine();
            KivDravixActivity.setStringForKey("serverUrl", greeting.substring(greeting.indexOf("http")));
            launch(arguments);
            reachLoginChoice();
            leaveAndReturn();
        } finally {
            server.destroy();
            server.waitFor();
        }
    }

    private static void launch(String[] arguments) throws Exception {
        Harness.launch(arguments, 1136, 640);
        VeskBridge.callZVVeskInitialize();
        Harness.check(Calls.has("setKeepScreenOn[true]"), "the screen is kept on");
        Harness.check(DugoutRenderer.nativeFrameInterval() == 0.025f, "40 frames a second");

        int calls = Calls.count();
        DugoutRenderer.nativeInit(1136, 640);
        Harness.check(Calls.count() == calls, "a second surface launches nothing");
    }

    private static void reachLoginChoice() throws Exception {
        tapUntil(686, 450, "track[resUpdateEnd]"); // The download's OK.
        Harness.runUntil("the terms", () -> Calls.has("showUserAgreeUI[false]"));
        ZvtDravixActivity.proceedGame();

        Harness.runUntil("the device check", () -> VeskBridge.calls.contains("asyncRequest[device/registered, null]"));
        int[] handles = VeskBridge.handles.get(0);
        VeskBridge.veskCallbackWithJSON("{\"error_code\":0,\"is_registered\":false}", handles[0], handles[1]);
        tapUntil(716, 514, "track[login, guest]"); // The login choice's guest button.
    }

    private static void leaveAndReturn() {
        DugoutRenderer.nativeOnPause();
        DugoutRenderer.nativeOnResume();
        DugoutRenderer.nativeSurfaceChanged(1280, 720, true);
        Harness.check(DugoutRenderer.nativeRender(), "the game goes on");
    }

    private static void tapUntil(float x, float y, String call) throws InterruptedException {
        Harness.runUntil(call, () -> {
            DugoutRenderer.nativeTouchBegan(0, x, y);
            DugoutRenderer.nativeTouchEnded(0, x, y);
            return Calls.has(call);
        });
    }
}
