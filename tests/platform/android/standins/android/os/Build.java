// Stand-in for the JVM test: the device's API level (Device.SDK, not a compile-time constant, so
// each run of the test can be another device).
package android.os;

import com.belvia.standin.Device;

public class Build {
    public static class VERSION {
        public static final int SDK_INT = Device.SDK; // API 4
    }
}
