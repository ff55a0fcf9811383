package com.tamberlo.android;

import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.function.BooleanSupplier;

/** Loads a library and runs its frames. A test's first argument is the library. */
public final class Harness {
    public static void launch(String[] arguments, int width, int height) throws IOException {
        System.load(arguments[0]);
        DugoutRenderer.nativeSetPaths(null, temporaryFolder());
        DugoutRenderer.nativeInit(width, height);
    }

    /** Removed when the test ends. */
    public static String temporaryFolder() throws IOException {
        Path folder = Files.createTempDirectory("dugout");
        Runtime.getRuntime().addShutdownHook(new Thread(() -> delete(folder.toFile())));
        return folder.toString();
    }

    public static void runUntil(String what, BooleanSupplier condition) throws InterruptedException {
        long deadline = System.nanoTime() + 60_000_000_000L;
        do {
            check(System.nanoTime() < deadline, "in time: " + what);
            DugoutRenderer.nativeRender();
            Thread.sleep(5);
        } while (!condition.getAsBoolean());
    }

    public static void check(boolean holds, String what) {
        if (!holds) throw new AssertionError("not so: " + what);
    }

    private static void delete(File file) {
        if (file.isDirectory()) {
            for (File child : file.listFiles()) delete(child);
        }
        file.delete();
    }
}
