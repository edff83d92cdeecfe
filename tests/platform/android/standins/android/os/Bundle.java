// Stand-in for the JVM test: android.os.Bundle, only named by the app (onCreate's state).
package android.os;

public final class Bundle {
    public Bundle() {} // API 1
}
