package petclinic.host;

import java.nio.file.Path;
import java.util.ArrayDeque;
import java.util.Deque;
import java.util.Locale;

/** The command line. */
public final class Options {
    static final String USAGE = """
            Usage: pet-clinic [OPTION]...

              --fullscreen       fill the screen
              --size WxH         the window in pixels, such as 640x960; kept from 2:3 to 9:19.5
              --mute             play without sound
              --lang CODE        en, zh or ja (default: the system's language)
              --save-dir DIR     where progress is kept (default: ~/.local/share/pet-clinic)
              --videos           offer a short interlude wherever a video earns a reward
              --config-host URL  fetch the remote configuration from this server
              --portal URL       the web page that the portal button opens
              --verbose          log what the game does
              --version          print the version
              --help             print this help
            """;

    private static final int MIN_SIDE = 160;
    private static final int MAX_SIDE = 4096;
    private static final int MAX_DIGITS = 5;

    public Locale locale = Locale.getDefault();
    public boolean videos;
    /** Empty for none. */
    public String portal = "";

    boolean fullscreen;
    /** 0 to fit the display. */
    int width;
    int height;
    boolean mute;
    Path saveDir = Folders.data().resolve(Version.ID);
    /** Empty for none. */
    String configHost = "";
    boolean verbose;
    boolean version;
    boolean help;

    /** @throws IllegalArgumentException saying what is wrong */
    void parse(String... arguments) {
        // Filled by hand: the copying constructor would spin up the lambda machinery, at some cost to the launch.
        Deque<String> rest = new ArrayDeque<>(arguments.length);
        for (String argument : arguments) {
            rest.add(argument);
        }
        while (!rest.isEmpty()) {
            String option = rest.pop();
            switch (option) {
                case "--fullscreen" -> fullscreen = true;
                case "--size" -> parseSize(value(option, rest));
                case "--mute" -> mute = true;
                case "--lang" -> locale = parseLocale(value(option, rest));
                case "--save-dir" -> saveDir = Path.of(value(option, rest));
                case "--videos" -> videos = true;
                case "--config-host" -> configHost = webAddress(option, rest);
                case "--portal" -> portal = webAddress(option, rest);
                case "--verbose" -> verbose = true;
                case "--version" -> version = true;
                case "--help" -> help = true;
                default -> throw new IllegalArgumentException("unknown option " + option);
            }
        }
    }

    private static String value(String option, Deque<String> rest) {
        String value = rest.poll();
        require(value != null && !value.isEmpty() && !value.startsWith("--"), option + " needs a value");
        return value;
    }

    private static String webAddress(String option, Deque<String> rest) {
        String url = value(option, rest);
        require(Browser.isWebAddress(url), option + " needs an http or https URL");
        return url;
    }

    private static Locale parseLocale(String code) {
        require(code.matches("[A-Za-z]{2,3}([-_][A-Za-z0-9]{2,8})*"), "--lang needs a code such as en");
        return Locale.forLanguageTag(code.replace('_', '-'));
    }

    private void parseSize(String size) {
        int cross = size.indexOf('x');
        require(isNumber(size.substring(0, Math.max(cross, 0))) && isNumber(size.substring(cross + 1)),
                "--size needs WxH, such as 640x960");
        width = Integer.parseInt(size, 0, cross, 10);
        height = Integer.parseInt(size, cross + 1, size.length(), 10);
        require(Math.min(width, height) >= MIN_SIDE && Math.max(width, height) <= MAX_SIDE,
                "--size needs sides from " + MIN_SIDE + " to " + MAX_SIDE);
    }

    /** One to five digits. Checked by hand, since a pattern would cost the launch some milliseconds. */
    private static boolean isNumber(String text) {
        if (text.isEmpty() || text.length() > MAX_DIGITS) {
            return false;
        }
        for (int i = 0; i < text.length(); i++) {
            if (text.charAt(i) < '0' || text.charAt(i) > '9') {
                return false;
            }
        }
        return true;
    }

    private static void require(boolean condition, String mistake) {
        if (!condition) {
            throw new IllegalArgumentException(mistake);
        }
    }
}
