// The VM, the calling thread's JNIEnv and the app's classes through the remembered class loader.
#include "platform/android/jni_vm.h"

#include <string>

#include "engine/base/log.h"

namespace belvia_jni {

// Finds app classes from threads where FindClass alone may not see them. attach stores the VM, has
// findLoader pick a class loader and keeps it as a global reference; from then on env gives the
// calling thread's JNIEnv and loadClass goes through that loader. loader_ is set only once
// loadClassId_ is known, so loadClass needs to test loader_ alone. Before attach and after detach,
// env returns nullptr.
bool clearPendingException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

namespace {

// The loader of `className` if it can be found from here, else the current thread's context loader.
jobject findLoader(JNIEnv* env, const char* className) {
    jobject loader = nullptr;
    if (className) {
        jclass hostClass = env->FindClass(className);
        if (hostClass) {
            // The class of a jclass object is java.lang.Class, which is where getClassLoader is
            // declared.
            jclass classClass = env->GetObjectClass(hostClass);
            jmethodID getLoader =
                env->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
            if (getLoader) {
                loader = env->CallObjectMethod(hostClass, getLoader);
                if (clearPendingException(env)) loader = nullptr;
            }
            clearPendingException(env);
            env->DeleteLocalRef(classClass);
            env->DeleteLocalRef(hostClass);
        }
        clearPendingException(env);
    }
    // Also null when the host class was found but has no loader object, as with boot classes; the
    // thread's context loader is tried next.
    if (loader) return loader;

    jclass threadClass = env->FindClass("java/lang/Thread");
    if (!threadClass) {
        clearPendingException(env);
        return nullptr;
    }
    jmethodID current =
        env->GetStaticMethodID(threadClass, "currentThread", "()Ljava/lang/Thread;");
    jmethodID getContext = nullptr;
    // A failed GetStaticMethodID leaves an exception pending, so the second lookup runs only after
    // a clean first one.
    if (!clearPendingException(env)) {
        getContext =
            env->GetMethodID(threadClass, "getContextClassLoader", "()Ljava/lang/ClassLoader;");
    }
    if (current && getContext && !clearPendingException(env)) {
        jobject thread = env->CallStaticObjectMethod(threadClass, current);
        if (thread && !clearPendingException(env)) {
            loader = env->CallObjectMethod(thread, getContext);
            if (clearPendingException(env)) loader = nullptr;
        }
        if (thread) env->DeleteLocalRef(thread);
    }
    clearPendingException(env);
    env->DeleteLocalRef(threadClass);
    // A local reference that the caller must delete, or nullptr with no exception pending.
    return loader;
}

}  // namespace

JniVm& jniVm() {
    static JniVm vm;
    return vm;
}

void JniVm::attach(JavaVM* vm, const char* hostClassName) {
    // Must come before vm_ changes: an earlier loader has to be deleted through the VM that made
    // it.
    detach();
    vm_ = vm;
    JNIEnv* e = env();
    if (!e) return;
    jobject loader = findLoader(e, hostClassName);
    if (!loader) {
        engine::log(
            "Host bridge: no class loader found; host classes are looked up with FindClass.");
        return;
    }
    jclass loaderClass = e->FindClass("java/lang/ClassLoader");
    if (loaderClass) {
        loadClassId_ =
            e->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
        e->DeleteLocalRef(loaderClass);
    }
    clearPendingException(e);
    // Without the method id the loader is of no use, so loader_ stays null and loadClass falls
    // back to FindClass.
    if (loadClassId_) loader_ = e->NewGlobalRef(loader);
    e->DeleteLocalRef(loader);
}

void JniVm::detach() {
    if (vm_ && loader_) {
        // env reads vm_, so the reference is deleted before the fields are cleared.
        if (JNIEnv* e = env()) e->DeleteGlobalRef(loader_);
    }
    loader_ = nullptr;
    loadClassId_ = nullptr;
    vm_ = nullptr;
}

JNIEnv* JniVm::env() const {
    if (!vm_) return nullptr;
    void* e = nullptr;
    jint status = vm_->GetEnv(&e, JNI_VERSION_1_6);
    // GetEnv only reports on the thread and never attaches it; any other failure, such as an
    // unsupported JNI version, yields nullptr.
    if (status == JNI_EDETACHED) {
        // Threads the engine starts are attached once and stay attached for the process.
        if (vm_->AttachCurrentThread(reinterpret_cast<void**>(&e), nullptr) != JNI_OK)
            return nullptr;
    } else if (status != JNI_OK) {
        return nullptr;
    }
    return static_cast<JNIEnv*>(e);
}

jclass JniVm::loadClass(JNIEnv* e, const char* className) const {
    if (!loader_) {
        jclass found = e->FindClass(className);
        if (clearPendingException(e)) return nullptr;
        return found;
    }
    // ClassLoader.loadClass takes the binary name: dots where JNI writes slashes.
    std::string binaryName(className);
    // For example, com/belvia/game/AppActivity becomes com.belvia.game.AppActivity.
    for (char& c : binaryName)
        if (c == '/') c = '.';
    jstring name = e->NewStringUTF(binaryName.c_str());
    if (!name) {
        clearPendingException(e);
        return nullptr;
    }
    auto found = static_cast<jclass>(e->CallObjectMethod(loader_, loadClassId_, name));
    // DeleteLocalRef is among the few calls JNI permits with an exception pending, so the name is
    // released before the check, on success and failure alike.
    e->DeleteLocalRef(name);
    if (clearPendingException(e)) return nullptr;
    return found;
}

}  // namespace belvia_jni
