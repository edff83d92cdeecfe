// The game's sound on the device: the background music through a MediaPlayer and the effects
// through a SoundPool, both read from the APK's assets (sounds are stored uncompressed, as the
// app's build asks for mp3). The game calls these static methods through JNI from its own thread
// (the GL thread); the SoundPool's load callback, the audio focus and the activity's pause and
// resume come on the UI thread, hence the class-wide lock. A sound that cannot be opened is logged
// once by name and then plays nothing.
//
// The music plays while the game wants it (started, and not paused by the game's background
// handler), the activity is resumed and the audio focus is the game's. Effects are paused with the
// activity and while the focus is lost, and none starts meanwhile.
package com.belvia.game;

import android.content.res.AssetFileDescriptor;
import android.content.res.AssetManager;
import android.media.AudioAttributes;
import android.media.AudioManager;
import android.media.MediaPlayer;
import android.media.SoundPool;
import android.util.Log;
import java.io.IOException;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.HashSet;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.Set;

public final class BelviaAudio {
    private static final String TAG = "belvia";
    private static final int MAX_STREAMS = 8;
    // The sounds are made close to full scale and the device clips their sum: music and effects
    // play at these levels, the same as on every other host (engine/audio/mix_levels.h), so the
    // chime, a cheer and a click over the music stay below full scale.
    private static final float MUSIC_LEVEL = 0.45f;
    private static final float EFFECT_LEVEL = 0.45f;

    private static final class Play {
        final int id;
        final boolean loop;
        final float pitch, pan, gain;

        Play(int id, boolean loop, float pitch, float pan, float gain) {
            this.id = id;
            this.loop = loop;
            this.pitch = pitch;
            this.pan = pan;
            this.gain = gain;
        }
    }

    private static AssetManager assets;
    private static SoundPool pool;
    private static MediaPlayer music;
    private static String musicFile;
    private static boolean musicStarted;
    private static boolean musicWanted; // started, and not paused by the game
    private static AudioFocus focus; // none without an audio manager: the sound is then always ours
    private static boolean focusLost; // asked for and not (or no longer) granted
    private static boolean activityPaused;
    private static boolean effectsPaused; // the pool's streams are auto-paused
    private static final Map<String, Integer> sounds = new HashMap<>(); // file -> pool sound
    private static final Set<Integer> loaded = new HashSet<>();
    private static final Map<Integer, List<Play>> waiting = new HashMap<>(); // until loaded
    private static final Set<String> missing = new HashSet<>();
    // The game's effect id -> the pool's stream; only the latest few can still be playing.
    private static final Map<Integer, Integer> streams = new LinkedHashMap<Integer, Integer>() {
        private static final long serialVersionUID = 1L;

        @Override
        protected boolean removeEldestEntry(Map.Entry<Integer, Integer> eldest) {
            return size() > 4 * MAX_STREAMS;
        }
    };

    private BelviaAudio() {}

    /** From the activity's onCreate (UI thread), before the game starts; once per process. */
    static synchronized void init(AssetManager appAssets, AudioManager audioManager) {
        if (pool != null)
            return;
        assets = appAssets;
        pool = new SoundPool.Builder()
                   .setMaxStreams(MAX_STREAMS)
                   .setAudioAttributes(attributes(AudioAttributes.CONTENT_TYPE_SONIFICATION))
                   .build();
        pool.setOnLoadCompleteListener(BelviaAudio::onLoaded);
        if (audioManager != null)
            focus = new AudioFocus(audioManager, attributes(AudioAttributes.CONTENT_TYPE_MUSIC));
    }

    /** The activity's onPause (UI thread): quiet at once, before the game hears of it. */
    static synchronized void activityPaused() {
        activityPaused = true;
        apply();
    }

    /** The activity's onResume: effects may sound again; the music waits for the game. */
    static synchronized void activityResumed() {
        activityPaused = false;
        apply();
    }

    /** From AudioFocus (UI thread). */
    static synchronized void focusChanged(boolean held) {
        focusLost = !held;
        apply();
    }

    public static synchronized void preloadMusic(String file) {
        openMusic(file);
    }

    public static synchronized void playMusic(String file, boolean loop) {
        if (!openMusic(file))
            return;
        music.setLooping(loop);
        music.seekTo(0);
        musicStarted = true;
        musicWanted = true;
        askForFocus();
        apply();
    }

    // The game's background handler: the focus goes back to the device.
    public static synchronized void pauseMusic() {
        musicWanted = false;
        apply();
        if (focus != null) {
            focus.giveBack();
            focusLost = false;
        }
    }

    // The game's foreground handler. Only music that was started comes back; a preloaded piece
    // stays silent.
    public static synchronized void resumeMusic() {
        if (music == null || !musicStarted)
            return;
        musicWanted = true;
        askForFocus();
        apply();
    }

    public static synchronized void preloadEffect(String file) {
        soundFor(file);
    }

    public static synchronized void playEffect(
        int id, String file, boolean loop, float pitch, float pan, float gain) {
        Integer sound = soundFor(file);
        if (sound == null || activityPaused || focusLost)
            return;
        Play play = new Play(id, loop, pitch, pan, gain);
        if (loaded.contains(sound)) {
            start(sound, play);
        } else {
            waiting.computeIfAbsent(sound, s -> new ArrayList<>()).add(play);
        }
    }

    public static synchronized void stopEffect(int id) {
        Integer stream = streams.remove(id);
        if (stream != null && pool != null)
            pool.stop(stream);
        for (List<Play> plays : waiting.values()) plays.removeIf(play -> play.id == id);
    }

    private static void askForFocus() {
        if (focus != null)
            focusLost = !focus.ask();
    }

    // Brings the players to the state the game, the activity and the focus call for.
    private static void apply() {
        if (music != null) {
            boolean play = musicStarted && musicWanted && !activityPaused && !focusLost;
            if (play && !music.isPlaying()) {
                music.start();
            } else if (!play && music.isPlaying()) {
                music.pause();
            }
        }
        boolean quiet = activityPaused || focusLost;
        if (pool != null && quiet != effectsPaused) {
            effectsPaused = quiet;
            if (quiet) {
                pool.autoPause();
            } else {
                pool.autoResume();
            }
        }
    }

    private static AudioAttributes attributes(int contentType) {
        return new AudioAttributes.Builder()
            .setUsage(AudioAttributes.USAGE_GAME)
            .setContentType(contentType)
            .build();
    }

    private static void reportMissing(String file, Exception e) {
        if (missing.add(file))
            Log.w(TAG, "sound \"" + file + "\" cannot be played: " + e);
    }

    // The music player holding `file`, made when another file (or none) is held.
    private static boolean openMusic(String file) {
        if (music != null && file.equals(musicFile))
            return true;
        if (assets == null || missing.contains(file))
            return false;
        if (music != null) {
            music.release();
            music = null;
            musicStarted = false;
            musicWanted = false;
        }
        MediaPlayer player = new MediaPlayer();
        try (AssetFileDescriptor fd = assets.openFd(file)) {
            player.setAudioAttributes(attributes(AudioAttributes.CONTENT_TYPE_MUSIC));
            player.setDataSource(fd.getFileDescriptor(), fd.getStartOffset(), fd.getLength());
            player.prepare();
        } catch (IOException | RuntimeException e) {
            player.release();
            reportMissing(file, e);
            return false;
        }
        player.setVolume(MUSIC_LEVEL, MUSIC_LEVEL);
        music = player;
        musicFile = file;
        return true;
    }

    private static Integer soundFor(String file) {
        Integer sound = sounds.get(file);
        if (sound != null || pool == null || missing.contains(file))
            return sound;
        try (AssetFileDescriptor fd = assets.openFd(file)) {
            sound = pool.load(fd, 1);
        } catch (IOException e) {
            reportMissing(file, e);
            return null;
        }
        sounds.put(file, sound);
        return sound;
    }

    private static void start(int sound, Play play) {
        // Pan -1 (left) .. 1 (right) over the two channels; SoundPool's rate spans 0.5 .. 2.
        float level = play.gain * EFFECT_LEVEL;
        float left = level * Math.min(1f, 1f - play.pan);
        float right = level * Math.min(1f, 1f + play.pan);
        float rate = Math.max(0.5f, Math.min(2f, play.pitch));
        int stream = pool.play(sound, left, right, 1, play.loop ? -1 : 0, rate);
        if (stream != 0)
            streams.put(play.id, stream);
    }

    private static synchronized void onLoaded(SoundPool loadedPool, int sound, int status) {
        List<Play> plays = waiting.remove(sound);
        if (status != 0) {
            Log.w(TAG, "a sound could not be decoded (SoundPool status " + status + ")");
            return;
        }
        loaded.add(sound);
        if (plays != null && !activityPaused && !focusLost) {
            for (Play play : plays) start(sound, play);
        }
    }
}
