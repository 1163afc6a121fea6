package com.qn.vale.lu;

/** A bridge class with every method. */
class JniToCpp {
    static int CheckNetworkState() { return 0; }
    static int getVersionCode() { return 42; }
    /** Longer than the game keeps, with a four-byte character across the limit. */
    static Object getVersionName() { return "v".repeat(97) + "\uD83C\uDFF0"; }
    static Object getSDCardDirectory() { return "/sd/\uD83C\uDFF0"; }
    static void onLoginLumora() { BridgeTest.calls.add("login"); }
    static void onKillProcessOrExit() { BridgeTest.calls.add("exit"); }
    static void startInstallApk(String path) { BridgeTest.calls.add("install " + path); }
}
