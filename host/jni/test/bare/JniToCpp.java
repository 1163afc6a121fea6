package com.qn.vale.lu;

/** A bridge class whose methods are missing, fail or have no answer. */
class JniToCpp {
    static int getVersionCode() { throw new IllegalStateException(); }
    static Object getSDCardDirectory() { return null; }
}
