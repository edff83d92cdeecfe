// The library's load handler on Android: remember the VM and the host's class loader, hand the
// bridge to the engine, then run the game's entry hook.
#include <jni.h>

#include "app/demo_class.h"
#include "app/entry_hook.h"
#include "engine/stage/director.h"
#include "platform/android/jni_host_bridge.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    belvia_jni::JniHostBridge& bridge = belvia_jni::jniHostBridge();
    bridge.attach(vm, AppActivityClassName);
    // The host glue installs the bridge into the director it makes later; one that already
    // exists gets it now.
    if (engine::Director* director = engine::Director::current()) director->setHostBridge(&bridge);
    belvia_app_init(bridge.env());
    return JNI_VERSION_1_6;
}
