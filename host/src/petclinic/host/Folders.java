package petclinic.host;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;

/** Where the game lies, and the user's folders as the freedesktop conventions name them. */
final class Folders {
    private static final String PICTURES = "XDG_PICTURES_DIR";

    private Folders() {}

    /** Holds bin, lib, host and resources. The pet-clinic command says where it is. */
    static Path game() {
        return Path.of(System.getProperty("petclinic.home", "")).toAbsolutePath();
    }

    static Path resources() {
        return game().resolve("resources");
    }

    static Path home() {
        return fromEnvironment("HOME", Path.of(System.getProperty("user.home")));
    }

    static Path data() {
        return fromEnvironment("XDG_DATA_HOME", home().resolve(".local/share"));
    }

    static Path pictures() throws IOException {
        Path settings = fromEnvironment("XDG_CONFIG_HOME", home().resolve(".config")).resolve("user-dirs.dirs");
        Path folder = home().resolve("Pictures");
        if (Files.isReadable(settings)) {
            for (String line : Files.readAllLines(settings)) {
                if (line.startsWith(PICTURES + "=")) {
                    String value = line.substring(PICTURES.length() + 1).strip().replace("\"", "");
                    folder = home().resolve(value.replaceFirst("^\\$HOME/?", ""));
                }
            }
        }
        return fromEnvironment(PICTURES, folder);
    }

    /** A variable counts only if it holds a full path. */
    private static Path fromEnvironment(String variable, Path fallback) {
        String value = System.getenv(variable);
        return value != null && value.startsWith("/") ? Path.of(value) : fallback;
    }
}
