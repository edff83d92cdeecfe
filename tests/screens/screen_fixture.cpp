// Shared set-up of the screen suites: known picture sizes and the walk to each screen.
#include "tests/screens/screen_fixture.h"

#include <cstdio>

#include "app/scene_table.h"

namespace screens_test {

// Fills the texture cache with one-colour pictures of known sizes, then walks a booted headless
// game to its screens by tapping fixed points and advancing its clock. The host is replaced at
// each start, and the pictures go in before the game boots. Each step relies on the one before:
// the chooser is reached through the title, and an activity is entered only from the chooser. A
// failed ASSERT in these helpers returns from the helper alone, so the calling test runs on.
// Colours are packed with red in the top byte and alpha in the lowest.
void installPicture(const std::string& name, int width, int height, std::uint32_t rgba) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = static_cast<std::uint8_t>(rgba >> 24);
        pixels[i + 1] = static_cast<std::uint8_t>(rgba >> 16);
        pixels[i + 2] = static_cast<std::uint8_t>(rgba >> 8);
        pixels[i + 3] = static_cast<std::uint8_t>(rgba);
    }
    engine::textureCache().add(name, width, height, std::move(pixels));
}

void installMenuPictures() {
    installPicture("MN_BG_Ipad.png", 768, 1024, 0x3060a0ff);
    installPicture("Title.png", 300, 150, 0xf0d040ff);
    installPicture("Play_button.png", 160, 80, 0x40c040ff);
    installPicture("Level_bg.png", 768, 1024, 0x3060a0ff);
    installPicture("Setting_home-button.png", 80, 80, 0xc0c0c0ff);
    char name[64];
    for (int i = 1; i <= 3; ++i) {
        std::snprintf(name, sizeof name, "selection frame_%d.png", i);
        installPicture(name, static_cast<int>(kFrameSide), static_cast<int>(kFrameSide),
                       0x8040c0ff);
    }
    // This red unpacks to 224, 32, 32, which meets the pixel test's check for the toggle: red over
    // 200, green and blue under 60.
    installPicture("Setting_1.png", static_cast<int>(kToggleW), static_cast<int>(kToggleH),
                   0xe02020ff);
    for (int i = 2; i <= 4; ++i) {
        std::snprintf(name, sizeof name, "Setting_%d.png", i);
        installPicture(name, static_cast<int>(kPanelButtonSide), static_cast<int>(kPanelButtonSide),
                       0xe02020ff);
    }
    installPicture("Gate_Veil.png", 8, 8, 0x3a1f4a99);
    installPicture("Gate_Card.png", 600, 880, 0xfff4faff);
    installPicture("Gate_Lock.png", 120, 120, 0x9b6bffff);
    installPicture("Gate_Close.png", 96, 96, 0xff7eb6ff);
    installPicture("Gate_Key.png", 128, 128, 0xffffffff);
    installPicture("Gate_Key_Pressed.png", 128, 128, 0xffc6ddff);
    for (int i = 0; i <= 9; ++i) {
        std::snprintf(name, sizeof name, "Gate_Digit_%d.png", i);
        installPicture(name, 72, 104, 0x6a3fb0ff);
    }
    installPicture("Gate_Times.png", 64, 64, 0x6a3fb0ff);
    installPicture("Gate_Equals.png", 64, 64, 0x6a3fb0ff);
    installPicture("Gate_Slot.png", 88, 116, 0xffffffff);
}

GrownUpGate* standingGate(const headless::HeadlessHost& host) {
    // A gate can be found in the tree without standing, so the flag decides and not mere presence.
    for (GrownUpGate* gate : host.findAll<GrownUpGate>())
        if (gate->isStanding()) return gate;
    return nullptr;
}

void answerGate(headless::HeadlessHost& host) {
    GrownUpGate* gate = standingGate(host);
    ASSERT_NE(gate, nullptr) << "no gate stands";
    // Both digits are copied before the first tap, since taps act on the gate. The list holds
    // exactly two, so a larger kAnswerDigits would leave zeros at the end.
    const int digits[GrownUpGate::kAnswerDigits] = {gate->answerDigit(0), gate->answerDigit(1)};
    for (int digit : digits) host.tapNode(gate->padKey[digit]);
}

void ScreenTest::start(headless::HostOptions options) {
    // Destroys the old host before the new one is built; assignment alone would have both alive
    // for a moment.
    host_.reset();
    host_ = std::make_unique<headless::HeadlessHost>(std::move(options));
    installGameSceneTable();
    installMenuPictures();
}

void ScreenTest::bootToTitle() {
    ASSERT_TRUE(host_->bootGame());
    host_->advance(0.1);
    ASSERT_EQ(screenName(), "MainScreen");
}

void ScreenTest::bootToChooser() {
    bootToTitle();
    host_->tap(180, 250);
    // Covers the play button's 0.4 s delay and the 0.5 s slide.
    host_->advance(1.0);
    ASSERT_EQ(screenName(), "LevelScreen");
}

void ScreenTest::enterActivity(int frame) {
    // Row 0 is a filler so that frames 1 to 3 index directly. The range is not checked, nor is the
    // arrival, which is left to the caller.
    static const float places[4][2] = {
        {0, 0}, {294.147186f, 700.690125f}, {512.788025f, 480.05246f}, {280.170135f, 265.405029f}};
    host_->tap(places[frame][0], places[frame][1]);
    host_->advance(1.0);
}

std::string ScreenTest::screenName() const {
    engine::Node* screen = host_->screen();
    return screen ? screen->typeName() : "";
}

double ScreenTest::lastSceneTime() const {
    double t = -1;
    // Later matches overwrite earlier ones, so the last scene change wins.
    for (const headless::HostEvent& e : host_->events())
        if (e.kind == headless::HostEvent::Kind::Scene) t = e.t;
    return t;
}

}  // namespace screens_test
