package petclinic.host;

import com.corekit.velmo.template.ZQJni;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;

/** Reads the options, loads the game's library and plays until the game is quit. */
public final class Main {
    private static final int FAILED = 1;
    private static final int BAD_USAGE = 2;

    private Main() {}

    public static void main(String[] arguments) {
        Options options = new Options();
        try {
            options.parse(arguments);
        } catch (IllegalArgumentException mistake) {
            System.err.print(Version.ID + ": " + mistake.getMessage() + "\n\n" + Options.USAGE);
            System.exit(BAD_USAGE);
        }
        if (options.help) {
            System.out.print(Options.USAGE);
        } else if (options.version) {
            System.out.println(Version.NAME + " " + Version.NUMBER);
        } else {
            System.exit(play(options));
        }
    }

    private static int play(Options options) {
        Log.verbose = options.verbose;
        ZQJni.configure(options);
        try {
            System.load(Folders.game().resolve("lib/libpetclinic.so").toString());
        } catch (UnsatisfiedLinkError error) {
            System.err.println("The game's library does not load: " + error.getMessage());
            return FAILED;
        }
        QuitOnSignal quitter = new QuitOnSignal();
        Runtime.getRuntime().addShutdownHook(quitter);
        int status = FAILED;
        try {
            String problem = Game.play(options);
            if (problem.isEmpty()) {
                status = 0;
            } else {
                System.err.println(problem);
            }
        } finally {
            quitter.gameEnded(status);
        }
        return status;
    }

    /** On SIGINT or SIGTERM, lets the game save and end as if its window had been closed. */
    private static final class QuitOnSignal extends Thread {
        private static final int PATIENCE_SECONDS = 10;

        private final CountDownLatch ended = new CountDownLatch(1);
        private volatile int status = FAILED;

        void gameEnded(int endStatus) {
            status = endStatus;
            ended.countDown();
        }

        @Override
        public void run() {
            Game.quit();
            try {
                ended.await(PATIENCE_SECONDS, TimeUnit.SECONDS);
            } catch (InterruptedException interruption) {
                interrupt();
            }
            Runtime.getRuntime().halt(status);
        }
    }
}
