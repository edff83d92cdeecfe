// The game's scene table: where each way out of a screen leads and how the new screen slides in.
#pragma once

#include <string>
#include <vector>

#include "engine/stage/director.h"
#include "shared/navigation.h"
#include "shared/screen_id.h"

struct SceneRoute {
    Exit exit;
    ScreenId to;
    engine::Transition transition;
};

// Every row of the table, in the order of the ways out.
const SceneRoute& sceneRoute(Exit exit);
// Replaces the running scene with a new scene of the row's screen, sliding as the row says. When
// the host is still downloading that screen's assets, the change waits for them and the pressed
// button or frame shows the download's progress.
void followSceneTable(Exit exit);
// Gets the pictures of the row's screen ready while the pressed button's pulse plays: their atlas
// pages are decoded and uploaded ahead of the slide (where the host decodes ahead and has them).
void getReadyForSceneTable(Exit exit);
// The picture groups a screen shows: the atlas groups of tools/assets/asset_names.txt.
const std::vector<std::string>& pictureGroups(ScreenId screen);
// A new title screen at once, without a slide, every chosen item back to none: the game starting
// over after it ended (the web page's "play again"), as a new launch would.
void startOverAtTitle();
// Installs followSceneTable as the table the screens leave by.
void installGameSceneTable();
