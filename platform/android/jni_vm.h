// JniVm: the Java VM the library was loaded into, the calling thread's JNIEnv and the classes of
// the app.
//
// Android's FindClass from a native thread sees only system classes, so app classes are loaded
// through a class loader remembered when the library was loaded (the host class's own loader,
// else the loading thread's context loader). Every failing JNI step here clears its exception at
// once: HotSpot carries on silently wrong with one pending, and Android aborts the process.
#pragma once

#include <jni.h>

namespace belvia_jni {

class JniVm {
  public:
    // Remembers the VM and a class loader that can see `hostClassName` (JNI form "a/b/C"); called
    // from JNI_OnLoad on the loading thread. Without a usable loader, classes are looked up with
    // FindClass.
    void attach(JavaVM* vm, const char* hostClassName);
    // Drops the remembered loader (before the VM goes away).
    void detach();
    bool isAttached() const { return vm_ != nullptr; }

    // The calling thread's JNIEnv, attaching the thread to the VM when needed (nullptr: no VM).
    JNIEnv* env() const;
    // A local reference to the class (JNI form "a/b/C"), or nullptr with no exception pending.
    jclass loadClass(JNIEnv* env, const char* className) const;

  private:
    JavaVM* vm_ = nullptr;
    jobject loader_ = nullptr;         // global reference to a java.lang.ClassLoader
    jmethodID loadClassId_ = nullptr;  // ClassLoader.loadClass(String)
};

// Clears a pending Java exception; true when there was one.
bool clearPendingException(JNIEnv* env);

// The process's VM (the one JNI_OnLoad attaches).
JniVm& jniVm();

}  // namespace belvia_jni
