// Stand-in for the JVM test: the members of android.content.Intent the app uses. Its text
// (toString) is what the test reads of an activity started.
package android.content;

import android.net.Uri;
import android.os.Parcelable;
import java.util.Map;
import java.util.TreeMap;

public class Intent implements Parcelable {
    public static final String ACTION_VIEW = "android.intent.action.VIEW"; // API 1
    public static final String ACTION_SEND = "android.intent.action.SEND"; // API 1
    public static final String EXTRA_STREAM = "android.intent.extra.STREAM"; // API 1
    public static final int FLAG_GRANT_READ_URI_PERMISSION = 0x00000001; // API 1
    private static final String ACTION_CHOOSER = "android.intent.action.CHOOSER";

    private final String action;
    private Uri data;
    private String type;
    private int flags;
    private final Map<String, Object> extras = new TreeMap<>();

    public Intent(String action) { // API 1
        this.action = action;
    }

    public Intent(String action, Uri uri) { // API 1
        this.action = action;
        this.data = uri;
    }

    public Intent setType(String type) { // API 1
        this.type = type;
        return this;
    }

    public Intent putExtra(String name, Parcelable value) { // API 1
        extras.put(name, value);
        return this;
    }

    public Intent addFlags(int flags) { // API 1
        this.flags |= flags;
        return this;
    }

    public static Intent createChooser(Intent target, CharSequence title) { // API 1
        Intent chooser = new Intent(ACTION_CHOOSER);
        chooser.extras.put("android.intent.extra.INTENT", target);
        chooser.extras.put("android.intent.extra.TITLE", title);
        return chooser;
    }

    @Override
    public String toString() {
        StringBuilder text = new StringBuilder("Intent { act=").append(action);
        if (data != null)
            text.append(" dat=").append(data);
        if (type != null)
            text.append(" typ=").append(type);
        if (flags != 0)
            text.append(" flg=0x").append(Integer.toHexString(flags));
        if (!extras.isEmpty())
            text.append(" extras=").append(extras);
        return text.append(" }").toString();
    }
}
