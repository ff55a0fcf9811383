package com.tamberlo.android;

import static java.nio.charset.StandardCharsets.UTF_8;

import com.sun.net.httpserver.HttpServer;
import java.io.IOException;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.net.URLDecoder;

/** Every call between Java and probes/JavaProbe.cpp, which reports what reaches it as analytics scenes. */
public final class BridgeTest {
    private static final String TEXT = "야구 🧢";

    public static void main(String[] arguments) throws Exception {
        HttpServer server = startEchoServer();
        try {
            KivDravixActivity.setStringForKey("serverUrl", "http://127.0.0.1:" + server.getAddress().getPort() + "/");
            Harness.launch(arguments, 1920, 1280);
            checkCallsToJava();
            checkTransfers();
            checkCallsFromJava();
        } finally {
            server.stop(0);
        }
    }

    private static HttpServer startEchoServer() throws IOException {
        HttpServer server = HttpServer.create(new InetSocketAddress(InetAddress.getLoopbackAddress(), 0), 0);
        server.createContext("/echo", exchange -> {
            String form = URLDecoder.decode(new String(exchange.getRequestBody().readAllBytes(), UTF_8), UTF_8);
            String token = exchange.getRequestHeaders().getFirst("token");
            byte[] reply = (exchange.getRequestMethod() + " " + token + " " + form).getBytes(UTF_8);
            exchange.sendResponseHeaders(200, reply.length);
            exchange.getResponseBody().write(reply);
            exchange.close();
        });
        server.start();
        return server;
    }

    private static void checkCallsToJava() {
        Calls.expect(
                "requestPost[true, true, true]",
                "requestPost[false, false, false]",
                "track[device: /apps/dugout.apk|2000000|JVM|1.0|ko|KR|true]",
                "track[stored: true|-7|" + TEXT + "|11]",
                "track[removed: true|-7||0]",
                "track[cleared: false|0||0]",
                "openURL[https://example.org/]",
                "setKeepScreenOn[true]",
                "sendSms[" + TEXT + "]",
                "playVibration[]",
                "showInputDialog[title, message, " + TEXT + ", 10]",
                "showUserAgreeUI[false]",
                "resetUserAgree[]",
                "showUserAgreeTermsUI[]",
                "initCastorel[false]",
                "showCastorelForNotice[false]",
                "showCastorelForEvent[true]",
                "setCastorelUid[42]",
                "setPush[true]",
                "registerLocalPush[10001, title, " + TEXT + ", 60]",
                "unregisterLocalPush[10001]",
                "connectOfferWall[a, b]",
                "user[5, 2, -1]",
                "track[scene, detail]",
                "track[category, name, parameter, 3]");
    }

    private static void checkTransfers() throws InterruptedException {
        Harness.runUntil("four replies", () -> Calls.count() == 4);
        Calls.expect(
                "track[reply 0: ]",
                "track[reply 200: POST T a=1&name=" + TEXT + "&]",
                "track[reply 200: GET null ]",
                "track[reply 404: ]");
    }

    private static void checkCallsFromJava() {
        KivDravixActivity.onInputDialogCallback(TEXT);
        KivDravixActivity.onInputDialogCallback(null);
        ZvtDravixActivity.proceedGame();
        ZvtDravixActivity.nativeCastorelCallBack();
        DugoutRenderer.nativeTouchBegan(3, 200, 80);
        DugoutRenderer.nativeTouchMoved(3, 400, 80);
        DugoutRenderer.nativeTouchEnded(3, 400, 80);
        DugoutRenderer.nativeTouchBegan(4, 0, 1280);
        DugoutRenderer.nativeTouchCancelled(4);
        DugoutRenderer.nativeOnPause();
        DugoutRenderer.nativeOnResume();
        DugoutRenderer.nativeBackKey();
        Calls.expect(
                "track[typed the same]", "track[typed something else]", "track[agreed]", "track[event closed]",
                "track[began 100 600]", "track[moved 200 600]", "track[ended]", "track[began 0 0]", "track[cancelled]",
                "track[background]", "track[foreground]", "track[back]");
    }
}
