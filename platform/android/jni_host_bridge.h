// JniHostBridge: the game's host calls as JNI static calls into the host activity's Java class.
//
// Android's FindClass from a native thread sees only system classes, so the bridge loads host
// classes through a class loader remembered when the library was loaded (the host class's own
// loader, else the loading thread's context loader). A failed lookup clears the Java exception it
// raises, so the next JNI call finds no exception pending.
#pragma once

#include <jni.h>

#include "engine/host/host_bridge.h"

namespace belvia_jni {

class JniHostBridge : public engine::HostBridge {
  public:
    // Remembers the VM and a class loader that can see `hostClassName` (JNI form "a/b/C"); called
    // from JNI_OnLoad on the loading thread. Without a usable loader, lookups fall back to
    // FindClass.
    void attach(JavaVM* vm, const char* hostClassName);
    // Drops the remembered loader (before the VM goes away).
    void detach();
    bool isAttached() const { return vm_ != nullptr; }

    // Finds the class and its static method; the info carries the env, a local class ref and the
    // method id. On failure no reference is held and no Java exception is left pending.
    bool getStaticMethodInfo(engine::StaticMethodInfo& info, const char* className,
                             const char* methodName, const char* signature) override;
    // Calls a "()V" static method; an exception the Java method throws is logged and cleared.
    void callStaticVoidMethod(const engine::StaticMethodInfo& info) override;
    // Deletes the local class reference of a successful lookup.
    void deleteLocalRef(engine::StaticMethodInfo& info) override;

    // The calling thread's JNIEnv, attaching the thread to the VM when needed (nullptr: no VM).
    JNIEnv* env() const;

  private:
    jclass loadClass(JNIEnv* env, const char* className) const;

    JavaVM* vm_ = nullptr;
    jobject loader_ = nullptr;         // global reference to a java.lang.ClassLoader
    jmethodID loadClassId_ = nullptr;  // ClassLoader.loadClass(String)
};

// The process's bridge (the one JNI_OnLoad attaches).
JniHostBridge& jniHostBridge();

}  // namespace belvia_jni
