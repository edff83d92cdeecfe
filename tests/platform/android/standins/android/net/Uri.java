// Stand-in for the JVM test: the members of android.net.Uri the app uses.
package android.net;

import android.os.Parcelable;
import java.net.URI;
import java.net.URISyntaxException;

public abstract class Uri implements Parcelable {
    private Uri() {}

    public static Uri parse(String uriString) { // API 1
        return new Parsed(uriString);
    }

    public abstract String getPath(); // API 1

    private static final class Parsed extends Uri {
        private final String text;

        Parsed(String text) {
            this.text = text;
        }

        @Override
        public String getPath() {
            try {
                return new URI(text).getPath();
            } catch (URISyntaxException e) {
                return null;
            }
        }

        @Override
        public String toString() {
            return text;
        }
    }
}
