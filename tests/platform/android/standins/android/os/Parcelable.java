// Stand-in for the JVM test: android.os.Parcelable, only named by the app (as the type of an
// intent's extra); its members are left out.
package android.os;

public interface Parcelable {} // API 1
