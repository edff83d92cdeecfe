// The ways out of a screen. A screen names the way it is left; which screen that leads to and how
// the new one slides in is the game's scene table (app/scene_table.cpp), the one place above every
// screen that knows them all. So no activity includes the chooser and the chooser no activity.
#pragma once

enum class Exit {
    TitlePlay,      // the title's play button
    ChooserFrame1,  // the chooser's three selection frames
    ChooserFrame2,
    ChooserFrame3,
    ChooserHome,   // the chooser's home button
    ChooserBack,   // the back key on the chooser
    ActivityBack,  // the back key on an activity
    PanelHome,     // an activity's settings panel home button
};

// What leaving by a way out does: replaces the running scene as the table says.
using SceneTable = void (*)(Exit exit);

// Installs the game's scene table (start-up does; so do suites that run one screen on its own).
void installSceneTable(SceneTable table);
// Leaves the running screen by `exit`. Without a table installed it only logs that it cannot.
void leaveBy(Exit exit);
