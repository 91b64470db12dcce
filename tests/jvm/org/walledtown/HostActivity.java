package org.walledtown;

import java.io.File;
import java.util.ArrayList;
import java.util.List;
import java.util.Objects;

/** A host without a screen, which drives the library through each of its entries and notes what it is asked. */
public final class HostActivity {
    static native void switchAccount();
    static native void sdkLogInSuccess(String account);
    static native void quitGame();
    static native void logOut();
    static native void initSdk();
    static native void login();

    static native String probeAccount();
    static native boolean probeSignedIn();
    static native void probeForgetSignIn();
    static native String probeReportPlayer(String name);
    static native void probeExit(int status);

    private static final List<String> calls = new ArrayList<>();
    private static int failures = 0;

    static void removeWelcomeImage(String reason) {
        calls.add(reason);
    }

    static void pushSetAlias(String alias) {
        calls.add(alias);
    }

    static void submitExtendData(String id, String name, String level, int serverId, String serverName) {
        calls.add(String.join("/", id, name, level, Integer.toString(serverId), serverName));
    }

    static String callGetDevStatStr() {
        return "Phone 7&x=1";
    }

    private static void expect(String what, Object expected, Object actual) {
        if (Objects.equals(expected, actual)) return;
        System.err.println(what + ": expected " + expected + " but got " + actual);
        ++failures;
    }

    private static void expectCalls(String what, String... expected) {
        expect(what, List.of(expected), calls);
        calls.clear();
    }

    /** Calls the library as an activity does, from a thread that is not the engine's, and lets the game react. */
    private static void fromUiThread(Runnable call) throws InterruptedException {
        Thread thread = new Thread(call);
        thread.start();
        thread.join();
        for (int frame = 0; frame < 5; ++frame) Renderer.nativeStep();
    }

    public static void main(String[] arguments) throws InterruptedException {
        final String beyondTheBasicPlane = "玄德\uD842\uDFB7";
        System.load(arguments[0]);
        new File(arguments[1]).mkdirs();

        Renderer.nativeInit(1136, 640, arguments[1]);
        expectCalls("the first page", "removeWelComeImage");
        Renderer.nativeInit(1136, 640, arguments[1]);
        expectCalls("a new surface, which must not launch again");

        fromUiThread(() -> sdkLogInSuccess(beyondTheBasicPlane));
        expect("the account", beyondTheBasicPlane, probeAccount());
        fromUiThread(() -> sdkLogInSuccess(""));
        expect("an empty account", "", probeAccount());

        String address = probeReportPlayer(beyondTheBasicPlane);
        expectCalls("the reports", "alias", "42/" + beyondTheBasicPlane + "/1/3/赤壁");
        expect("the device log", "/device_log/android_3/mysql.php?machineType=Phone+7%26x%3D1&channelId=102",
               address.substring(address.indexOf("/device_log")));

        fromUiThread(HostActivity::login);
        expect("signed in before the SDK is ready", false, probeSignedIn());
        fromUiThread(HostActivity::initSdk);
        expect("signed in once the SDK is ready", true, probeSignedIn());
        probeForgetSignIn();
        fromUiThread(HostActivity::login);
        expect("signed in again", true, probeSignedIn());

        for (Runnable leave : List.<Runnable>of(HostActivity::switchAccount, HostActivity::logOut)) {
            fromUiThread(() -> sdkLogInSuccess("someone"));
            fromUiThread(leave);
            expect("the account after leaving", "", probeAccount());
            expectCalls("the restart", "removeWelComeImage");
        }

        expect("running", true, Renderer.nativeStep());
        fromUiThread(HostActivity::quitGame);
        expect("running after quitting", false, Renderer.nativeStep());
        probeExit(failures == 0 ? 0 : 1);
    }
}
