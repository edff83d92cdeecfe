// Stand-in for the JVM test: android.media.AudioFocusRequest and its builder.
package android.media;

public final class AudioFocusRequest {
    final int focusGain;
    final AudioAttributes attributes;
    final boolean acceptsDelayedFocusGain;
    final AudioManager.OnAudioFocusChangeListener listener;

    private AudioFocusRequest(Builder b) {
        focusGain = b.focusGain;
        attributes = b.attributes;
        acceptsDelayedFocusGain = b.acceptsDelayedFocusGain;
        listener = b.listener;
    }

    public static final class Builder {
        private final int focusGain;
        private AudioAttributes attributes;
        private boolean acceptsDelayedFocusGain;
        private AudioManager.OnAudioFocusChangeListener listener;

        public Builder(int focusGain) { // API 26
            this.focusGain = focusGain;
        }

        public Builder setAudioAttributes(AudioAttributes attributes) { // API 26
            this.attributes = attributes;
            return this;
        }

        public Builder setAcceptsDelayedFocusGain(boolean acceptsDelayedFocusGain) { // API 26
            this.acceptsDelayedFocusGain = acceptsDelayedFocusGain;
            return this;
        }

        public Builder setOnAudioFocusChangeListener( // API 26
            AudioManager.OnAudioFocusChangeListener listener) {
            this.listener = listener;
            return this;
        }

        public AudioFocusRequest build() { // API 26
            return new AudioFocusRequest(this);
        }
    }
}
