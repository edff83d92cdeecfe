// Launching the real game in the headless host: a fresh launch's shared state, the entry hook
// every host calls, then the application's start-up.
#include "app/entry_hook.h"
#include "engine/base/log.h"
#include "platform/headless/headless_host.h"
#include "shared/demo_class.h"
#include "shared/shared_state.h"

namespace headless {

bool HeadlessHost::bootGame() {
    resetSharedState();
    // The game's host activity answers for its own class only, so a wrong class name shows up
    // as a failed lookup, as it would on a device.
    if (options_.hostClassName.empty() && AppActivityClassName)
        bridge_.setClassName(AppActivityClassName);
    // Each boot is a launch, so each one writes the hook's line; the hook itself makes the single
    // GameApplication only once per process.
    belvia_app_init(nullptr);
    engine::Application* app = engine::Application::instance();
    if (!app) {
        engine::logEngineWarning("headless: the game's entry hook created no application");
        return false;
    }
    return boot(*app);
}

}  // namespace headless
