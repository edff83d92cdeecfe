// The game's scene table: where each way out of a screen leads and how the new screen slides in.
#pragma once

#include "engine/stage/director.h"
#include "shared/navigation.h"

enum class Screen { Title, Chooser, Spa, MakeUp, DressUp };

struct SceneRoute {
    Exit exit;
    Screen to;
    engine::Transition transition;
};

// Every row of the table, in the order of the ways out.
const SceneRoute& sceneRoute(Exit exit);
// Replaces the running scene with a new scene of the row's screen, sliding as the row says.
void followSceneTable(Exit exit);
// Installs followSceneTable as the table the screens leave by.
void installGameSceneTable();
