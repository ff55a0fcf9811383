package com.tamberlo.android;

/** Runs probes/JavaProbe.cpp without either activity. The probe ends itself once every fallback has held. */
public final class BareTest {
    public static void main(String[] arguments) throws Exception {
        Harness.launch(arguments, 960, 640);
        Harness.runUntil("the probe ends", () -> !DugoutRenderer.nativeRender());
    }
}
