package com.qn.vale.lu;

/** Stands for the host's activity. */
class Vale {
    static native void sendUID(String uid, String session);
}
