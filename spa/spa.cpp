// Spa screen: building the screen, the girl, her blink and the back key.
#include "spa/spa.h"

#include <utility>

#include "engine/actions/action.h"
#include "engine/base/random.h"
#include "engine/stage/event_dispatcher.h"
#include "screens/setting_panel.h"
#include "shared/girl.h"
#include "shared/key_listener.h"
#include "shared/layout.h"
#include "shared/navigation.h"
#include "shared/screen_scene.h"
#include "shared/shared_state.h"
#include "shared/sounds.h"

namespace {
// Builds the spa screen, then keeps the girl blinking and answers the back key. Her pictures come
// from a table that ties each file and place to the member that will hold the sprite. The girl
// must be built before the blemishes and masks, which are added to her layer and use her eyes as
// reference points. The emitters are created stopped, ready for the tools, and the key listener is
// registered last. Leaving goes through the scene table, so this code doesn't know which screen
// follows.
constexpr int kPanelZ = 100;
constexpr int kStepStarsZ = 500;
constexpr const char* kBlinkKey = "blinkCheck";

// The girl's pictures on characterLayer; all but the body are anchored at their centre.
struct GirlPicture {
    // A pointer to member lets one loop fill seven different fields of the screen.
    engine::Sprite* Spa::*field;
    const char* file;
    float x, y;
    // Rows that give no z stay at 0, which puts the eye white and eyeballs behind the body at 2;
    // the towel at 3 and the lashes at 4 lie in front of it.
    int z = 0;
    bool visible = true;
};
// The open lashes and the closed eye share one place and z because a blink swaps their visibility;
// the closed eye therefore starts hidden.
constexpr GirlPicture kGirl[] = {
    {.field = &Spa::body, .file = "Half_Char_Body.png", .x = 384, .y = 0, .z = 2},
    {.field = &Spa::eyeWhite,
     .file = "Half_Char_Eye-White-Part.png",
     .x = 385.996307f,
     .y = 550.936035f},
    {.field = &Spa::eyeBallLeft,
     .file = "Half_Char_Eye_Ball.png",
     .x = 305.12912f,
     .y = 553.931152f},
    {.field = &Spa::eyeBallRight,
     .file = "Half_Char_Eye_Ball.png",
     .x = 474.850372f,
     .y = 552.9328f},
    {.field = &Spa::eyeLash,
     .file = "Half_Char_Default_Eye-Lash.png",
     .x = 387.993011f,
     .y = 551.934387f,
     .z = 4},
    {.field = &Spa::closedEye,
     .file = "Half_Char_Closed_Eye.png",
     .x = 387.993011f,
     .y = 551.934387f,
     .z = 4,
     .visible = false},
    {.field = &Spa::headTowel,
     .file = "Half_Char_Towel.png",
     .x = 386.99469f,
     .y = 665.747437f,
     .z = 3},
};

// An emitter made, scaled, placed, added to the screen and stopped until a tool starts it.
engine::ParticleSystem* addStoppedEmitter(Spa* screen, const char* file, float scale,
                                          engine::Vec2 position, int z) {
    auto made = engine::ParticleSystem::create(file);
    // A blank emitter keeps the tools working should the engine give none.
    if (!made) made = std::make_unique<engine::ParticleSystem>(engine::ParticleDescription{});
    made->setScale(scale);
    made->setPosition(position);
    // The screen takes ownership here; the pointer handed back is only a reference for the caller
    // to keep.
    engine::ParticleSystem* emitter = screen->addChild(std::move(made), z);
    emitter->stopSystem();
    return emitter;
}
}  // namespace

std::unique_ptr<Spa> Spa::create() { return engine::createInitialized<Spa>(); }

std::unique_ptr<engine::Scene> Spa::createScene() { return sceneWith(create(), ScreenId::Spa); }

bool Spa::init() {
    if (!engine::Layer::init()) return false;
    const ScaleFactors f = ScaleFactors::current();
    setTouchEnabled(true);

    // Steps count from 1, so 0 means that none is selected.
    selectedStep = 0;
    isLeftSide = true;  // the panel reads the side when it is built
    addChild(SettingPanel::create(), kPanelZ);

    background = addChild(engine::Sprite::create("SpaV_I-Pad-BG.png"));
    background->setPosition(f.at(384, 512));
    background->setScale(f.sx, f.sy);

    levelComplete = false;

    CreateCharacter();
    CreateBottomPanels();
    CreateCharacterDirt();
    CreateCharacterMask();

    showerSpray = addStoppedEmitter(this, "shower_particle.plist", f.sm, kParkingSpot, 0);
    steam = addStoppedEmitter(this, "steam.plist", f.sm * 0.8f, kParkingSpot, 0);
    // The finish stars get their place at once, the middle of the 768 x 1024 design space; the
    // other four emitters wait at the parking spot.
    finishStars = addStoppedEmitter(this, "star.plist", f.sm, f.at(384, 512), 0);
    // At z 500 the step stars draw above the settings panel at 100.
    stepStars =
        addStoppedEmitter(this, "color_star_particle.plist", f.sm, kParkingSpot, kStepStarsZ);
    shineStars = addStoppedEmitter(this, "multicolor_shine_star.plist", f.sm, kParkingSpot, 0);

    preloadRewardSounds();
    preloadEffect("shower.mp3");
    preloadEffect(kClickSound);
    // The handler captures this, which holds because the listener is bound to the screen's life.
    registerKeyListener(this, [this](int keyCode) { onKeyReleased(keyCode); });
    return true;
}

void Spa::CreateCharacter() {
    const ScaleFactors f = ScaleFactors::current();
    characterLayer = addChild(engine::Layer::create());

    for (const GirlPicture& picture : kGirl) {
        engine::Sprite* sprite =
            characterLayer->addChild(engine::Sprite::create(picture.file), picture.z);
        sprite->setScale(f.sx, f.sy);
        sprite->setPosition(f.at(picture.x, picture.y));
        sprite->setVisible(picture.visible);
        this->*picture.field = sprite;
    }
    // With the anchor at the bottom centre, the body's y of 0 rests its lower edge on the bottom
    // of the window; anchored at its centre, half of it would lie below.
    body->setAnchorPoint({0.5f, 0.0f});

    // Clearing the key first keeps a repeated build from leaving two blink checks running.
    unschedule(kBlinkKey);
    schedule([this](float elapsed) { blinkCheck(elapsed); }, kBlinkKey);

    // The squeeze goes on the layer, not on the pictures, so whatever the later builders add to
    // the layer is squeezed with them.
    fitGirlToDevice(characterLayer);
}

// The lash picture serves as the open eyes; the eye white and eyeballs are not touched by a blink.
// The elapsed time goes unused because the chance is drawn per call.
void Spa::blinkCheck(float /*elapsed*/) { blinkSometimes(eyeLash, closedEye); }

void Spa::onKeyReleased(int keyCode) {
    if (keyCode != engine::kKeyBack) return;
    // Nothing may use the screen after this call, since the table replaces the running scene that
    // holds it.
    leaveBy(Exit::ActivityBack);
}
