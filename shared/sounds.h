// The game's sound effects: every one plays once at pitch 1.0, pan 0.0 and gain 1.0 and belongs to
// the screen running when it starts, so no sound outlives its screen.
#pragma once

#include <string>

// Plays the effect; returns its id. The effect belongs to the screen running when it starts (one
// whose scene came from sceneWith).
unsigned playEffect(const std::string& file);
// Stops every effect the running screen started (it is going: none of its sounds outlives it).
void stopScreenEffects();
// Loads an effect ahead of its first play.
void preloadEffect(const std::string& file);

inline const char* const kClickSound = "Button_Click.mp3";
// A tool or item taken up.
inline const char* const kPickSound = "tools_picked.mp3";
// The chime of a finished step or a landed item.
inline const char* const kChangeSound = "Change_Sound.mp3";
// The cheers, drawn by number 1 to 4 (index 0 unused).
inline constexpr const char* kCheerSounds[] = {nullptr, "cool.mp3", "ohwow.mp3", "pretty.mp3",
                                               "wow.mp3"};
// One reward in four is followed by a cheer: draws 1..4 and, on a 2, plays the cheer drawn 1..4.
void playCheerSometimes();
// The sounds of a screen that rewards: "tools_picked.mp3", the chime, then the four cheers.
void preloadRewardSounds();
