package petclinic.host;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;

/** The home-screen shortcut, which on a desktop is an entry in the applications menu. */
public final class Shortcut {
    private Shortcut() {}

    public static boolean exists() {
        return Files.exists(file());
    }

    public static void add() {
        try {
            Files.createDirectories(file().getParent());
            Files.writeString(file(), entry(Folders.game()));
            Game.tell("All done!", Version.NAME + " is now in your applications menu.");
        } catch (IOException problem) {
            Log.warning("cannot add the shortcut: " + problem);
            Game.tell("Oh no!", "The shortcut could not be added.");
        }
    }

    static String entry(Path game) {
        return """
                [Desktop Entry]
                Type=Application
                Name=%s
                Comment=Look after four young pets
                Exec=%s
                Icon=%s
                Categories=Game;KidsGame;
                """.formatted(Version.NAME, escaped(quoted(game.resolve("bin/" + Version.ID).toString())),
                escaped(game.resolve("resources/sd/icon.png").toString()));
    }

    private static Path file() {
        return Folders.data().resolve("applications/" + Version.ID + ".desktop");
    }

    /** As one word of an entry's command line. */
    private static String quoted(String word) {
        return '"' + word.replaceAll("[\"`$\\\\]", "\\\\$0").replace("%", "%%") + '"';
    }

    /** As a value of an entry. */
    private static String escaped(String value) {
        return value.replace("\\", "\\\\").replace("\n", "\\n");
    }
}
