package petclinic.host;

/** The host's lines on standard error, in the form of the game's own. */
public final class Log {
    static volatile boolean verbose;

    private Log() {}

    public static void info(String line) {
        if (verbose) {
            System.err.println("info: " + line);
        }
    }

    static void warning(String line) {
        System.err.println("warning: " + line);
    }
}
