// SDL_mixer sound on the dummy audio driver: fresh ids, stopping by id, missing sounds, and the
// silent fallback when there is no device.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/file_utils.h"
#include "engine/base/log.h"
#include "platform/desktop/sdl_mixer_audio_player.h"

namespace {
namespace fs = std::filesystem;

// WAV numbers are little-endian, so the low byte goes first whatever the machine's own order.
void put16(std::ofstream& out, std::uint16_t v) { out.put(char(v & 0xff)).put(char(v >> 8)); }
// Low half first as well: 0x12345678 is written as 78 56 34 12.
void put32(std::ofstream& out, std::uint32_t v) {
    put16(out, std::uint16_t(v & 0xffff));
    put16(out, std::uint16_t(v >> 16));
}

// A mono 16-bit tone long enough to still play while the test looks.
void writeTone(const fs::path& file, float seconds) {
    const std::uint32_t rate = 22050;
    // Three seconds give 66150 samples, 132300 bytes of sound.
    const auto samples = static_cast<std::uint32_t>(rate * seconds);
    std::ofstream out(file, std::ios::binary);
    out << "RIFF";
    // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8
    // of the data chunk's head, then two bytes for each sample.
    put32(out, 36 + samples * 2);
    out << "WAVEfmt ";
    put32(out, 16);
    // Format 1 is plain PCM; the next field is the channel count.
    put16(out, 1);
    put16(out, 1);
    put32(out, rate);
    // Bytes per second: 22050 samples of two bytes make 44100. Then come the bytes per sample
    // frame and the bits per sample.
    put32(out, rate * 2);
    put16(out, 2);
    put16(out, 16);
    out << "data";
    put32(out, samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) {
        // The value goes through a signed type first, because converting a negative floating-point
        // number straight to an unsigned one is undefined. The peak of 8000 is about a quarter of
        // full scale.
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(
                       8000 * std::sin(2 * 3.14159265 * 440 * i / rate))));
    }
}

class MixerAudio : public ::testing::Test {
  protected:
    void SetUp() override {
        assets_ = fs::path(::testing::TempDir()) / ("belvia_audio_" + std::to_string(getpid()));
        fs::create_directories(assets_);
        writeTone(assets_ / "tone.wav", 3.0f);
        // The asset root is shared by the whole process. A test may point it elsewhere, since this
        // sets it again before the next one.
        engine::fileUtils().setAssetRoot(assets_.string());
        // Logged lines are collected here, so the tests can count what the player says.
        previous_ =
            engine::setLogSink([this](const engine::LogRecord& r) { lines_.push_back(r.text); });
    }
    void TearDown() override {
        // The sink above captures this fixture, so the former one must be back before the fixture
        // is destroyed.
        engine::setLogSink(previous_);
        fs::remove_all(assets_);
    }
    fs::path assets_;
    std::vector<std::string> lines_;
    engine::LogSink previous_;
};

TEST_F(MixerAudio, StoppingAnOldIdNeverStopsTheSoundThatTookItsChannel) {
    // SDL reads the driver's name when it opens audio, so this has to come before the player is
    // made.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    desktop::SdlMixerAudioPlayer audio;
    ASSERT_TRUE(audio.hasDevice());
    std::vector<unsigned> ids;
    // Sixteen sounds fill every channel, and the three-second tone is long enough for all of them
    // to be still playing below.
    for (int i = 0; i < 16; ++i) ids.push_back(audio.playEffect("tone.wav", true, 1, 0, 1));
    // Ids rise strictly, so no id is handed out twice.
    for (std::size_t i = 1; i < ids.size(); ++i) EXPECT_GT(ids[i], ids[i - 1]);
    for (unsigned id : ids) EXPECT_TRUE(audio.isEffectPlaying(id)) << id;

    // Every channel is busy: the newest sound takes the oldest one's channel.
    const unsigned newest = audio.playEffect("tone.wav", true, 1, -1.0f, 0.5f);
    EXPECT_FALSE(audio.isEffectPlaying(ids[0]));
    EXPECT_TRUE(audio.isEffectPlaying(newest));
    // The old id's sound is gone and its channel belongs to the newest one; stopping by channel
    // alone would silence the wrong sound.
    audio.stopEffect(ids[0]);
    EXPECT_TRUE(audio.isEffectPlaying(newest));

    audio.stopEffect(ids[5]);
    EXPECT_FALSE(audio.isEffectPlaying(ids[5]));
    EXPECT_TRUE(audio.isEffectPlaying(ids[6]));
    audio.stopEffect(newest);
    EXPECT_FALSE(audio.isEffectPlaying(newest));
    // The message reads the first line only when the check fails, and then there is one.
    EXPECT_TRUE(lines_.empty()) << lines_.front();
}

TEST_F(MixerAudio, LoopingMusicPausesAndResumesAndOutlastsItsLength) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    writeTone(assets_ / "short.wav", 0.2f);
    desktop::SdlMixerAudioPlayer audio;
    ASSERT_TRUE(audio.hasDevice());
    audio.preloadBackgroundMusic("short.wav");
    audio.playBackgroundMusic("short.wav", true);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_TRUE(audio.isMusicPaused());
    audio.resumeBackgroundMusic();
    EXPECT_FALSE(audio.isMusicPaused());
    // The dummy driver plays in real time: past its 0.2 s the loop is still going.
    SDL_Delay(600);
    // The wait is three times the file's length, so music that played only once would have ended.
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_TRUE(lines_.empty()) << lines_.front();
}

TEST_F(MixerAudio, TheGamesMp3sPlayAsMusicAndAsEffects) {
    const std::string assets = BELVIA_ASSET_DIR;
    if (!fs::exists(assets + "/mainbg.mp3") || !fs::exists(assets + "/Button_Click.mp3")) {
        GTEST_SKIP() << "the game's sounds are not built";
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::fileUtils().setAssetRoot(assets);
    desktop::SdlMixerAudioPlayer audio;
    ASSERT_TRUE(audio.hasDevice());
    audio.playBackgroundMusic("mainbg.mp3", true);
    const unsigned click = audio.playEffect("Button_Click.mp3", false, 1, 0, 1);
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_TRUE(audio.isEffectPlaying(click));
    EXPECT_TRUE(lines_.empty()) << lines_.front();
}

// The mix as the player hears it, recorded by SDL's disk driver in real time: the chime, a cheer
// and a click together over the music (the loudest moment the game has) must not clip.
TEST_F(MixerAudio, TheLoudestEffectsTogetherOverTheMusicDoNotClip) {
    const std::string assets = BELVIA_ASSET_DIR;
    for (const char* sound :
         {"mainbg.mp3", "Change_Sound.mp3", "wow.mp3", "pretty.mp3", "Button_Click.mp3"}) {
        if (!fs::exists(assets + "/" + sound)) GTEST_SKIP() << "the game's sounds are not built";
    }
    // Lies in the fixture's folder, so it is removed with it.
    const fs::path recording = assets_ / "mix.raw";
    // The disk driver writes the mixed samples to the file named by SDL_DISKAUDIOFILE instead of
    // playing them.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    engine::fileUtils().setAssetRoot(assets);
    {
        // The player lives in its own scope so that it is gone before the recording is read.
        desktop::SdlMixerAudioPlayer audio;
        ASSERT_TRUE(audio.hasDevice());
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        ASSERT_EQ(Mix_QuerySpec(&frequency, &format, &channels), 1);
        // The loop below reads the raw bytes as native 16-bit samples, so any other format would
        // make its numbers meaningless.
        ASSERT_EQ(format, AUDIO_S16SYS);
        ASSERT_EQ(channels, 2);
        audio.playBackgroundMusic("mainbg.mp3", true);
        // Two of the loudest cheers, each far enough from the other that nothing piles up.
        for (const char* cheer : {"wow.mp3", "pretty.mp3"}) {
            SDL_Delay(200);
            for (const char* effect : {"Change_Sound.mp3", cheer, "Button_Click.mp3"}) {
                audio.playEffect(effect, false, 1, 0, 1);
            }
            SDL_Delay(1400);
        }
    }
    // Unset so that it does not reach later tests in this process.
    unsetenv("SDL_DISKAUDIOFILE");

    std::ifstream in(recording, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    // One second is 44100 frames of two channels with two bytes each, 176400 bytes.
    ASSERT_GT(bytes.size(), 44100u * 4) << "the recording holds less than a second";
    int clipped = 0;
    int peak = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        std::int16_t sample;
        // Copied because a char buffer may not be read through a 16-bit pointer.
        std::memcpy(&sample, &bytes[i], sizeof sample);
        // Widened to int before abs, since 32768, the size of the lowest sample, does not fit in
        // 16 bits.
        const int level = std::abs(static_cast<int>(sample));
        peak = std::max(peak, level);
        if (level >= 32767) ++clipped;
    }
    EXPECT_EQ(clipped, 0) << "samples at full scale in " << bytes.size() / 2 << " (peak " << peak
                          << ")";
    // Silence would pass the clipping check too, so the peak must also exceed 8192.
    EXPECT_GT(peak, 32768 / 4) << "the mix is nearly silent";
}

TEST_F(MixerAudio, MissingOrBrokenSoundIsLoggedOnceAndStillGetsAFreshId) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::ofstream(assets_ / "broken.mp3") << "this is no sound";
    desktop::SdlMixerAudioPlayer audio;
    ASSERT_TRUE(audio.hasDevice());
    const unsigned a = audio.playEffect("missing.mp3", false, 1, 0, 1);
    const unsigned b = audio.playEffect("missing.mp3", false, 1, 0, 1);
    audio.preloadEffect("broken.mp3");
    const unsigned c = audio.playEffect("broken.mp3", false, 1, 0, 1);
    // The same missing name asked for as music adds no third line to the two expected below.
    audio.playBackgroundMusic("missing.mp3", true);
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_FALSE(audio.isEffectPlaying(a));
    // One line for each bad file, however often it was asked for; broken.mp3 was already reported
    // by its preload.
    ASSERT_EQ(lines_.size(), 2u);
    EXPECT_NE(lines_[0].find("missing.mp3"), std::string::npos);
    EXPECT_NE(lines_[1].find("broken.mp3"), std::string::npos);
}

// Files too short to hold any sound, as effects and as music: the decoder refuses each, said
// once, and (under LeakSanitizer) nothing of what it tried stays behind.
TEST_F(MixerAudio, SoundFilesTooShortToDecodeAreRefusedAndLeakNothing) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(BELVIA_REPRODUCER_DIR "/sounds"))
        files.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order; sorting makes it predictable which log line belongs
    // to which file.
    std::sort(files.begin(), files.end());
    // With no files the loops below would check nothing and still pass.
    ASSERT_FALSE(files.empty());
    // Each file is copied under two names, so its use as an effect and as music are reported
    // separately.
    for (const std::string& file : files)
        for (const char* use : {"effect-", "music-"})
            fs::copy_file(fs::path(BELVIA_REPRODUCER_DIR "/sounds") / file, assets_ / (use + file));
    {
        desktop::SdlMixerAudioPlayer audio;
        ASSERT_TRUE(audio.hasDevice());
        for (const std::string& file : files) {
            audio.preloadEffect("effect-" + file);
            audio.playEffect("effect-" + file, false, 1, 0, 1);
            audio.preloadBackgroundMusic("music-" + file);
            audio.playBackgroundMusic("music-" + file, false);
        }
    }
    // Preloading and playing together give one line per name. File i has its effect's line at 2 *
    // i and its music's at 2 * i + 1.
    ASSERT_EQ(lines_.size(), files.size() * 2);
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_NE(lines_[2 * i].find("sound 'effect-" + files[i] + "' cannot be decoded"),
                  std::string::npos)
            << lines_[2 * i];
        EXPECT_NE(lines_[2 * i + 1].find("music 'music-" + files[i] + "' cannot be decoded"),
                  std::string::npos)
            << lines_[2 * i + 1];
    }
}

TEST_F(MixerAudio, NoDeviceMeansSilenceAndOneLogLine) {
    // SDL knows no driver of this name, so opening audio fails on every machine.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    desktop::SdlMixerAudioPlayer audio;
    EXPECT_FALSE(audio.hasDevice());
    audio.preloadBackgroundMusic("tone.wav");
    audio.playBackgroundMusic("tone.wav", true);
    audio.pauseBackgroundMusic();
    audio.resumeBackgroundMusic();
    const unsigned a = audio.playEffect("tone.wav", false, 1, 0, 1);
    const unsigned b = audio.playEffect("tone.wav", false, 1, 0, 1);
    audio.stopEffect(a);
    // Callers still get distinct ids without a device, so they need no special case for silence.
    EXPECT_NE(a, b);
    // None of the calls above adds a line to the one that announces the silence.
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find("silently"), std::string::npos);
}

// Without a sound card, ALSA has a screenful to say about it when SDL tries it; the player's own
// line is all that reaches the terminal.
TEST_F(MixerAudio, AMachineWithoutASoundCardPrintsOnlyTheGamesLine) {
    // With a real card the device could open, and there would be no failure to observe.
    if (fs::exists("/dev/snd")) GTEST_SKIP() << "this machine has sound devices";
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    ::testing::internal::CaptureStderr();
    {
        desktop::SdlMixerAudioPlayer audio;
        EXPECT_FALSE(audio.hasDevice());
    }
    // Read after the player is gone, so anything printed while it closes is caught too.
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed.find("ALSA"), std::string::npos) << printed;
    // The player's own line goes through the log sink into this list, not to the captured stderr.
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find("silently"), std::string::npos);
}

}  // namespace
