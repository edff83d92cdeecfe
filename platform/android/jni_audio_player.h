// JniAudioPlayer: the game's music and sound effects played by the host activity's Java side
// (com.belvia.game.BelviaAudio: a MediaPlayer for the music, a SoundPool for the effects, both
// reading the APK's assets), called through JNI as static methods.
//
// Every call comes from the game's thread, which on a device is the GL thread inside a native
// method, so the class is looked up once where the app's class loader can see it (nativeInit) and
// kept as a global reference. The effect ids are handed out here, fresh on every play, and passed
// to Java, which maps them to its streams. An exception a Java method throws is cleared and logged
// once by method name; the game plays on without that sound.
#pragma once

#include <jni.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_player.h"

namespace belvia_jni {

class JniVm;

class JniAudioPlayer : public engine::AudioPlayer {
  public:
    // Finds `className` (JNI form "a/b/C") and its methods with `env`; nullptr (logged, no Java
    // exception left pending) when the class or one of its methods is missing. Later calls get
    // their JNIEnv from the VM, which must outlive the player.
    static std::unique_ptr<JniAudioPlayer> create(JNIEnv* env, const char* className,
                                                  const JniVm& vm);
    ~JniAudioPlayer() override;
    JniAudioPlayer(const JniAudioPlayer&) = delete;
    JniAudioPlayer& operator=(const JniAudioPlayer&) = delete;

    void preloadBackgroundMusic(const std::string& file) override;
    void playBackgroundMusic(const std::string& file, bool loop) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void preloadEffect(const std::string& file) override;
    unsigned playEffect(const std::string& file, bool loop, float pitch, float pan,
                        float gain) override;
    void stopEffect(unsigned id) override;

  private:
    enum Method {
        PreloadMusic,
        PlayMusic,
        PauseMusic,
        ResumeMusic,
        PreloadEffect,
        PlayEffect,
        StopEffect,
        kMethodCount
    };
    explicit JniAudioPlayer(const JniVm& vm) : vm_(vm) {}
    // Calls a static void method with `args`; when `file` is given, a Java string of it is put
    // in at `fileSlot`.
    void call(Method method, std::vector<jvalue> args, const std::string* file = nullptr,
              std::size_t fileSlot = 0);

    const JniVm& vm_;
    jclass class_ = nullptr;  // global reference
    jmethodID methods_[kMethodCount] = {};
    unsigned nextId_ = 1;
    std::set<int> reported_;  // methods whose exception was logged
};

}  // namespace belvia_jni
