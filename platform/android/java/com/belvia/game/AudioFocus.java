// The device's audio focus for the game's sound. BelviaAudio asks for it while the game wants its
// music (from start-up, and again each time the game comes back to the foreground) and gives it
// back when the game goes to the background. A loss (a call, another app's player) makes the game
// quiet; the gain that follows a passing loss brings the sound back. A focus that is refused or
// delayed counts as lost until it is granted. Ducking (a notification over the music) is left to
// the system, which lowers the game's volume itself.
package com.belvia.game;

import android.media.AudioAttributes;
import android.media.AudioFocusRequest;
import android.media.AudioManager;

final class AudioFocus implements AudioManager.OnAudioFocusChangeListener {
    private final AudioManager manager;
    private final AudioFocusRequest request;

    AudioFocus(AudioManager manager, AudioAttributes attributes) {
        this.manager = manager;
        request = new AudioFocusRequest.Builder(AudioManager.AUDIOFOCUS_GAIN)
                      .setAudioAttributes(attributes)
                      .setAcceptsDelayedFocusGain(true)
                      .setOnAudioFocusChangeListener(this)
                      .build();
    }

    /** True when the focus is the game's now; otherwise it may be granted later. */
    boolean ask() {
        return manager.requestAudioFocus(request) == AudioManager.AUDIOFOCUS_REQUEST_GRANTED;
    }

    void giveBack() {
        manager.abandonAudioFocusRequest(request);
    }

    // On the main thread.
    @Override
    public void onAudioFocusChange(int change) {
        switch (change) {
            case AudioManager.AUDIOFOCUS_GAIN:
                BelviaAudio.focusChanged(true);
                break;
            case AudioManager.AUDIOFOCUS_LOSS:
            case AudioManager.AUDIOFOCUS_LOSS_TRANSIENT:
                BelviaAudio.focusChanged(false);
                break;
            default: // AUDIOFOCUS_LOSS_TRANSIENT_CAN_DUCK: the system ducks
                break;
        }
    }
}
