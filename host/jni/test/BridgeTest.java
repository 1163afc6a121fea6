package com.qn.vale.lu;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;

/** A small Java host. Arguments: the case, the library, the content folder, a writable folder. */
class BridgeTest {
    static final List<String> calls = new ArrayList<>();

    // See Probe.cpp.
    static native void start(String contentDir, String writableDir);
    static native String hostFacts();
    static native void makeHostCalls();
    static native String runFrame();
    static native void stop();

    public static void main(String[] args) throws Exception {
        System.load(args[1]);
        if (args[0].equals("LibraryExportsTheEntry")) {
            Vale.sendUID("uid", null);
            return;
        }
        Files.createDirectories(Path.of(args[3]));
        start(args[2], args[3]);
        switch (args[0]) {
        case "EachCallReachesTheHost" -> eachCallReachesTheHost();
        case "StoreLoginCrossesThreads" -> storeLoginCrossesThreads();
        case "MissingMethodsAreSurvived" -> missingMethodsAreSurvived();
        default -> throw new IllegalArgumentException(args[0]);
        }
        stop();
    }

    static void eachCallReachesTheHost() {
        expect("network 0, code 42, name " + "v".repeat(97) + ", storage /sd/\uD83C\uDFF0", hostFacts());
        makeHostCalls();
        expect(List.of("login", "install /sd/\uD83C\uDFF0/Vale.apk", "exit"), calls);
    }

    static void missingMethodsAreSurvived() {
        expect("network 1, code 1, name 1.0.2, storage ", hostFacts());
        makeHostCalls();
    }

    static void storeLoginCrossesThreads() throws InterruptedException {
        sendFromAnotherThread("player\uD83C\uDFF0", "session");
        expect("validate player\uD83C\uDFF0 session", runFrame());
        expect("", runFrame());

        sendFromAnotherThread("0", "session");
        expect("dialog 70", runFrame());
    }

    static void sendFromAnotherThread(String uid, String session) throws InterruptedException {
        Thread store = new Thread(() -> Vale.sendUID(uid, session));
        store.start();
        store.join();
    }

    static void expect(Object expected, Object actual) {
        if (!expected.equals(actual)) {
            throw new AssertionError("expected <" + expected + "> but got <" + actual + ">");
        }
    }
}
