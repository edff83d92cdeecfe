// The native entry hook. The application object is created once and deliberately never freed: it
// must outlive every engine callback, and the process ends with it.
#include "app/entry_hook.h"

#include "app/game_application.h"
#include "engine/base/log.h"

extern "C" void belvia_app_init(void* /*jniEnv*/) {
    engine::logTagged(engine::LogPriority::Debug, "main", "belvia_app_init");
    static GameApplication* application = new GameApplication();
    (void)application;
}
