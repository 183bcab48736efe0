package petclinic.host;

import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.function.Consumer;

/** The running game. The host has no screen of its own, so it speaks to the player in the game's window. */
public final class Game {
    private static final Map<Integer, Consumer<Boolean>> awaited = new ConcurrentHashMap<>();
    private static final AtomicInteger lastRequest = new AtomicInteger();

    private Game() {}

    /** Returns when the game has been quit: with why it could not start, or empty. */
    static String play(Options options) {
        return run(Version.NAME, Folders.resources().toString(), options.saveDir.toString(), options.configHost,
                options.width, options.height, options.fullscreen, options.mute, options.verbose);
    }

    /** Makes the game save and end. */
    public static native void quit();

    /** Shows a message box. */
    public static native void tell(String title, String message);

    /** Asks a question, and runs {@code ifYes} if the answer is yes. */
    public static void ask(String title, String question, Runnable ifYes) {
        showQuestion(title, question, request(yes -> {
            if (yes) {
                ifYes.run();
            }
        }));
    }

    /** Plays what stands in for a video. {@code ended} hears whether it was watched to the end. */
    public static void playInterlude(Consumer<Boolean> ended) {
        showInterlude(request(ended));
    }

    private static int request(Consumer<Boolean> listener) {
        int request = lastRequest.incrementAndGet();
        awaited.put(request, listener);
        return request;
    }

    /** The library calls this, once for each request. */
    private static void answered(int request, boolean yes) {
        awaited.remove(request).accept(yes);
    }

    private static native String run(String title, String resources, String saves, String configHost,
            int width, int height, boolean fullscreen, boolean mute, boolean verbose);

    private static native void showQuestion(String title, String question, int request);

    private static native void showInterlude(int request);
}
