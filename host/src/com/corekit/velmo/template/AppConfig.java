package com.corekit.velmo.template;

/** The ad settings of the remote configuration. Read them from any thread, once the game has launched. */
public final class AppConfig {
    private AppConfig() {}

    public static native boolean getIsStickee();
    public static native boolean getIsFriendGame();
    public static native float getFriendGameRate();
    public static native boolean getIsMoreGame();
    public static native float getShowCBRateMiniGame();
    public static native float getShowCBRateGame();
    public static native int getHBannerShowTime();
}
