// The game's sound through the Java side's static methods (see jni_audio_player.h).
#include "platform/android/jni_audio_player.h"

#include <vector>

#include "engine/base/log.h"
#include "platform/android/jni_vm.h"

namespace belvia_jni {
namespace {

// Turns each sound request into a single static Java call. The class and its method ids are
// resolved once in create, which gives no player if any is missing, so call can index methods_
// without a check. The public methods pack their arguments as jvalues in the order of the Java
// signature; call adds the file name as a Java string, makes the call and clears what it throws.
// The table, the Method enum and methods_ share one index, so a new method needs its entry at the
// same position in the table and the enum.
struct JavaMethod {
    const char* name;
    const char* signature;
};

// In the order of JniAudioPlayer::Method.
constexpr JavaMethod kMethods[] = {
    {"preloadMusic", "(Ljava/lang/String;)V"},
    {"playMusic", "(Ljava/lang/String;Z)V"},
    {"pauseMusic", "()V"},
    {"resumeMusic", "()V"},
    {"preloadEffect", "(Ljava/lang/String;)V"},
    {"playEffect", "(ILjava/lang/String;ZFFF)V"},
    {"stopEffect", "(I)V"},
};

// jvalue is a union and JNI reads the member that the signature names, so the helper must match
// the letter: intValue for I, boolValue for Z, floatValue for F.
jvalue intValue(jint i) {
    jvalue v;
    v.i = i;
    return v;
}
jvalue boolValue(bool b) {
    jvalue v;
    v.z = b ? JNI_TRUE : JNI_FALSE;
    return v;
}
jvalue floatValue(float f) {
    jvalue v;
    v.f = f;
    return v;
}

}  // namespace

std::unique_ptr<JniAudioPlayer> JniAudioPlayer::create(JNIEnv* env, const char* className,
                                                       const JniVm& vm) {
    if (!env || !className) return nullptr;
    jclass found = env->FindClass(className);
    if (!found) {
        // A failed lookup leaves a Java exception pending, and hardly any JNI call is allowed
        // until it is cleared.
        env->ExceptionClear();
        engine::log("Sound: the host has no class %s; the game plays without sound.", className);
        return nullptr;
    }
    std::unique_ptr<JniAudioPlayer> player(new JniAudioPlayer(vm));
    for (int m = 0; m < kMethodCount; ++m) {
        player->methods_[m] =
            env->GetStaticMethodID(found, kMethods[m].name, kMethods[m].signature);
        if (!player->methods_[m]) {
            env->ExceptionClear();
            engine::log(
                "Sound: the host class %s has no static %s%s; the game plays without "
                "sound.",
                className, kMethods[m].name, kMethods[m].signature);
            env->DeleteLocalRef(found);
            return nullptr;
        }
    }
    // The local reference ends with the native method that made it. The global one also keeps the
    // class loaded, which the stored method ids depend on.
    player->class_ = static_cast<jclass>(env->NewGlobalRef(found));
    env->DeleteLocalRef(found);
    if (!player->class_) return nullptr;
    return player;
}

JniAudioPlayer::~JniAudioPlayer() {
    // Still null when create gave up halfway; there is no reference to delete then.
    if (!class_) return;
    if (JNIEnv* env = vm_.env()) env->DeleteGlobalRef(class_);
}

void JniAudioPlayer::call(Method method, std::vector<jvalue> args, const std::string* file,
                          std::size_t fileSlot) {
    JNIEnv* env = vm_.env();
    if (!env) return;
    args.reserve(args.size() + 1);  // never a null array, even for "()V"
    jstring name = nullptr;
    if (file) {
        name = env->NewStringUTF(file->c_str());
        if (!name) {
            env->ExceptionClear();  // out of memory: this sound is skipped
            return;
        }
        jvalue text;
        text.l = name;
        args.insert(args.begin() + static_cast<std::ptrdiff_t>(fileSlot), text);
    }
    env->CallStaticVoidMethodA(class_, methods_[method], args.data());
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        // insert reports true only the first time a method is added, so a sound that fails on
        // every play logs one line.
        if (reported_.insert(method).second) {
            engine::log("Sound: the host's %s threw an exception; that sound is skipped.",
                        kMethods[method].name);
        }
    }
    if (name) env->DeleteLocalRef(name);
}

void JniAudioPlayer::preloadBackgroundMusic(const std::string& file) {
    call(PreloadMusic, {}, &file);
}

void JniAudioPlayer::playBackgroundMusic(const std::string& file, bool loop) {
    call(PlayMusic, {boolValue(loop)}, &file);
}

void JniAudioPlayer::pauseBackgroundMusic() { call(PauseMusic, {}); }

void JniAudioPlayer::resumeBackgroundMusic() { call(ResumeMusic, {}); }

void JniAudioPlayer::preloadEffect(const std::string& file) { call(PreloadEffect, {}, &file); }

unsigned JniAudioPlayer::playEffect(const std::string& file, bool loop, float pitch, float pan,
                                    float gain) {
    const unsigned id = nextId_++;  // fresh even when nothing plays
    // Slot 1 puts the name after the id: {id, loop, pitch, pan, gain} becomes {id, file, loop,
    // pitch, pan, gain}, matching (ILjava/lang/String;ZFFF)V.
    call(PlayEffect,
         {intValue(static_cast<jint>(id)), boolValue(loop), floatValue(pitch), floatValue(pan),
          floatValue(gain)},
         &file, 1);
    return id;
}

void JniAudioPlayer::stopEffect(unsigned id) {
    call(StopEffect, {intValue(static_cast<jint>(id))});
}

}  // namespace belvia_jni
