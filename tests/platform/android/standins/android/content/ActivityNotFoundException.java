// Stand-in for the JVM test: android.content.ActivityNotFoundException.
package android.content;

public class ActivityNotFoundException extends RuntimeException {
    private static final long serialVersionUID = 1L;

    public ActivityNotFoundException(String name) { // API 1
        super(name);
    }
}
