// The recording audio player that tests and headless runs stand on.
#include <gtest/gtest.h>

#include "engine/audio/recording_audio_player.h"

namespace {

using namespace engine;

// Stopping an effect and clearing the log both leave the id counter alone: after ids 1 to 3 the
// next is 4. clear also drops the recorded plays and the stop, so the last play is the one event
// left.
TEST(RecordingAudio, EffectIdsAreFreshFromOneAndNeverReused) {
    RecordingAudioPlayer audio;
    std::vector<unsigned> ids;
    for (int i = 0; i < 3; ++i) ids.push_back(audio.playEffect("a.mp3", false, 1, 0, 1));
    audio.stopEffect(ids[1]);
    audio.clear();
    ids.push_back(audio.playEffect("a.mp3", true, 0.5f, -1, 0.25f));
    EXPECT_EQ(ids, (std::vector<unsigned>{1, 2, 3, 4}));
    ASSERT_EQ(audio.events().size(), 1u);
    const AudioEvent& e = audio.events()[0];
    EXPECT_EQ(e.kind, AudioEvent::Kind::EffectPlay);
    EXPECT_EQ(e.id, 4u);
    EXPECT_TRUE(e.loop);
    EXPECT_FLOAT_EQ(e.pitch, 0.5f);
    EXPECT_FLOAT_EQ(e.pan, -1);
    EXPECT_FLOAT_EQ(e.gain, 0.25f);
}

// The observer hears all 1000 plays although the log is cut to the limit. The size check is an
// upper bound, so trimming may leave fewer than 10 events, but the newest must remain.
TEST(RecordingAudio, ALongSessionKeepsOnlyTheNewestEvents) {
    RecordingAudioPlayer audio;
    audio.setLimit(10);
    int observed = 0;
    audio.setObserver([&](const AudioEvent&) { ++observed; });
    unsigned last = 0;
    for (int i = 0; i < 1000; ++i) last = audio.playEffect("a.mp3", false, 1, 0, 1);
    EXPECT_EQ(observed, 1000);
    EXPECT_LE(audio.events().size(), 10u);
    EXPECT_EQ(audio.events().back().id, last);
    EXPECT_EQ(last, 1000u) << "ids stay fresh";
}

TEST(RecordingAudio, RecordsMusicInOrderAndTellsTheObserver) {
    RecordingAudioPlayer audio;
    std::vector<AudioEvent::Kind> observed;
    audio.setObserver([&](const AudioEvent& e) { observed.push_back(e.kind); });
    audio.preloadBackgroundMusic("mainbg.mp3");
    audio.playBackgroundMusic("mainbg.mp3", true);
    audio.pauseBackgroundMusic();
    EXPECT_TRUE(audio.musicPaused());
    audio.resumeBackgroundMusic();
    EXPECT_FALSE(audio.musicPaused());
    // No effect with id 99 was played, yet the request is recorded and reported like the others:
    // the player notes what was asked for.
    audio.stopEffect(99);
    using K = AudioEvent::Kind;
    EXPECT_EQ(observed, (std::vector<K>{K::MusicPreload, K::MusicPlay, K::MusicPause,
                                        K::MusicResume, K::EffectStop}));
    ASSERT_EQ(audio.events().size(), 5u);
    EXPECT_EQ(audio.events()[1].file, "mainbg.mp3");
    EXPECT_TRUE(audio.events()[1].loop);
    EXPECT_EQ(audio.events()[4].id, 99u);
}

}  // namespace
