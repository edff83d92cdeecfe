// The helpers every screen leans on: scale factors, sounds, pulses, logs, keys and scene changes.
// They tolerate a missing director so that a screen built outside a running engine cannot crash.
#include "shared/conventions.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "engine/actions/action.h"
#include "engine/audio/audio_player.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/stage/event_dispatcher.h"

namespace {
constexpr float kDesignWidth = 768.0f;
constexpr float kDesignHeight = 1024.0f;
constexpr float kPulseSeconds = 0.2f;
constexpr float kSlideSeconds = 0.5f;
}  // namespace

ScaleFactors ScaleFactors::current() {
    ScaleFactors f;
    engine::Director* d = engine::Director::current();
    if (!d) return f;
    engine::Size win = d->winSize();
    if (win.width <= 0 || win.height <= 0) return f;
    f.sx = win.width / kDesignWidth;
    f.sy = win.height / kDesignHeight;
    f.sm = (f.sx + f.sy) / 2;
    return f;
}

namespace {
// The scene of a game screen: it keeps the ids of the effects started while it runs, so that they
// stop when the screen goes and no sound outlives it.
class ScreenScene : public engine::Scene {
  public:
    std::vector<unsigned> effects;
};

ScreenScene* runningScreenScene() {
    engine::Director* d = engine::Director::current();
    return d ? dynamic_cast<ScreenScene*>(d->runningScene()) : nullptr;
}
}  // namespace

unsigned playEffect(const std::string& file) {
    if (!engine::Director::current()) return 0;
    const unsigned id = engine::audio().playEffect(file, false, 1.0f, 0.0f, 1.0f);
    if (ScreenScene* scene = runningScreenScene()) scene->effects.push_back(id);
    return id;
}

void stopScreenEffects() {
    ScreenScene* scene = runningScreenScene();
    if (!scene) return;
    // Ids are never reused, so stopping one that has ended since does nothing.
    for (unsigned id : scene->effects) engine::audio().stopEffect(id);
    scene->effects.clear();
}

void playCheerSometimes() {
    constexpr int kCheerFace = 2;  // the one face of four that cheers
    if (engine::randomInt(1, 4) == kCheerFace) playEffect(kCheerSounds[engine::randomInt(1, 4)]);
}

void preloadRewardSounds() {
    preloadEffect(kPickSound);
    preloadEffect(kChangeSound);
    for (int i = 1; i <= 4; ++i) preloadEffect(kCheerSounds[i]);
}

std::string numberedName(const char* pattern, int n) {
    char name[128];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

void preloadEffect(const std::string& file) {
    if (engine::Director::current()) engine::audio().preloadEffect(file);
}

void runLeavePulse(engine::Node* node, float baseScale) {
    if (!node) return;
    node->runAction(engine::sequence(engine::scaleTo(kPulseSeconds, baseScale * 1.2f),
                                     engine::scaleTo(kPulseSeconds, baseScale)));
}

void runTapPulse(engine::Node* node) {
    if (!node) return;
    ScaleFactors f = ScaleFactors::current();
    float x = node->scaleX();
    float y = node->scaleY();
    node->runAction(
        engine::sequence(engine::scaleTo(kPulseSeconds, x + 0.1f * f.sx, y + 0.1f * f.sy),
                         engine::scaleTo(kPulseSeconds, x, y)));
}

void buttonClickAction(engine::Node* button) {
    playEffect(kClickSound);
    runTapPulse(button);
}

void logTouchEnd(const engine::Touches& touches) {
    if (touches.empty()) return;
    logTouchEnd(touches.front().location);
}

void logTouchEnd(engine::Vec2 location) {
    engine::log("%f*POSX %f*POSY", static_cast<double>(location.x),
                static_cast<double>(location.y));
}

void registerKeyListener(engine::Node* screen, std::function<void(int keyCode)> onKey) {
    if (!screen || !engine::Director::current()) return;
    engine::EventDispatcher& dispatcher = engine::director().eventDispatcher();
    // The line is written for every release, also those a slide keeps from the screens.
    dispatcher.setKeyReleaseObserver(
        [](int keyCode) { engine::log("Key with keycode %d released", keyCode); });
    if (onKey) dispatcher.addKeyReleasedListener(screen, std::move(onKey));
}

std::unique_ptr<engine::Scene> sceneWith(std::unique_ptr<engine::Node> screen) {
    if (!screen) return nullptr;
    auto scene = std::make_unique<ScreenScene>();
    scene->addChild(std::move(screen));
    return scene;
}

void changeScene(std::unique_ptr<engine::Scene> scene, engine::Transition transition) {
    if (!scene) {
        engine::log("Scene change skipped: the new screen could not be created.");
        return;
    }
    engine::Director* d = engine::Director::current();
    if (!d) return;
    float seconds = transition == engine::Transition::None ? 0.0f : kSlideSeconds;
    d->replaceScene(std::move(scene), transition, seconds);
}
