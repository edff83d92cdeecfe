// Launching the real game in the headless host: a fresh launch's shared state, the entry hook
// every host calls, then the application's start-up.
#include "app/entry_hook.h"
#include "engine/base/log.h"
#include "platform/headless/headless_host.h"
#include "shared/shared_state.h"

namespace headless {

bool HeadlessHost::bootGame() {
    resetSharedState();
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
