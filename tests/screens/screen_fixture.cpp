// Shared set-up of the screen suites: known picture sizes and the walk to each screen.
#include "tests/screens/screen_fixture.h"

#include <cstdio>

#include "app/scene_table.h"

namespace screens_test {

// Gives the screen tests a headless game with menu pictures of known size, then walks it to the
// wanted screen. A test's start() builds the host and fills the texture cache, and the boot
// helpers follow in order: title, chooser, activity. Each tap relies on the screen the step before
// left showing, so enterActivity() is only meaningful on the chooser. Colours are packed as
// 0xRRGGBBAA.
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
    // The pixel tests look for this red: 0xe0 is 224, above their limit of 200, and 0x20 is 32,
    // below 60.
    installPicture("Setting_1.png", static_cast<int>(kToggleW), static_cast<int>(kToggleH),
                   0xe02020ff);
    for (int i = 2; i <= 4; ++i) {
        std::snprintf(name, sizeof name, "Setting_%d.png", i);
        installPicture(name, static_cast<int>(kPanelButtonSide), static_cast<int>(kPanelButtonSide),
                       0xe02020ff);
    }
}

void ScreenTest::start(headless::HostOptions options) {
    // Destroys the old host before the next is constructed; assignment alone would build the new
    // one while the old still lived.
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
    // Covers the button's 0.4 s wait, its release frame and the 0.5 s slide, about 0.92 s
    // together.
    host_->advance(1.0);
    ASSERT_EQ(screenName(), "LevelScreen");
}

void ScreenTest::enterActivity(int frame) {
    // Row 0 is filler so that frames 1 to 3 index directly; other values of frame are out of
    // range.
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
    for (const headless::HostEvent& e : host_->events())
        if (e.kind == headless::HostEvent::Kind::Scene) t = e.t;
    return t;
}

}  // namespace screens_test
