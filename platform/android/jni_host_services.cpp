// Host services as JNI static calls: lookup, call, release.
#include "platform/android/jni_host_services.h"

#include "engine/base/log.h"
#include "platform/android/jni_vm.h"

const char* AppActivityClassName = "com/belvia/game/AppActivity";

namespace belvia_jni {

JniHostServices& jniHostServices() {
    static JniHostServices services(jniVm());
    return services;
}

void JniHostServices::serve(engine::HostService service, const std::string& /*path*/) {
    const char* className = AppActivityClassName;
    const char* methodName = engine::hostServiceName(service);
    if (!className) return;
    JNIEnv* env = vm_.env();
    if (!env) return;
    jclass cls = vm_.loadClass(env, className);
    if (!cls) return;
    // Every host method takes nothing and returns nothing.
    jmethodID method = env->GetStaticMethodID(cls, methodName, "()V");
    if (!method) {
        clearPendingException(env);  // NoSuchMethodError: the activity lacks it
        env->DeleteLocalRef(cls);
        return;
    }
    env->CallStaticVoidMethod(cls, method);
    if (clearPendingException(env)) {
        engine::log("Host method %s.%s threw an exception; it was ignored.", className, methodName);
    }
    env->DeleteLocalRef(cls);
}

}  // namespace belvia_jni
