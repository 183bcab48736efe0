package petclinic.host;

import java.io.IOException;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.Files;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.time.LocalDateTime;
import java.time.format.DateTimeFormatter;

/** Saving or sharing a picture: it is copied into the user's Pictures folder, and stays on this machine. */
public final class Album {
    private static final DateTimeFormatter DATE = DateTimeFormatter.ofPattern("yyyy-MM-dd HH.mm.ss");

    private Album() {}

    public static void keep(String file) {
        try {
            Path copy = copy(Path.of(file), Folders.pictures(), LocalDateTime.now());
            Path home = Folders.home();
            Game.tell("Picture saved!", (copy.startsWith(home) ? home.relativize(copy) : copy).toString());
        } catch (IOException problem) {
            Log.warning("cannot save the picture: " + problem);
            Game.tell("Oh no!", "The picture could not be saved.");
        }
    }

    /** Copies under a dated name that no other file has. */
    static Path copy(Path picture, Path folder, LocalDateTime time) throws IOException {
        if (!Files.isRegularFile(picture)) {
            throw new NoSuchFileException(picture.toString());
        }
        Files.createDirectories(folder);
        String stem = Version.NAME + " " + DATE.format(time);
        String extension = picture.toString().endsWith(".jpg") ? ".jpg" : ".png";
        for (int number = 1; ; number++) {
            try {
                return Files.copy(picture, folder.resolve(stem + (number > 1 ? " (" + number + ")" : "") + extension));
            } catch (FileAlreadyExistsException taken) {
                Log.info(taken.getFile() + " is taken");
            }
        }
    }
}
