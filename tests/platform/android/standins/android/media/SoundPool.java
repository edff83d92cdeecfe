// Stand-in for the JVM test: the members of android.media.SoundPool the app's effects use. A
// load completes on the UI thread; plays and pauses are written down.
package android.media;

import android.content.res.AssetFileDescriptor;
import com.belvia.standin.Device;
import java.util.ArrayList;
import java.util.List;

public class SoundPool {
    public interface OnLoadCompleteListener {
        void onLoadComplete(SoundPool soundPool, int sampleId, int status); // API 8
    }

    public static class Builder {
        public Builder() {} // API 21

        public Builder setMaxStreams(int maxStreams) { // API 21
            return this;
        }

        public Builder setAudioAttributes(AudioAttributes attributes) { // API 21
            return this;
        }

        public SoundPool build() { // API 21
            return new SoundPool();
        }
    }

    private final List<String> names = new ArrayList<>();
    private OnLoadCompleteListener listener;
    private int streams;

    private SoundPool() {}

    public void setOnLoadCompleteListener(OnLoadCompleteListener listener) { // API 8
        this.listener = listener;
    }

    public int load(AssetFileDescriptor afd, int priority) { // API 1
        names.add(Device.assetName(afd.getFileDescriptor()));
        int sample = names.size();
        OnLoadCompleteListener told = listener;
        if (told != null)
            Device.post(() -> told.onLoadComplete(this, sample, 0));
        return sample;
    }

    public final int play(int soundID, float leftVolume, float rightVolume, int priority, // API 1
        int loop, float rate) {
        Device.record("effect play " + names.get(soundID - 1) + " " + leftVolume + " " + rightVolume
            + " " + loop + " " + rate);
        return ++streams;
    }

    public final void stop(int streamID) { // API 1
        Device.record("effect stop " + streamID);
    }

    public final void autoPause() { // API 8
        Device.record("effects autoPause");
    }

    public final void autoResume() { // API 8
        Device.record("effects autoResume");
    }
}
