package com.tamberlo.android;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** What the library has asked of this shell, a line for each call. */
public final class Calls {
    private static final List<String> lines = new ArrayList<>();

    public static void note(String method, Object... arguments) {
        lines.add(method + Arrays.toString(arguments));
    }

    public static boolean has(String line) {
        return lines.contains(line);
    }

    public static int count() {
        return lines.size();
    }

    /** Checks the calls made since the last check. */
    public static void expect(String... expected) {
        if (!lines.equals(List.of(expected))) {
            throw new AssertionError("expected\n" + String.join("\n", expected) + "\nbut got\n" + String.join("\n", lines));
        }
        lines.clear();
    }
}
