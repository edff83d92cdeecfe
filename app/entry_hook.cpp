// The native entry hook. The application object is created once and deliberately never freed: it
// must outlive every engine callback, and the process ends with it.
#include "app/entry_hook.h"

#include "app/game_application.h"
#include "engine/base/log.h"

namespace {
// Held here (not only in a function's static) so that the object stays reachable to the very end
// of the process; leak checkers then see it as the deliberate singleton it is.
GameApplication* theApplication = nullptr;
}  // namespace

extern "C" void belvia_app_init(void* /*jniEnv*/) {
    engine::logTagged(engine::LogPriority::Debug, "main", "belvia_app_init");
    if (!theApplication) theApplication = new GameApplication();
}
