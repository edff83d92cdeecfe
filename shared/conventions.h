// What every screen shares: scale factors, the parking spot, sounds, press pulses, the touch-end
// log, the back key and the scene factory.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/math/geometry.h"
#include "engine/node/layer.h"
#include "engine/node/scene.h"
#include "engine/stage/director.h"

// sx = w / 768, sy = h / 1024, sm = (sx + sy) / 2 for the window size the director reports.
struct ScaleFactors {
    float sx = 1, sy = 1, sm = 1;
    static ScaleFactors current();
    // A design point placed on the window: (x · sx, y · sy).
    engine::Vec2 at(float x, float y) const { return {x * sx, y * sy}; }
};

// Where a node waits unseen until it is needed.
inline constexpr engine::Vec2 kParkingSpot{1000000000.0f, 1000000000.0f};

// Every effect plays once with pitch 1.0, pan 0.0 and gain 1.0; returns the effect's id. The
// effect belongs to the screen running when it starts (one whose scene came from sceneWith).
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

// A picture name from a pattern with one "%d" ("Setting_%d.png", 3 -> "Setting_3.png").
std::string numberedName(const char* pattern, int n);

// Leave pulse: scale to base · 1.2 over 0.2 s, then back to base over 0.2 s.
void runLeavePulse(engine::Node* node, float baseScale);
// Tap pulse: scale to (current x + 0.1 · sx, current y + 0.1 · sy) over 0.2 s, then back.
void runTapPulse(engine::Node* node);
// Click sound, then the tap pulse.
void buttonClickAction(engine::Node* button);

// The debug line every screen writes at the end of its touch-ended handling.
void logTouchEnd(const engine::Touches& touches);
void logTouchEnd(engine::Vec2 location);

// Registers the screen's key listener (bound to the screen's life): every release logs
// "Key with keycode %d released" (during a slide too, when no screen hears it), then `onKey` runs
// with the code.
void registerKeyListener(engine::Node* screen, std::function<void(int keyCode)> onKey);

// Scene factory: a new scene holding the screen as its only child; the scene keeps the screen's
// effects (see stopScreenEffects). A screen that failed to initialise yields no scene (nullptr),
// and changeScene ignores a null scene.
std::unique_ptr<engine::Scene> sceneWith(std::unique_ptr<engine::Node> screen);
// Replaces the running scene, sliding over 0.5 s (or at once with Transition::None).
void changeScene(std::unique_ptr<engine::Scene> scene, engine::Transition transition);
