package com.tamberlo.android;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.io.IOException;
import java.io.InputStream;
import java.net.HttpURLConnection;
import java.net.Proxy;
import java.net.URI;
import java.net.URLEncoder;
import java.util.Map;
import java.util.Queue;
import java.util.TreeMap;
import java.util.concurrent.ConcurrentLinkedQueue;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;

/** Makes one client's transfers, in order, on a thread of its own. */
public final class KivHttpClient {
    public static final class Response {
        public int requestId;
        public int resCode;
        public byte[] data;
    }

    private final int connectTimeout;
    private final int readTimeout;
    private final Queue<Response> finished = new ConcurrentLinkedQueue<>();
    private final ExecutorService worker = Executors.newSingleThreadExecutor(task -> {
        Thread thread = new Thread(task);
        thread.setDaemon(true);
        return thread;
    });
    private int lastRequestId;

    KivHttpClient(int connectTimeout, int readTimeout) {
        this.connectTimeout = connectTimeout;
        this.readTimeout = readTimeout;
    }

    /** A null form makes it a GET. */
    int send(String url, Map<String, String> headers, Map<String, String> form) {
        URI target = URI.create(url);
        Response response = new Response();
        response.requestId = ++lastRequestId;
        worker.execute(() -> {
            try {
                transfer(target, headers, form, response);
            } catch (IOException | RuntimeException failure) {
                response.resCode = 0;
            }
            finished.add(response);
        });
        return response.requestId;
    }

    Response poll() {
        return finished.poll();
    }

    private void transfer(URI url, Map<String, String> headers, Map<String, String> form, Response response)
            throws IOException {
        HttpURLConnection connection = (HttpURLConnection) url.toURL().openConnection(Proxy.NO_PROXY);
        connection.setConnectTimeout(connectTimeout);
        connection.setReadTimeout(readTimeout);
        if (headers != null) headers.forEach(connection::setRequestProperty);
        if (form != null) {
            StringBuilder body = new StringBuilder();
            new TreeMap<>(form).forEach((name, value) ->
                    body.append(URLEncoder.encode(name, UTF_8) + "=" + URLEncoder.encode(value, UTF_8) + "&"));
            connection.setDoOutput(true);
            connection.getOutputStream().write(body.toString().getBytes(UTF_8));
        }
        response.resCode = connection.getResponseCode();
        if (response.resCode != HttpURLConnection.HTTP_OK) return;
        try (InputStream body = connection.getInputStream()) {
            response.data = body.readAllBytes();
        }
    }
}
