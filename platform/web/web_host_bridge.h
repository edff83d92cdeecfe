// HostBridge over the page: the host methods are JavaScript functions the page offers under the
// host class name; a method the page lacks is simply not found.
#pragma once

#include "engine/host/host_bridge.h"

class WebHostBridge : public engine::HostBridge {
  public:
    // Tells the page which class name the game will look its methods up in.
    explicit WebHostBridge(const char* className);

    bool getStaticMethodInfo(engine::StaticMethodInfo& info, const char* className,
                             const char* methodName, const char* signature) override;
    void callStaticVoidMethod(const engine::StaticMethodInfo& info) override;
    void deleteLocalRef(engine::StaticMethodInfo& info) override;
};
