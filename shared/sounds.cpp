// Sound effects through the director's audio player; without a director they do nothing, so a
// screen built outside a running engine cannot crash.
#include "shared/sounds.h"

#include "engine/audio/audio_player.h"
#include "engine/base/random.h"
#include "engine/stage/director.h"
#include "shared/screen_scene.h"

unsigned playEffect(const std::string& file) {
    if (!engine::Director::current()) return 0;
    const unsigned id = engine::audio().playEffect(file, false, 1.0f, 0.0f, 1.0f);
    if (ScreenScene* scene = ScreenScene::running()) scene->effects.push_back(id);
    return id;
}

void stopScreenEffects() {
    ScreenScene* scene = ScreenScene::running();
    if (!scene) return;
    // Ids are never reused, so stopping one that has ended since does nothing.
    for (unsigned id : scene->effects) engine::audio().stopEffect(id);
    scene->effects.clear();
}

void preloadEffect(const std::string& file) {
    if (engine::Director::current()) engine::audio().preloadEffect(file);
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
