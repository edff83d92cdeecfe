// Stand-in for the JVM test: android.database.Cursor (the app only returns one; the test counts
// its rows).
package android.database;

public interface Cursor {
    int getCount(); // API 1
}
