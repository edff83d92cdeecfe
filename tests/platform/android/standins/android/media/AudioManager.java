// Stand-in for the JVM test: the audio focus of android.media.AudioManager. The system's side
// (who holds the focus, what a request is answered) is Device's.
package android.media;

import com.belvia.standin.Device;

public class AudioManager {
    public static final int AUDIOFOCUS_GAIN = 1; // API 8
    public static final int AUDIOFOCUS_LOSS = -1; // API 8
    public static final int AUDIOFOCUS_LOSS_TRANSIENT = -2; // API 8
    public static final int AUDIOFOCUS_LOSS_TRANSIENT_CAN_DUCK = -3; // API 8
    public static final int AUDIOFOCUS_REQUEST_FAILED = 0; // API 8
    public static final int AUDIOFOCUS_REQUEST_GRANTED = 1; // API 8
    public static final int AUDIOFOCUS_REQUEST_DELAYED = 2; // API 26

    public interface OnAudioFocusChangeListener {
        void onAudioFocusChange(int focusChange); // API 8
    }

    AudioManager() {}

    public int requestAudioFocus(AudioFocusRequest focusRequest) { // API 26
        if (focusRequest.focusGain != AUDIOFOCUS_GAIN || focusRequest.listener == null
            || focusRequest.attributes == null) {
            throw new IllegalArgumentException("the test expects a full focus request");
        }
        int answer = Device.focusAnswer;
        if (answer == AUDIOFOCUS_REQUEST_DELAYED && !focusRequest.acceptsDelayedFocusGain)
            answer = AUDIOFOCUS_REQUEST_FAILED;
        Device.record("requestAudioFocus: " + answer);
        if (answer != AUDIOFOCUS_REQUEST_FAILED)
            Device.focusHolder = focusRequest.listener;
        return answer;
    }

    public int abandonAudioFocusRequest(AudioFocusRequest focusRequest) { // API 26
        Device.record("abandonAudioFocusRequest");
        if (Device.focusHolder == focusRequest.listener)
            Device.focusHolder = null;
        return AUDIOFOCUS_REQUEST_GRANTED;
    }
}
