package com.tamberlo.android;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/** The game's activity: transfers, settings and the device. */
public final class KivDravixActivity {
    private static final Map<String, Object> settings = new HashMap<>();
    private static final List<KivHttpClient> clients = new ArrayList<>();

    public static native void onInputDialogCallback(String text);

    public static int newHttpClientInstance(int connectTimeout, int readTimeout) {
        clients.add(new KivHttpClient(connectTimeout, readTimeout));
        return clients.size();
    }

    public static int requestGet(int client, String url, Map<String, String> headers) {
        return clients.get(client - 1).send(url, headers, null);
    }

    public static int requestPost(
            int client, String url, Map<String, String> headers, Map<String, String> form, boolean secure) {
        Calls.note("requestPost", headers != null, form != null, secure);
        return clients.get(client - 1).send(url, headers, form == null ? Map.of() : form);
    }

    public static KivHttpClient.Response getHttpClientResponse(int client) { return clients.get(client - 1).poll(); }

    public static boolean getBoolForKey(String key) { return (Boolean) settings.getOrDefault(key, false); }
    public static void setBoolForKey(String key, boolean value) { settings.put(key, value); }
    public static int getIntegerForKey(String key) { return (Integer) settings.getOrDefault(key, 0); }
    public static void setIntegerForKey(String key, int value) { settings.put(key, value); }
    public static String getStringForKey(String key) { return (String) settings.get(key); }
    public static void setStringForKey(String key, String value) { settings.put(key, value); }
    public static void removeStringForKey(String key) { settings.remove(key); }
    public static void clearPreferences() { settings.clear(); }

    public static String getApkFilePath() { return "/apps/dugout.apk"; }
    public static int getTotalMem() { return 2000000; }
    public static String getModel() { return "JVM"; }
    public static String getOsVersion() { return "1.0"; }
    public static String getLanguage() { return "ko"; }
    public static String getCountry() { return "KR"; }
    public static boolean canSendSms() { return true; }

    public static void openURL(String url) { Calls.note("openURL", url); }
    public static void setKeepScreenOn(boolean on) { Calls.note("setKeepScreenOn", on); }
    public static void sendSms(String text) { Calls.note("sendSms", text); }
    public static void playVibration() { Calls.note("playVibration"); }

    public static void showInputDialog(String title, String message, String text, int maxLength) {
        Calls.note("showInputDialog", title, message, text, maxLength);
    }
}
