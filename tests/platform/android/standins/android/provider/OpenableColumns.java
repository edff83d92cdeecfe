// Stand-in for the JVM test: android.provider.OpenableColumns.
package android.provider;

public interface OpenableColumns {
    String DISPLAY_NAME = "_display_name"; // API 1
    String SIZE = "_size"; // API 1
}
