/*
 * Carries host calls to the page by name. The constructor offers the class, a lookup stores both
 * names in the info and asks the page whether it has the method, and a call sends those stored
 * names back.
 */
#include "platform/web/web_host_bridge.h"

#include <string>

extern "C" {
int belvia_host_has(const char* className, const char* methodName);
void belvia_host_call(const char* className, const char* methodName);
void belvia_host_offer(const char* className);
}

WebHostBridge::WebHostBridge(const char* className) { belvia_host_offer(className); }

bool WebHostBridge::getStaticMethodInfo(engine::StaticMethodInfo& info, const char* className,
                                        const char* methodName, const char* signature) {
    info.className = className;
    info.methodName = methodName;
    // Every host method the game calls takes nothing and returns nothing.
    if (std::string(signature) != "()V") return false;
    return belvia_host_has(className, methodName) != 0;
}

void WebHostBridge::callStaticVoidMethod(const engine::StaticMethodInfo& info) {
    belvia_host_call(info.className.c_str(), info.methodName.c_str());
}

// The info holds names, not a Java reference, so nothing needs releasing.
void WebHostBridge::deleteLocalRef(engine::StaticMethodInfo&) {}
