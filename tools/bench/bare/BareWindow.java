/** The least that a Java program can do to show a frame in a GL window. The game's launch is timed against it. */
public final class BareWindow {
    private static native void showFrame();

    public static void main(String[] arguments) {
        System.loadLibrary("barewindow");
        showFrame();
    }
}
