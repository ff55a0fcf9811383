package com.tamberlo.android;

/** The publisher's activity. It shows nothing: a test answers in the player's place. */
public final class ZvtDravixActivity {
    public static native void proceedGame();
    public static native void nativeCastorelCallBack();

    public static void showUserAgreeUI(boolean flag) { Calls.note("showUserAgreeUI", flag); }
    public static void resetUserAgree() { Calls.note("resetUserAgree"); }
    public static void showUserAgreeTermsUI() { Calls.note("showUserAgreeTermsUI"); }
    public static void initCastorel(boolean flag) { Calls.note("initCastorel", flag); }
    public static void showCastorelForNotice(boolean flag) { Calls.note("showCastorelForNotice", flag); }
    public static void showCastorelForEvent(boolean flag) { Calls.note("showCastorelForEvent", flag); }
    public static void setCastorelUid(String id) { Calls.note("setCastorelUid", id); }
    public static void setPush(boolean on) { Calls.note("setPush", on); }
    public static void unregisterLocalPush(int id) { Calls.note("unregisterLocalPush", id); }
    public static void connectOfferWall(String first, String second) { Calls.note("connectOfferWall", first, second); }

    public static void registerLocalPush(int id, String title, String message, int seconds) {
        Calls.note("registerLocalPush", id, title, message, seconds);
    }

    public static void setAnalyticsUser(int team, int grade, int friends) { Calls.note("user", team, grade, friends); }
    public static void trackAnalyticsEvent(String scene) { Calls.note("track", scene); }
    public static void trackAnalyticsEvent(String scene, String detail) { Calls.note("track", scene, detail); }

    public static void trackAnalyticsEvent(String category, String name, String parameter, int value) {
        Calls.note("track", category, name, parameter, value);
    }
}
