package org.walledtown;

final class Renderer {
    static native void nativeInit(int width, int height, String dataDir);

    static native boolean nativeStep();
}
