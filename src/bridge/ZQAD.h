// The banner, sticky and interstitial ads of the Java side.
#pragma once

#include "bridge/JavaCalls.h"

struct ZQAD {
    static void loadAD() { loadADJNI(); }
    static void removeAD() { removeADJNI(); }
    /// Shows or hides the banner. What `flag` and `kind` mean is up to the host.
    static void showAD(bool show, bool flag, int kind) { showADJNI(show, flag, kind); }
    /// The banner's height in design points.
    static float getAdHeight();

    static void cacheInterstritial() { cacheInterstritialJNI(); }
    static void showInterstritial() { showInterstritialJNI(); }

    /// Whether a sticky ad is both allowed by the remote configuration and loaded.
    static bool isStickeeReady();
    static void showMCAdStickeeDirectly(bool show, int kind) { showMCAdStickeeJNI(show, kind); }
    /// Marks where a scene has room for a sticky ad. Only `showMCAdStickeeDirectly` shows one.
    static void showMCAdStickee(bool /*show*/, int /*kind*/) {}

    /// The wall of offers that pay coins.
    static void showTJ() { showTJJNI(); }
};
