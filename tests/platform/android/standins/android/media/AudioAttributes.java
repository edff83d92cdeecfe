// Stand-in for the JVM test: android.media.AudioAttributes and its builder.
package android.media;

public final class AudioAttributes {
    public static final int USAGE_GAME = 14; // API 21
    public static final int CONTENT_TYPE_MUSIC = 2; // API 21
    public static final int CONTENT_TYPE_SONIFICATION = 4; // API 21

    final int usage, contentType;

    private AudioAttributes(int usage, int contentType) {
        this.usage = usage;
        this.contentType = contentType;
    }

    public static class Builder {
        private int usage, contentType;

        public Builder() {} // API 21

        public Builder setUsage(int usage) { // API 21
            this.usage = usage;
            return this;
        }

        public Builder setContentType(int contentType) { // API 21
            this.contentType = contentType;
            return this;
        }

        public AudioAttributes build() { // API 21
            return new AudioAttributes(usage, contentType);
        }
    }
}
