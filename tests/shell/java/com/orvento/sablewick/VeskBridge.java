package com.orvento.sablewick;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** The login platform's SDK as the library sees it. It notes each call; the test gives the answers. */
public final class VeskBridge {
    public static final List<String> calls = new ArrayList<>();
    /** The two ints of each call that has them. */
    public static final List<int[]> handles = new ArrayList<>();

    public static native void callZVVeskInitialize();
    public static native void veskCallbackWithJSON(String json, int callback, int userData);

    static int initialize(String appId, String gameIndex, boolean sandbox) {
        calls.add("initialize" + List.of(appId, gameIndex, sandbox));
        return 0;
    }
    static int uninitialize() { throw new IllegalStateException("the library must survive this"); }
    static int auth(int callback, int userData) { return start(0, callback, userData, "auth"); }
    static int logout(int callback, int userData) { return start(5, callback, userData, "logout"); }
    static int guestAcquireUid(int callback, int userData) { return start(0, callback, userData, "guestAcquireUid"); }
    static int guestBind(String guestUid, String veskUid, int callback, int userData) {
        return start(0, callback, userData, "guestBind", guestUid, veskUid);
    }
    static int showDialog(String name, int callback, int userData) {
        return start(0, callback, userData, "showDialog", name);
    }
    static int asyncRequest(String path, String body, int callback, int userData) {
        return start(0, callback, userData, "asyncRequest", path, body);
    }
    static int socialRequest(String service, String path, String body, int callback, int userData) {
        return start(0, callback, userData, "socialRequest", service, path, body);
    }

    private static int start(int result, int callback, int userData, String name, String... arguments) {
        calls.add(name + Arrays.toString(arguments));
        handles.add(new int[] {callback, userData});
        return result;
    }
}
