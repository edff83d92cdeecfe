// Stand-in for the JVM test: the members of android.media.MediaPlayer the app's music uses; each
// change of what is heard is written down ("music start").
package android.media;

import com.belvia.standin.Device;
import java.io.FileDescriptor;
import java.io.IOException;

public class MediaPlayer {
    private boolean prepared, playing, released;

    public MediaPlayer() {} // API 1

    public void setAudioAttributes(AudioAttributes attributes) { // API 21
        if (attributes.contentType != AudioAttributes.CONTENT_TYPE_MUSIC)
            throw new IllegalArgumentException("music expected");
    }

    public void setDataSource(FileDescriptor fd, long offset, long length) // API 1
        throws IOException {
        Device.record("music open " + Device.assetName(fd));
    }

    public void prepare() throws IOException { // API 1
        prepared = true;
    }

    public void setVolume(float leftVolume, float rightVolume) {} // API 1

    public void setLooping(boolean looping) {} // API 1

    public void seekTo(int msec) { // API 1
        usable();
    }

    public void start() { // API 1
        usable();
        playing = true;
        Device.record("music start");
    }

    public void pause() { // API 1
        usable();
        playing = false;
        Device.record("music pause");
    }

    public boolean isPlaying() { // API 1
        return playing;
    }

    public void release() { // API 1
        released = true;
        playing = false;
    }

    private void usable() {
        if (!prepared || released)
            throw new IllegalStateException("MediaPlayer used before prepare or after release");
    }
}
