// The library's load handler on Android: route the game's log to the system log, remember the VM
// and the host's class loader, hand the host services to the engine, then run the game's entry
// hook.
#include <jni.h>

#ifdef __ANDROID__
#include <android/log.h>
#endif

#include "app/entry_hook.h"
#include "engine/base/log.h"
#include "engine/stage/director.h"
#include "platform/android/jni_host_services.h"
#include "platform/android/jni_vm.h"

namespace {

#ifdef __ANDROID__
int androidPriority(engine::LogPriority priority) {
    switch (priority) {
        case engine::LogPriority::Debug:
            return ANDROID_LOG_DEBUG;
        case engine::LogPriority::Info:
            return ANDROID_LOG_INFO;
        case engine::LogPriority::Warning:
            return ANDROID_LOG_WARN;
        case engine::LogPriority::Error:
            return ANDROID_LOG_ERROR;
    }
    return ANDROID_LOG_INFO;
}

// Tagged lines keep their tag ("main" for the entry hook); the game's own log goes under "belvia".
void logToSystemLog(const engine::LogRecord& record) {
    __android_log_write(androidPriority(record.priority),
                        record.tag.empty() ? "belvia" : record.tag.c_str(), record.text.c_str());
}
#endif

}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
#ifdef __ANDROID__
    engine::setLogSink(logToSystemLog);
#endif
    belvia_jni::JniVm& jvm = belvia_jni::jniVm();
    jvm.attach(vm, AppActivityClassName);
    // The host glue installs the services into the director it makes later; one that already
    // exists gets them now.
    if (engine::Director* director = engine::Director::current())
        director->setHostServices(&belvia_jni::jniHostServices());
    belvia_app_init(jvm.env());
    return JNI_VERSION_1_6;
}
