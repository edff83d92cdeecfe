// The grown-ups' gate before more apps and share, on a stand-in activity with a touch layer, a
// button of its own under the gate and a picture that keeps moving: a child's taps, holds and
// mashing pass nothing, a wrong answer closes it, a grown-up's answer reaches the host in the
// usual order, and the activity takes no touch while the gate stands and every touch once it goes.
#include "screens/grown_up_gate.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/action.h"
#include "engine/base/random.h"
#include "engine/node/sprite.h"
#include "engine/stage/layer.h"
#include "engine/stage/scene.h"
#include "engine/ui/menu.h"
#include "screen_fixture.h"
#include "screens/setting_panel.h"
#include "shared/shared_state.h"

namespace screens_test {
namespace {

// An activity that counts the touches its own handlers get.
class CountingActivity : public engine::Layer {
  public:
    bool init() override {
        if (!Layer::init()) return false;
        setTouchEnabled(true);
        return true;
    }
    // Beginnings and ends share one counter, so a tap on free ground adds 2, while a touch that
    // the gate or a menu takes adds nothing.
    void onTouchesBegan(const engine::Touches&) override { ++touches; }
    void onTouchesEnded(const engine::Touches&) override { ++touches; }
    int touches = 0;
};

constexpr engine::Vec2 kActivityButtonAt{130, 400};  // under the gate's card, beside its pad

class GrownUpGateTest : public ScreenTest {
  protected:
    // Builds the scene with the panel already open and at rest. The raw pointers stay usable after
    // the move because the nodes remain in the scene's tree; the fixture owns none of them.
    void SetUp() override {
        ScreenTest::SetUp();
        isLeftSide = true;
        auto scene = engine::Scene::create();
        activity_ = scene->addChild(engine::createInitialized<CountingActivity>());
        auto button = engine::ImageButton::create("Setting_2.png", "Setting_2.png",
                                                  [this](engine::ImageButton*) { ++pressed_; });
        button->setPosition(kActivityButtonAt);
        activity_->addChild(engine::Menu::create())->addItem(std::move(button));
        mover_ = activity_->addChild(engine::Sprite::create("Setting_3.png"));
        mover_->runAction(engine::rotateBy(100, 3600));
        panel_ = activity_->addChild(SettingPanel::create(), 100);
        host().runScene(std::move(scene));
        host().advance(0.05);
        // Button 1 opens the panel, and half a second lets it settle before a test presses 3 or 4.
        // Events and touches are then cleared, so each test counts from nothing.
        press(1);
        host().advance(0.5);
        host().clearEvents();
        activity_->touches = 0;
    }
    // The tap goes to the button's place on the screen, not to the button itself, so whatever
    // stands above it there, such as the gate's veil, gets the touch.
    void press(int i) { host().tapNode(panel_->panelButton[i]); }
    // Presses more apps (3) or share (4) and returns the gate it put up.
    GrownUpGate* ask(int button) {
        // The result is null when no gate came up, so callers check it before use. It is good only
        // while the gate stands: after a tap that may close it, ask standingGate again.
        press(button);
        return standingGate(host());
    }
    bool reachedTheHost() {
        // A share shows itself here by the failed capture, since a run without pixels has no
        // picture to hand on; looking for shareImage alone would miss a share that slipped past
        // the gate.
        return host().hostCallCount("Show_MoreApps") + host().hostCallCount("shareImage") > 0 ||
               host().hasLog("Capture screen failed.");
    }
    // The game's log lines, the effects it played and the host methods it called since the last
    // clearEvents, in order.
    std::vector<std::string> story() const {
        std::vector<std::string> out;
        for (const headless::HostEvent& e : host_->events()) {
            using Kind = headless::HostEvent::Kind;
            if (e.kind == Kind::Log && e.log.tag.empty()) out.push_back("log " + e.log.text);
            if (e.kind == Kind::Sound && e.audio.kind == engine::AudioEvent::Kind::EffectPlay)
                out.push_back("sound " + e.audio.file);
            if (e.kind == Kind::Host && e.host.found) out.push_back("host " + e.host.methodName);
        }
        return out;
    }

    CountingActivity* activity_ = nullptr;
    engine::Sprite* mover_ = nullptr;
    SettingPanel* panel_ = nullptr;
    int pressed_ = 0;
};

TEST_F(GrownUpGateTest, MoreAppsAndShareClickPulseAndAskAMultiplicationInNumerals) {
    for (int button : {3, 4}) {
        GrownUpGate* gate = ask(button);
        ASSERT_NE(gate, nullptr) << "button " << button;
        EXPECT_FALSE(reachedTheHost());
        EXPECT_TRUE(panel_->isVisible()) << "no capture before the gate is passed";
        EXPECT_EQ(host().countEffect("Button_Click.mp3"), 1);
        host().advance(0.2);
        EXPECT_NEAR(panel_->panelButton[button]->scale(), 1.1f, 0.02f) << "the tap pulse runs";
        EXPECT_GE(gate->first, 3);
        EXPECT_LE(gate->first, 9);
        EXPECT_GE(gate->second, 3);
        EXPECT_LE(gate->second, 9);
        // 3 x 3 = 9 is the one product in the range with a single digit, so it must not be asked.
        // The rest run from 12 to 81, so two typed digits settle every task: 7 x 8 = 56 gives
        // digit 0 as 5 and digit 1 as 6.
        EXPECT_GE(gate->answer(), 10);
        EXPECT_EQ(gate->answerDigit(0) * 10 + gate->answerDigit(1), gate->answer());
        EXPECT_TRUE(host().hasLog("Grown-ups' gate asks " + std::to_string(gate->first) + " x " +
                                  std::to_string(gate->second)));
        // The task is drawn with the numeral pictures; no text anywhere.
        EXPECT_FALSE(
            host().findByFile("Gate_Digit_" + std::to_string(gate->first) + ".png").empty());
        EXPECT_EQ(host().findByFile("Gate_Times.png").size(), 1u);
        // Every key lies inside the design frame and is at least 128 units square.
        for (const engine::ImageButton* key : gate->padKey) {
            const engine::Rect box = headless::HeadlessHost::worldBox(key);
            EXPECT_GE(box.size.width, 128);
            EXPECT_GE(box.size.height, 128);
            EXPECT_TRUE(engine::Rect(0, 0, 768, 1024).containsPoint(box.origin));
            EXPECT_TRUE(engine::Rect(0, 0, 768, 1024).containsPoint({box.maxX(), box.maxY()}));
        }
        // Its veil carries on over the bands a screen of another shape shows around the frame.
        const engine::Surround& surround = host().director().runningScene()->surround();
        EXPECT_EQ(surround.veil(), "Gate_Veil.png");
        host().tapNode(gate->closeButton);
        EXPECT_EQ(standingGate(host()), nullptr);
        EXPECT_TRUE(host().hasLog("Grown-ups' gate closed"));
        EXPECT_EQ(surround.veil(), "") << "leaving lifts the veil";
        host().advance(0.5);
        host().clearEvents();
    }
}

TEST_F(GrownUpGateTest, TheTaskComesFromTheSeed) {
    // Returns up to four tasks, each packed as two digits, so 7 x 8 becomes 78 and stays distinct
    // from 8 x 7 as 87. Seeding comes right before the first question, so that nothing drawn
    // earlier shifts the sequence.
    auto tasks = [this](std::uint64_t seed) {
        engine::seedRandom(seed);
        std::vector<int> asked;
        for (int i = 0; i < 4; ++i) {
            GrownUpGate* gate = ask(3);
            // Without a gate the list is cut short; if none ever came, all three lists would be
            // empty and the check that seeds 7 and 8 differ would fail.
            if (!gate) return asked;
            asked.push_back(gate->first * 10 + gate->second);
            host().tapNode(gate->closeButton);
            host().advance(0.5);
        }
        return asked;
    };
    const std::vector<int> first = tasks(7);
    EXPECT_EQ(tasks(7), first);
    EXPECT_NE(tasks(8), first);
}

// What a child does to the gate; each starts on a fresh gate and stops once the gate has gone
// (later taps would reach the activity, as they should).
struct ChildCase {
    // Doubles as the test's name suffix, so it has to be unique in the list and made of letters,
    // digits and underscores.
    const char* what;
    std::function<void(headless::HeadlessHost&, GrownUpGate&)> act;
    bool closes;  // the gate is gone afterwards
};

engine::Vec2 centre(const engine::Node* node) { return headless::HeadlessHost::worldCentre(node); }

void hold(headless::HeadlessHost& host, engine::Vec2 at, double seconds) {
    host.touchDown(at.x, at.y);
    host.advance(seconds);
    host.touchUp(at.x, at.y);
}

// One above the right digit, with 9 wrapping to 0, so the result is a key on the pad that differs
// from the right one: for 56, digit 0 gives 6 and digit 1 gives 7.
int wrongDigit(const GrownUpGate& gate, int n) { return (gate.answerDigit(n) + 1) % 10; }

class ChildTest : public GrownUpGateTest, public ::testing::WithParamInterface<ChildCase> {};

TEST_P(ChildTest, PassesNothing) {
    const ChildCase& c = GetParam();
    for (int button : {3, 4}) {
        GrownUpGate* gate = ask(button);
        ASSERT_NE(gate, nullptr);
        c.act(host(), *gate);
        host().advance(0.5);
        EXPECT_FALSE(reachedTheHost()) << c.what;
        EXPECT_FALSE(host().hasLog("Grown-ups' gate passed")) << c.what;
        EXPECT_EQ(standingGate(host()) == nullptr, c.closes) << c.what;
        EXPECT_EQ(host().hasLog("Grown-ups' gate closed"), c.closes) << c.what;
        EXPECT_EQ(activity_->touches, 0) << c.what << ": the activity took a touch";
        EXPECT_EQ(pressed_, 0) << c.what << ": the activity's button took a touch";
        // The gate is looked up again because the act may have closed it and left the first
        // pointer stale. One still standing is closed here, as it would cover the button the next
        // round presses.
        if (GrownUpGate* still = standingGate(host())) host().tapNode(still->closeButton);
        host().advance(0.5);
        host().clearEvents();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tries, ChildTest,
    ::testing::Values(
        ChildCase{"AWrongFirstDigit",
                  [](auto& host, auto& gate) { host.tapNode(gate.padKey[wrongDigit(gate, 0)]); },
                  true},
        ChildCase{"ARightDigitThenAWrongOne",
                  [](auto& host, auto& gate) {
                      host.tapNode(gate.padKey[gate.answerDigit(0)]);
                      host.tapNode(gate.padKey[wrongDigit(gate, 1)]);
                  },
                  true},
        ChildCase{"HoldingTheFirstDigitTypesItOnce",
                  [](auto& host, auto& gate) {
                      // A key that repeated while held would type the digit a second time, which
                      // is wrong for every task, and so close the gate.
                      hold(host, centre(gate.padKey[gate.answerDigit(0)]), 4.0);
                      EXPECT_EQ(gate.entered, 1);
                  },
                  false},
        ChildCase{"HoldingTheVeil",
                  [](auto& host, auto&) {
                      // This touch is on the veil, outside the card, and closes the gate. The
                      // activity's count must still be 0 afterwards, so the end of the same touch
                      // must not fall through to it.
                      hold(host, {60, 60}, 4.0);
                  },
                  true},
        ChildCase{"ATapOnTheCardBetweenTheKeys",
                  [](auto& host, auto& gate) {
                      const engine::Vec2 a = centre(gate.padKey[1]), b = centre(gate.padKey[2]);
                      host.tap((a.x + b.x) / 2, a.y);
                      EXPECT_EQ(gate.entered, 0);
                  },
                  false},
        ChildCase{"ATapOnTheActivitysButtonUnderTheGate",
                  [](auto& host, auto&) { host.tap(kActivityButtonAt.x, kActivityButtonAt.y); },
                  false},
        ChildCase{"ADragAcrossThePad",
                  [](auto& host, auto& gate) {
                      const engine::Vec2 a = centre(gate.padKey[1]), b = centre(gate.padKey[9]);
                      host.drag(a.x, a.y, b.x, b.y, 10);
                  },
                  false},
        ChildCase{"AllTenKeysAtOnceLetGoInTurn",
                  [](auto& host, auto& gate) {
                      engine::Vec2 keys[10];
                      for (int d = 0; d <= 9; ++d) {
                          // The centres are kept because the gate may be gone after the first
                          // release, and its keys with it. Key 0 is first down and first up, and
                          // no answer from 12 to 81 starts with 0, so the gate closes.
                          keys[d] = centre(gate.padKey[d]);
                          host.touchDown(keys[d].x, keys[d].y, d);
                      }
                      for (int d = 0; d <= 9; ++d) host.touchUp(keys[d].x, keys[d].y, d);
                  },
                  true},
        ChildCase{"MashingOneKey",
                  [](auto& host, auto& gate) {
                      // No answer has two equal digits, since 22, 33 and the like need a factor of
                      // 11 and the factors stop at 9. The second tap on the right first digit is
                      // therefore wrong: a task of 56 gets 5, then 5.
                      const engine::Vec2 key = centre(gate.padKey[gate.answerDigit(0)]);
                      for (int i = 0; i < 20 && standingGate(host); ++i) host.tap(key.x, key.y);
                  },
                  true},
        ChildCase{"FortyRandomTapsOverTheScreen",
                  [](auto& host, auto&) {
                      engine::Random taps(11);
                      for (int i = 0; i < 40 && standingGate(host); ++i)
                          host.tap(taps.nextReal(0, 768), taps.nextReal(0, 1024));
                  },
                  true}),
    [](const auto& test) { return std::string(test.param.what); });

TEST_F(GrownUpGateTest, AGrownUpReachesMoreAppsInTheUsualOrder) {
    ASSERT_NE(ask(3), nullptr);
    answerGate(host());
    EXPECT_EQ(standingGate(host()), nullptr);
    const std::vector<std::string> seen = story();
    // The five are the panel's click, two key clicks, the pass and the call; stopping here on a
    // shorter list keeps end() - 4 from running off its front.
    ASSERT_GE(seen.size(), 5u);
    EXPECT_EQ(seen.front(), "sound Button_Click.mp3") << "the panel's click comes first";
    EXPECT_EQ(std::vector<std::string>(seen.end() - 4, seen.end()),
              (std::vector<std::string>{"sound Button_Click.mp3", "sound Button_Click.mp3",
                                        "log Grown-ups' gate passed", "host Show_MoreApps"}));
    EXPECT_EQ(host().hostCallCount("Show_MoreApps"), 1);

    // Within the first pulse, more apps again: a second gate, no second click, a second call.
    const int clicks = host().countEffect("Button_Click.mp3");
    ASSERT_NE(ask(3), nullptr);
    // The count was taken after the first answer and is compared before the second one, because
    // the gate's own keys play the same effect.
    EXPECT_EQ(host().countEffect("Button_Click.mp3"), clicks);
    answerGate(host());
    EXPECT_EQ(host().hostCallCount("Show_MoreApps"), 2);
}

TEST_F(GrownUpGateTest, AGrownUpReachesShareWhichHidesThePanelAndCaptures) {
    ASSERT_NE(ask(4), nullptr);
    answerGate(host());
    EXPECT_FALSE(panel_->isVisible()) << "hidden for the screenshot";
    host().advance(0.1);  // without pixels the capture fails, after the next frame
    const std::vector<std::string> seen = story();
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(
        std::vector<std::string>(seen.end() - 2, seen.end()),
        (std::vector<std::string>{"log Grown-ups' gate passed", "log Capture screen failed."}));
    // A failed capture must bring the panel back, still open, or the player would be left without
    // its buttons.
    EXPECT_TRUE(panel_->isVisible());
    EXPECT_TRUE(panel_->isOpen);
}

TEST_F(GrownUpGateTest, TheActivityMovesUnderTheGateAndTakesTouchesOnceItGoes) {
    GrownUpGate* gate = ask(3);
    ASSERT_NE(gate, nullptr);
    const float turned = mover_->rotation();
    host().tap(kActivityButtonAt.x, kActivityButtonAt.y);
    host().advance(1.0);
    EXPECT_NE(mover_->rotation(), turned) << "the activity goes on moving";
    EXPECT_NE(standingGate(host()), nullptr) << "the tap met the card";
    // The toggle lies outside the card, so the tap lands on the veil and closes the gate, but the
    // panel must not fold up with the same touch.
    host().tapNode(panel_->panelButton[1]);  // the toggle, under the veil
    EXPECT_EQ(standingGate(host()), nullptr) << "the tap on the toggle met the veil";
    EXPECT_TRUE(panel_->isOpen);
    EXPECT_EQ(activity_->touches, 0);
    EXPECT_EQ(pressed_, 0);

    // Gone: the panel is as it was and the activity takes its touches again.
    for (int i = 2; i <= 4; ++i) EXPECT_TRUE(panel_->panelButton[i]->isEnabled());
    // The button takes the first tap, so only the second one reaches the layer: one press, and 2
    // touches from one beginning and one end.
    host().tap(kActivityButtonAt.x, kActivityButtonAt.y);
    host().tap(60, 60);
    EXPECT_EQ(pressed_, 1);
    EXPECT_EQ(activity_->touches, 2);
    press(1);
    EXPECT_FALSE(panel_->isOpen);
}

}  // namespace
}  // namespace screens_test
