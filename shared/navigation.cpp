// The hook between the screens and the scene table above them.
#include "shared/navigation.h"

#include "engine/base/log.h"
#include "shared/sounds.h"

namespace {
SceneTable installedTable;
}  // namespace

void installSceneTable(SceneTable table) { installedTable = table; }

void getReadyToLeaveBy(Exit exit) {
    if (installedTable.getReady) installedTable.getReady(exit);
}

void leaveBy(Exit exit) {
    // The screen is going: its sounds go with it, before the next screen starts its own.
    stopScreenEffects();
    if (!installedTable.leave) {
        engine::logWarning("Scene change skipped: no scene table is installed (way out %d).",
                           static_cast<int>(exit));
        return;
    }
    installedTable.leave(exit);
}
