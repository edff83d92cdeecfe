// Spa screen: building the screen, the girl, her blink and the back key.
#include "spa/spa.h"

#include <utility>

#include "engine/actions/action.h"
#include "engine/base/random.h"
#include "engine/stage/event_dispatcher.h"
#include "screens/setting_panel.h"
#include "shared/conventions.h"
#include "shared/girl.h"
#include "shared/navigation.h"
#include "shared/shared_state.h"

namespace {
constexpr int kPanelZ = 100;
constexpr int kStepStarsZ = 500;
constexpr const char* kBlinkKey = "blinkCheck";

// The girl's pictures on characterLayer; all but the body are anchored at their centre.
struct GirlPicture {
    engine::Sprite* Spa::*field;
    const char* file;
    float x, y;
    int z;
    bool visible;
};
constexpr GirlPicture kGirl[] = {
    {&Spa::body, "Half_Char_Body.png", 384, 0, 2, true},
    {&Spa::eyeWhite, "Half_Char_Eye-White-Part.png", 385.996307f, 550.936035f, 0, true},
    {&Spa::eyeBallLeft, "Half_Char_Eye_Ball.png", 305.12912f, 553.931152f, 0, true},
    {&Spa::eyeBallRight, "Half_Char_Eye_Ball.png", 474.850372f, 552.9328f, 0, true},
    {&Spa::eyeLash, "Half_Char_Default_Eye-Lash.png", 387.993011f, 551.934387f, 4, true},
    {&Spa::closedEye, "Half_Char_Closed_Eye.png", 387.993011f, 551.934387f, 4, false},
    {&Spa::headTowel, "Half_Char_Towel.png", 386.99469f, 665.747437f, 3, true},
};

// An emitter made, scaled, placed, added to the screen and stopped until a tool starts it.
engine::ParticleSystem* addStoppedEmitter(Spa* screen, const char* file, float scale,
                                          engine::Vec2 position, int z) {
    auto made = engine::ParticleSystem::create(file);
    // A blank emitter keeps the tools working should the engine give none.
    if (!made) made = std::make_unique<engine::ParticleSystem>(engine::ParticleDescription{});
    made->setScale(scale);
    made->setPosition(position);
    engine::ParticleSystem* emitter = screen->addChild(std::move(made), z);
    emitter->stopSystem();
    return emitter;
}
}  // namespace

std::unique_ptr<Spa> Spa::create() { return engine::createInitialized<Spa>(); }

std::unique_ptr<engine::Scene> Spa::createScene() { return sceneWith(create()); }

bool Spa::init() {
    if (!engine::Layer::init()) return false;
    const ScaleFactors f = ScaleFactors::current();
    setTouchEnabled(true);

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
    finishStars = addStoppedEmitter(this, "star.plist", f.sm, f.at(384, 512), 0);
    stepStars =
        addStoppedEmitter(this, "color_star_particle.plist", f.sm, kParkingSpot, kStepStarsZ);
    shineStars = addStoppedEmitter(this, "multicolor_shine_star.plist", f.sm, kParkingSpot, 0);

    preloadRewardSounds();
    preloadEffect("shower.mp3");
    preloadEffect(kClickSound);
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
    body->setAnchorPoint({0.5f, 0.0f});

    unschedule(kBlinkKey);
    schedule([this](float elapsed) { blinkCheck(elapsed); }, kBlinkKey);

    fitGirlToDevice(characterLayer);
}

void Spa::blinkCheck(float /*elapsed*/) { blinkSometimes(eyeLash, closedEye); }

void Spa::onKeyReleased(int keyCode) {
    if (keyCode != engine::kKeyBack) return;
    leaveBy(Exit::ActivityBack);
}
