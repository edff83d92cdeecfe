// Stand-in for the JVM test: android.content.ContentValues (the app only names the type).
package android.content;

public final class ContentValues {
    public ContentValues() {} // API 1
}
