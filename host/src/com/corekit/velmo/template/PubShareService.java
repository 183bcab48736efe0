package com.corekit.velmo.template;

/** Where a wall of offers reports its balance. */
public final class PubShareService {
    private PubShareService() {}

    public static native void changeTotalMoney(int amount);
}
