package com.tamberlo.android;

import com.orvento.sablewick.VeskBridge;
import java.util.List;

/** Every call between the login platform's bridge and probes/PlatformProbe.cpp. */
public final class PlatformTest {
    public static void main(String[] arguments) throws Exception {
        Harness.launch(arguments, 960, 640);
        Calls.expect("track[without a bridge: -1]");

        VeskBridge.callZVVeskInitialize();
        DugoutRenderer.nativeRender();
        DugoutRenderer.nativeBackKey();
        Calls.expect("track[results: 0 0 5 0 0 0 0 -9 0 -1]");
        List<String> calls = List.of("initialize[app, 2516, false]", "auth[]", "logout[]", "guestAcquireUid[]",
                "guestBind[G1, A1]", "showDialog[cafe]", "asyncRequest[user/me, null]", "socialRequest[a, b, c]");
        Harness.check(VeskBridge.calls.equals(calls), "the calls: " + VeskBridge.calls);

        Thread sdk = new Thread(PlatformTest::answer);
        sdk.start();
        sdk.join();
        Calls.expect("track[auth: 🧢]", "track[acquire: 🧢]", "track[bind: 🧢]", "track[dialog: 🧢]", "track[me: 🧢]",
                "track[social: 🧢]");
    }

    /** Only the first answer with the right ints counts, and none to the refused logout. */
    private static void answer() {
        for (int[] handle : VeskBridge.handles) {
            VeskBridge.veskCallbackWithJSON("forged", handle[0] + 1, handle[1]);
            VeskBridge.veskCallbackWithJSON("forged", handle[0], -handle[1]);
            VeskBridge.veskCallbackWithJSON("🧢", handle[0], handle[1]);
            VeskBridge.veskCallbackWithJSON("again", handle[0], handle[1]);
        }
    }
}
