// Stand-in for the JVM test: android.util.Log, to stderr and Device's record ("log W belvia:
// text").
package android.util;

import com.belvia.standin.Device;

public final class Log {
    private Log() {}

    public static int d(String tag, String msg) { // API 1
        return write("D", tag, msg);
    }

    public static int w(String tag, String msg) { // API 1
        return write("W", tag, msg);
    }

    private static int write(String priority, String tag, String msg) {
        String line = "log " + priority + " " + tag + ": " + msg;
        System.err.println(line);
        Device.record(line);
        return line.length();
    }
}
