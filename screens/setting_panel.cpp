// The settings panel every activity carries: open/close spin, home, more apps and share.
#include "screens/setting_panel.h"

#include <utility>
#include <vector>

#include "engine/actions/action.h"
#include "engine/base/file_utils.h"
#include "engine/base/log.h"
#include "engine/stage/director.h"
#include "screens/grown_up_gate.h"
#include "shared/demo_class.h"
#include "shared/finger_reach.h"
#include "shared/layout.h"
#include "shared/navigation.h"
#include "shared/numbered_name.h"
#include "shared/pulses.h"
#include "shared/shared_state.h"

namespace {
constexpr const char* kSceneChangeKey = "sceneChange";
constexpr float kEdgeMargin = 10.0f;
constexpr float kTopEdge = 914.0f;
constexpr float kButtonGap = 5.0f;
// Button i travels for (i - 1) steps and the toggle spins for buttonCount steps, so with four
// buttons the last one arrives after 0.3 s and the spin ends at 0.4 s.
constexpr float kStepSeconds = 0.1f;
// Over everything the activity holds (its panel at 100, its stars at 500).
constexpr int kGateZ = 1000;
constexpr int kMoreAppsButton = 3;
// A more-apps button with no page behind it (no address set on this host) shows dimmed, in its
// place, so that a child's tap that opens nothing does not look like a broken button.
constexpr int kNothingToOpenOpacity = 110;
}  // namespace

std::unique_ptr<SettingPanel> SettingPanel::create() {
    return engine::createInitialized<SettingPanel>();
}

bool SettingPanel::init() {
    if (!Layer::init()) return false;
    setTouchEnabled(false);
    isOpen = false;
    // Must be set before the buttons are built, because the loops there run up to it. The arrays
    // have five slots with slot 0 unused, so 4 is the highest count that fits.
    buttonCount = 4;
    createSettingPanel();
    return true;
}

void SettingPanel::createSettingPanel() {
    const ScaleFactors f = ScaleFactors::current();
    std::unique_ptr<engine::ImageButton> made[5];
    for (int i = 1; i <= buttonCount; ++i) {
        const std::string name = numberedName("Setting_%d.png", i);
        made[i] = engine::ImageButton::create(
            name, name, [this](engine::ImageButton* sender) { onButtonPressed(sender); });
        made[i]->setScale(f.sm);
        made[i]->setTag(i);
        reachForFinger(made[i].get());
        // Buttons 2 to 4 start disabled to match the closed state; the toggle has to stay enabled
        // or the panel could never open.
        if (i != 1) made[i]->setEnabled(false);
        if (i == kMoreAppsButton && !DemoClass::hasMoreApps()) {
            made[i]->setOpacity(kNothingToOpenOpacity);
        }
        // The index equals the button's tag. These pointers do not own: the menu takes the buttons
        // over below, and the pointers stay valid as long as it keeps them.
        panelButton[i] = made[i].get();
    }
    // Added 4, 3, 2, 1 so that the toggle is drawn on top of the closed stack.
    std::vector<std::unique_ptr<engine::ImageButton>> items;
    for (int i = buttonCount; i >= 1; --i) items.push_back(std::move(made[i]));
    panelMenu = addChild(engine::Menu::create(std::move(items)));

    // The menu's position is the toggle's centre, so half its size is taken off to keep the
    // margin. A toggle 100 by 100 docked left gives x = 50 + 10 = 60 and y = 914 - 50 = 864 in
    // design units, before scaling.
    const engine::Size s1 = panelButton[1]->contentSize();
    const float x =
        isLeftSide ? s1.width / 2 + kEdgeMargin : kDesignSize.width - kEdgeMargin - s1.width / 2;
    panelMenu->setPosition(f.at(x, kTopEdge - s1.height / 2));
}

// Counts whole button widths plus gaps from the toggle: with a width of 100 and sx of 1, button 3
// sits (100 + 5) * 2 = 210 away, to the right when docked left and to the left otherwise. The
// toggle's own width is used for every step.
engine::Vec2 SettingPanel::openPosition(int i) const {
    const engine::Vec2 origin = panelButton[1]->position();
    const float step = (panelButton[1]->contentSize().width + kButtonGap) *
                       static_cast<float>(i - 1) * ScaleFactors::current().sx;
    return {isLeftSide ? origin.x + step : origin.x - step, origin.y};
}

void SettingPanel::enablePanel(bool enable) {
    for (int i = 2; i <= buttonCount; ++i) panelButton[i]->setEnabled(enable);
}

void SettingPanel::onButtonPressed(engine::ImageButton* button) {
    // While the toggle spins every press is dropped. The spin outlasts the longest slide, so an
    // opening and a closing move never run on the same button together.
    if (!button || panelButton[1]->numberOfRunningActions() > 0) return;
    // The tap pulse returns to the scale it finds at its start, so starting one during another
    // would leave the button enlarged. The toggle gets neither click nor pulse.
    if (button->numberOfRunningActions() == 0 && button->tag() != 1) buttonClickAction(button);
    switch (button->tag()) {
        case 1:
            if (isOpen) {
                closePanel();
            } else {
                openPanel();
            }
            break;
        case 2:
            // Disabling the whole menu stops any further press during the 0.4 s wait, which lets
            // the tap pulse finish.
            panelMenu->setEnabled(false);
            nextScreen = 1;
            getReadyToLeaveBy(Exit::PanelHome);
            scheduleOnce([this](float elapsed) { changeToNextScreen(elapsed); }, 0.4f,
                         kSceneChangeKey);
            break;
        case kMoreAppsButton:
            // With no page to show nothing leaves the game, so the dimmed button asks no gate:
            // a grown-up who solved one would be shown nothing.
            if (DemoClass::hasMoreApps()) {
                // Captures nothing, so this request does not depend on the panel.
                openGate([] { DemoClass::Show_MoreApps(); });
            } else {
                DemoClass::Show_MoreApps();
            }
            break;
        case 4:
            openGate([this] { share(); });
            break;
        default:
            break;
    }
}

void SettingPanel::openGate(std::function<void()> onPassed) {
    // One gate at a time: a repeated press neither stacks a second gate nor replaces the waiting
    // callback.
    if (gate()) return;
    auto made = GrownUpGate::create(std::move(onPassed));
    if (!made) return;
    // The gate goes to the panel's parent so that its z order counts against the activity's other
    // children. gate() searches the same node, so the two choices must stay alike.
    engine::Node* over = parent() ? parent() : this;
    over->addChild(std::move(made), kGateZ);
}

GrownUpGate* SettingPanel::gate() const {
    const engine::Node* over = parent() ? parent() : this;
    for (engine::Node* child : over->children()) {
        // A gate that is still a child but no longer standing is passed over, so it does not block
        // a new one.
        if (auto* standing = dynamic_cast<GrownUpGate*>(child); standing && standing->isStanding())
            return standing;
    }
    return nullptr;
}

void SettingPanel::openPanel() {
    for (int i = 2; i <= buttonCount; ++i) {
        // Distance and time both grow with i - 1, so all the buttons slide at the same speed and
        // fan out evenly.
        panelButton[i]->runAction(
            engine::moveTo(kStepSeconds * static_cast<float>(i - 1), openPosition(i)));
    }
    // A full turn brings the toggle back to its starting angle; closing turns it the other way.
    const float turn = isLeftSide ? 360.0f : -360.0f;
    panelButton[1]->runAction(
        engine::rotateBy(kStepSeconds * static_cast<float>(buttonCount), turn));
    // Enabled at once, yet onButtonPressed still refuses presses until the spin is over.
    enablePanel(true);
    isOpen = true;
}

void SettingPanel::closePanel() {
    // The toggle does not move, so its position is where the other buttons stack again.
    const engine::Vec2 home = panelButton[1]->position();
    for (int i = buttonCount; i >= 2; --i) {
        panelButton[i]->runAction(engine::moveTo(kStepSeconds * static_cast<float>(i - 1), home));
    }
    const float turn = isLeftSide ? -360.0f : 360.0f;
    panelButton[1]->runAction(
        engine::rotateBy(kStepSeconds * static_cast<float>(buttonCount), turn));
    isOpen = false;
    enablePanel(false);
}

void SettingPanel::changeToNextScreen(float /*elapsed*/) {
    if (nextScreen == 1) leaveBy(Exit::PanelHome);
}

void SettingPanel::share() {
    // Hidden first so that the panel is not in the picture; onCaptured shows it again on success
    // and on failure.
    setVisible(false);
    const std::string path = engine::fileUtils().writablePath() + kSharePicture;
    engine::Director* director = engine::Director::current();
    if (!director) {
        // With no director no capture can report back, so the failure is reported here, otherwise
        // the panel would stay hidden.
        onCaptured(false, path);
        return;
    }
    // A weak reference, because a shared one held by the callback would keep the flag alive after
    // the panel. The callback must test it before using this.
    std::weak_ptr<bool> alive = alive_;
    director->captureScreen(
        [this, alive](bool succeeded, const std::string& file) {
            if (alive.expired()) {
                // The activity was left before the picture was taken; only the host hears of it.
                if (succeeded)
                    DemoClass::share();
                else
                    engine::logWarning("Capture screen failed.");
                return;
            }
            onCaptured(succeeded, file);
        },
        path);
}

void SettingPanel::onCaptured(bool succeeded, const std::string& /*path*/) {
    setVisible(true);
    if (succeeded) {
        // The host call builds the path itself from the writable folder and kSharePicture, the
        // same parts share() used, so the reported path is not needed.
        DemoClass::share();
    } else {
        engine::logWarning("Capture screen failed.");
    }
}
