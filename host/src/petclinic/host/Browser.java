package petclinic.host;

import java.io.IOException;
import java.lang.ProcessBuilder.Redirect;
import java.net.URI;
import java.net.URISyntaxException;

/** Opens web pages in the user's browser. */
public final class Browser {
    private Browser() {}

    /** Anything but an http or https URL is refused, and no shell ever sees it. */
    public static void open(String url) {
        if (!isWebAddress(url)) {
            Log.info("not a web address: " + url);
            return;
        }
        try {
            ProcessBuilder opener = new ProcessBuilder("xdg-open", url);
            opener.redirectOutput(Redirect.DISCARD).redirectError(Redirect.DISCARD).start().onExit()
                    .thenAccept(process -> {
                        if (process.exitValue() != 0) {
                            sayNoBrowser(url);
                        }
                    });
        } catch (IOException problem) {
            sayNoBrowser(url);
        }
    }

    static boolean isWebAddress(String url) {
        try {
            URI uri = new URI(url);
            String scheme = uri.getScheme();
            return ("http".equalsIgnoreCase(scheme) || "https".equalsIgnoreCase(scheme)) && uri.getHost() != null;
        } catch (URISyntaxException malformed) {
            return false;
        }
    }

    private static void sayNoBrowser(String url) {
        Game.tell("No browser", "This page could not be opened: " + url);
    }
}
