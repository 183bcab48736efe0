package petclinic.host;

import com.corekit.velmo.template.AppConfig;
import com.corekit.velmo.template.PubShareService;
import com.corekit.velmo.template.ZQJni;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.stream.Collectors;

/** The Java half of the tests that run a real VM. */
final class Probe {
    /** With a letter outside ASCII, one outside Latin-1, and one that takes two chars. */
    private static final String TEXT = "é猫🐱";

    private record Friend(boolean bInstalled, String uid, String devices) {}

    /** Sets up the host as its main class would. The library is the test program itself. */
    static void start(String commandLine) {
        System.loadLibrary("tests");
        Options options = new Options();
        options.parse(commandLine.split(" "));
        Log.verbose = options.verbose;
        ZQJni.configure(options);
    }

    /** Plays as the host's main class does, with the game in that folder, until the game is quit. */
    static String play(String gameFolder, String commandLine) {
        System.setProperty("petclinic.home", gameFolder);
        Options options = new Options();
        options.parse(commandLine.split(" "));
        return Game.play(options);
    }

    static String describe(String text, boolean flag, int number, float fraction) {
        return text.equals(TEXT) + " " + TEXT + " " + flag + " " + number + " " + fraction;
    }

    static long big() { return 1L << 40; }
    static float half() { return 0.5f; }
    static String nothing() { return null; }
    static int fail() { throw new IllegalStateException("on purpose"); }

    /** The names of the methods that the host offers the library. */
    static String offered() {
        return Arrays.stream(ZQJni.class.getDeclaredMethods()).filter(method -> method.getModifiers() == Modifier.STATIC)
                .map(Method::getName).collect(Collectors.joining(" "));
    }

    static String settings() {
        return AppConfig.getIsStickee() + " " + AppConfig.getIsFriendGame() + " " + AppConfig.getFriendGameRate()
                + " " + AppConfig.getIsMoreGame() + " " + AppConfig.getShowCBRateMiniGame()
                + " " + AppConfig.getShowCBRateGame() + " " + AppConfig.getHBannerShowTime();
    }

    static void reward() {
        ZQJni.videoDismiss(1);
        ZQJni.receivedRewardFromBee7(30);
        ZQJni.didCloseRewardFromBee7(4);
        PubShareService.changeTotalMoney(99);
    }

    static void rewardFromAnotherThread() throws InterruptedException {
        Thread thread = new Thread(Probe::reward);
        thread.start();
        thread.join();
    }

    static void sendNotifications() {
        ZQJni.nativeDidReceiveRemoteNotification(null, "ignored");
        ZQJni.nativeDidReceiveRemoteNotification(TEXT, null);
        ZQJni.nativeDidReceiveRemoteNotification("x", "key");
        for (String text : new String[] {null, "", TEXT}) {
            ZQJni.nativeDidReceiveFacebookRequestData(text);
            ZQJni.nativeDidRegisterForRemoteNotificationsWithDeviceToken(text);
            ZQJni.nativePhotoIsPickedWithData(text);
        }
    }

    static void sendSocialResults() {
        ZQJni.nativeFbShareScoreDidFinish();
        ZQJni.nativeFbShareScoreDidFailed();
        ZQJni.nativeFbSharePictureDidFinish();
        ZQJni.nativeFbSharePictureDidFailed();
        ZQJni.nativeFbShareAppLinkDidFinish();
        ZQJni.nativeFbShareAppLinkDidFailed();
        Friend[] many = new Friend[500];
        Arrays.fill(many, new Friend(true, TEXT, null));
        ZQJni.nativeFbGetFriendsDidFinish(many);
        ZQJni.nativeFbGetFriendsDidFinish(new Friend[1]);
        ZQJni.nativeFbGetFriendsDidFinish(null);
        ZQJni.nativeFbGetFriendsDidFailed(null);
        ZQJni.nativeFbSendRequstDidFinish("sent");
        ZQJni.nativeFbSendRequstDidFailed("lost");
        ZQJni.nativeFbLoginDidFinish("a", null, "c", "d", TEXT, big());
        ZQJni.nativeFbLoginDidFailed("refused");
    }

    static String shortcutFor(String folder) { return Shortcut.entry(Path.of(folder)); }
}
