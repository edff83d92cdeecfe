// The title screen: the first scene of every launch and the way out of the app (back key).
#include "screens/main_screen.h"

#include <utility>
#include <vector>

#include "engine/actions/action.h"
#include "engine/stage/director.h"
#include "engine/stage/event_dispatcher.h"
#include "shared/key_listener.h"
#include "shared/layout.h"
#include "shared/navigation.h"
#include "shared/pulses.h"
#include "shared/screen_scene.h"
#include "shared/sounds.h"
#include "shared/touch_log.h"

namespace {
// The two keys name the screen's delayed calls separately, so the back key can cancel a pending
// scene change by name without touching the title's timer.
constexpr const char* kPlayTitleKey = "playTitle";
constexpr const char* kSceneChangeKey = "sceneChange";
}  // namespace

std::unique_ptr<MainScreen> MainScreen::create() { return engine::createInitialized<MainScreen>(); }

std::unique_ptr<engine::Scene> MainScreen::createScene() {
    return sceneWith(create(), ScreenId::Title);
}

bool MainScreen::init() {
    if (!Layer::init()) return false;
    const ScaleFactors f = ScaleFactors::current();

    setTouchEnabled(true);

    background = addChild(engine::Sprite::create("MN_BG_Ipad.png"));
    background->setPosition(f.at(384, 512));
    // Width and height scale separately: on a 1536 by 1024 window sx is 2 and sy is 1, so the
    // picture is placed at (768, 512) and stretched sideways.
    background->setScale(f.sx, f.sy);

    title = addChild(engine::Sprite::create("Title.png"));
    title->setPosition(f.at(235.243942f, 685.714722f));
    title->setScale(f.sx, f.sy);

    auto button =
        engine::ImageButton::create("Play_button.png", "Play_button.png",
                                    [this](engine::ImageButton* sender) { onPlayPressed(sender); });
    button->setScale(f.sx);
    button->setTag(3);
    // The raw pointer has to be taken before the move below, which leaves the local owner empty;
    // the menu then owns the button.
    playButton = button.get();
    std::vector<std::unique_ptr<engine::ImageButton>> items;
    items.push_back(std::move(button));
    playMenu = addChild(engine::Menu::create(std::move(items)));
    playMenu->setPosition(f.at(180, 250));

    // A tap before 0.5 s has already started the animation; a second one begun mid-hop would
    // take that height as its ground and leave the title floating above its place.
    scheduleOnce(
        [this](float elapsed) {
            if (title && title->numberOfRunningActions() == 0) playTitle(elapsed);
        },
        0.5f, kPlayTitleKey);
    preloadEffect(kClickSound);
    registerKeyListener(this, [this](int keyCode) { onKeyReleased(keyCode); });
    return true;
}

// The turns last 0.5 + 1.0 + 0.5 = 2 s, as long as the four hops, and end at angle 0. The jump has
// no net offset, so the title lands where it started, provided no other jump is running.
void MainScreen::playTitle(float /*elapsed*/) {
    if (!title) return;
    title->runAction(
        engine::spawn(engine::sequence(engine::rotateTo(0.5f, -10), engine::rotateTo(1.0f, 10),
                                       engine::rotateTo(0.5f, 0)),
                      engine::sequence(engine::jumpBy(2.0f, engine::Vec2(0, 0), 20, 4))));
}

void MainScreen::onTouchesBegan(const engine::Touches& touches) {
    if (touches.empty() || !title) return;
    // The title's bounding box is in its parent's coordinates, which are this layer's, so the
    // touch is converted before the test. Only the first touch counts.
    const engine::Vec2 location = convertToNodeSpace(touches.front().location);
    if (title->boundingBox().containsPoint(location) && title->numberOfRunningActions() == 0) {
        playTitle(0.1f);
    }
}

void MainScreen::onTouchesEnded(const engine::Touches& touches) { logTouchEnd(touches); }

void MainScreen::onPlayPressed(engine::ImageButton* /*sender*/) {
    // Touches and the button are switched off before the delay starts, so a second press cannot
    // queue another change.
    setTouchEnabled(false);
    playEffect(kClickSound);
    playButton->setEnabled(false);
    nextScreen = 1;
    getReadyToLeaveBy(Exit::TitlePlay);
    runLeavePulse(playButton, ScaleFactors::current().sx);
    // The 0.4 s wait covers the leave pulse, 0.2 s up and 0.2 s back, so the button is at its
    // resting scale sx again when the screen changes.
    scheduleOnce([this](float elapsed) { changeToNextScreen(elapsed); }, 0.4f, kSceneChangeKey);
}

void MainScreen::changeToNextScreen(float /*elapsed*/) {
    // Only a play press sets 1; with the initial 0 this does nothing.
    if (nextScreen == 1) leaveBy(Exit::TitlePlay);
}

void MainScreen::onKeyReleased(int keyCode) {
    if (keyCode != engine::kKeyBack) return;
    // Leaving the app supersedes a chooser change still waiting on its 0.4 s delay.
    unschedule(kSceneChangeKey);
    engine::director().end();
}
