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

// What the table does for a way out.
struct SceneTable {
    void (*leave)(Exit exit) = nullptr;     // replaces the running scene as the table says
    void (*getReady)(Exit exit) = nullptr;  // readies what the next screen shows, ahead of it
};

// Installs the game's scene table (start-up does; so do suites that run one screen on its own).
void installSceneTable(SceneTable table);
// A screen has committed to leaving by `exit` (its button's pulse plays before it goes): what the
// next screen shows is got ready meanwhile. Without a table it does nothing.
void getReadyToLeaveBy(Exit exit);
// Leaves the running screen by `exit`. Without a table installed it only logs that it cannot.
void leaveBy(Exit exit);
