// The activity chooser: the hub between the title screen and the three activities.
#include "screens/level_screen.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/stage/event_dispatcher.h"
#include "shared/demo_class.h"
#include "shared/key_listener.h"
#include "shared/layout.h"
#include "shared/navigation.h"
#include "shared/numbered_name.h"
#include "shared/pulses.h"
#include "shared/screen_scene.h"
#include "shared/sounds.h"
#include "shared/touch_log.h"

namespace {
// Taps on a frame and on the home button schedule under this one key, so the back key can cancel
// whichever is waiting.
constexpr const char* kSceneChangeKey = "sceneChange";
constexpr int kFrameCount = 3;
constexpr int kHomeMenuZ = 50;
// Where each frame settles; index 0 is not used.
const engine::Vec2 kFramePlaces[kFrameCount + 1] = {
    {}, {294.147186f, 700.690125f}, {512.788025f, 480.05246f}, {280.170135f, 265.405029f}};
// What choosing each frame records; index 0 is not used.
constexpr ChooserChoice kFrameChoices[kFrameCount + 1] = {
    ChooserChoice::None, ChooserChoice::Spa, ChooserChoice::MakeUp, ChooserChoice::DressUp};
// The way out a recorded choice leaves by.
std::optional<Exit> exitTo(ChooserChoice choice) {
    // None maps to no exit, which makes changeToNextScreen do nothing; the chosen frames and the
    // title each have their own exit.
    switch (choice) {
        case ChooserChoice::None:
            return std::nullopt;
        case ChooserChoice::Title:
            return Exit::ChooserHome;
        case ChooserChoice::Spa:
            return Exit::ChooserFrame1;
        case ChooserChoice::MakeUp:
            return Exit::ChooserFrame2;
        case ChooserChoice::DressUp:
            return Exit::ChooserFrame3;
    }
    return std::nullopt;
}
}  // namespace

std::unique_ptr<LevelScreen> LevelScreen::create() {
    return engine::createInitialized<LevelScreen>();
}

std::unique_ptr<engine::Scene> LevelScreen::createScene() {
    return sceneWith(create(), ScreenId::Chooser);
}

bool LevelScreen::init() {
    if (!Layer::init()) return false;
    const ScaleFactors f = ScaleFactors::current();

    DemoClass::Show_Admob_Intertitial();
    setTouchEnabled(true);

    background = addChild(engine::Sprite::create("Level_bg.png"));
    background->setPosition(f.at(384, 512));
    // The background stretches by separate x and y factors, while the frames take the single
    // factor sm and so keep their proportions.
    background->setScale(f.sx, f.sy);

    auto button =
        engine::ImageButton::create("Setting_home-button.png", "Setting_home-button.png",
                                    [this](engine::ImageButton* sender) { onHomePressed(sender); });
    button->setScale(f.sx);
    button->setTag(3);
    // The raw pointer is taken before the button moves into the list; ownership passes on to the
    // menu, and later handlers use this pointer.
    homeButton = button.get();
    std::vector<std::unique_ptr<engine::ImageButton>> items;
    items.push_back(std::move(button));
    homeMenu = addChild(engine::Menu::create(std::move(items)), kHomeMenuZ);
    homeMenu->setPosition(f.at(60, 60));

    // Added 3, 2, 1 so that where frames overlap the lower number is drawn on top.
    for (int i = kFrameCount; i >= 1; --i) {
        selectionFrame[i] =
            addChild(engine::Sprite::create(numberedName("selection frame_%d.png", i)));
        selectionFrame[i]->setPosition(f.at(384, 512));
        selectionFrame[i]->setScale(f.sm);
    }
    for (int i = 1; i <= kFrameCount; ++i) {
        selectionFrame[i]->setPosition(f.at(kFramePlaces[i].x, kFramePlaces[i].y));
    }

    preloadEffect(kClickSound);
    registerKeyListener(this, [this](int keyCode) { onKeyReleased(keyCode); });
    return true;
}

void LevelScreen::onTouchesBegan(const engine::Touches& touches) {
    if (touches.empty()) return;
    // Only the first touch of the event counts. It is brought into the layer's own space because
    // the frames' bounding boxes are measured there.
    const engine::Vec2 location = convertToNodeSpace(touches.front().location);
    // Tested from 1 upwards, the reverse of the order they were added, so where frames overlap the
    // tap goes to the one drawn on top.
    for (int i = 1; i <= kFrameCount; ++i) {
        if (!selectionFrame[i]->boundingBox().containsPoint(location)) continue;
        runLeavePulse(selectionFrame[i], ScaleFactors::current().sm);
        // From here until the scene changes, neither another frame nor the home button can make a
        // second choice.
        setTouchEnabled(false);
        playEffect(kClickSound);
        homeButton->setEnabled(false);
        nextScreen = kFrameChoices[i];
        // The exit is never empty here, since entries 1 to 3 of kFrameChoices all name a real
        // choice: frame 2 gives MakeUp, which gives ChooserFrame2.
        getReadyToLeaveBy(*exitTo(nextScreen));
        scheduleOnce([this](float elapsed) { changeToNextScreen(elapsed); }, 0.4f, kSceneChangeKey);
        return;
    }
}

void LevelScreen::onTouchesEnded(const engine::Touches& touches) { logTouchEnd(touches); }

void LevelScreen::onHomePressed(engine::ImageButton* /*sender*/) {
    setTouchEnabled(false);
    playEffect(kClickSound);
    homeButton->setEnabled(false);
    nextScreen = ChooserChoice::Title;
    getReadyToLeaveBy(Exit::ChooserHome);
    // The pulse gets sx, the scale init gave this button; the frames pulse from sm for the same
    // reason.
    runLeavePulse(homeButton, ScaleFactors::current().sx);
    scheduleOnce([this](float elapsed) { changeToNextScreen(elapsed); }, 0.4f, kSceneChangeKey);
}

// Runs when the 0.4 s delay ends and reads nextScreen then, not when it was scheduled, so the
// choice must stay recorded until that moment.
void LevelScreen::changeToNextScreen(float /*elapsed*/) {
    if (const std::optional<Exit> exit = exitTo(nextScreen)) leaveBy(*exit);
}

void LevelScreen::onKeyReleased(int keyCode) {
    if (keyCode != engine::kKeyBack) return;
    homeButton->setEnabled(false);
    // The back key wins over a choice still waiting on its 0.4 s delay: one scene change only.
    unschedule(kSceneChangeKey);
    // With the choice cleared, changeToNextScreen would find no exit even if it were called; the
    // back key itself leaves at once, without pulse or delay.
    nextScreen = ChooserChoice::None;
    leaveBy(Exit::ChooserBack);
}
