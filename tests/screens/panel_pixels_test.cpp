// The screenshot a share takes past the grown-ups' gate, drawn by the real GLES2 renderer
// offscreen: neither the panel nor the gate shows in it, the panel is back on the screen
// afterwards, and the host is asked to share only then.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/base/file_utils.h"
#include "engine/node/sprite.h"
#include "engine/stage/layer.h"
#include "engine/stage/scene.h"
#include "platform/headless/offscreen_renderer.h"
#include "screen_fixture.h"
#include "screens/setting_panel.h"
#include "shared/shared_state.h"

namespace screens_test {
namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One GL context for the whole process, kept to the end: tearing Mesa down and up again per test
// costs time and leaves driver allocations behind that LeakSanitizer cannot name.
headless::OffscreenRenderer* sharedRenderer(std::string& why) {
    static std::string reason;
    static headless::OffscreenRenderer* renderer =
        headless::OffscreenRenderer::create({768, 1024}, &reason).release();
    why = reason;
    return renderer;
}

class PanelPixelsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string why;
        renderer_ = sharedRenderer(why);
        if (!renderer_) GTEST_SKIP() << "no offscreen GL: " << why;
        host_ =
            std::make_unique<headless::HeadlessHost>(headless::HostOptions{.renderer = renderer_});
        installMenuPictures();

        isLeftSide = true;
        auto scene = engine::Scene::create();
        auto* activity = scene->addChild(engine::Layer::create());
        auto* background = activity->addChild(engine::Sprite::create("Level_bg.png"));
        background->setPosition(384, 512);
        panel_ = activity->addChild(SettingPanel::create(), 100);
        host_->runScene(std::move(scene));
        host_->advance(0.05);
    }
    void TearDown() override { host_.reset(); }

    void press(int i) {
        const engine::Vec2 p = headless::HeadlessHost::worldCentre(panel_->panelButton[i]);
        host_->tap(p.x, p.y);
    }
    // The red of the panel's pictures at the toggle's centre on the last frame.
    bool toggleShows() {
        const auto pixels = renderer_->readPixels();
        const engine::Vec2 c = headless::HeadlessHost::worldCentre(panel_->panelButton[1]);
        const int x = static_cast<int>(c.x);
        const int y = renderer_->height() - 1 - static_cast<int>(c.y);  // rows top first
        const std::size_t i = (static_cast<std::size_t>(y) * renderer_->width() + x) * 4;
        return pixels.size() > i + 2 && pixels[i] > 200 && pixels[i + 1] < 60 && pixels[i + 2] < 60;
    }

    headless::OffscreenRenderer* renderer_ = nullptr;
    std::unique_ptr<headless::HeadlessHost> host_;
    SettingPanel* panel_ = nullptr;
};

TEST_F(PanelPixelsTest, ScreenshotLeavesThePanelOutAndThePanelComesBack) {
    press(1);
    host_->advance(0.5);
    ASSERT_TRUE(toggleShows());

    // What the screen looks like without the panel, and with it.
    const std::string dir = host_->writablePath();
    panel_->setVisible(false);
    ASSERT_TRUE(host_->capture(dir + "without.png"));
    panel_->setVisible(true);
    ASSERT_TRUE(host_->capture(dir + "with.png"));
    ASSERT_NE(readFile(dir + "without.png"), readFile(dir + "with.png"));

    press(4);
    answerGate(*host_);
    host_->advance(0.1);
    const std::string shot = dir + "Image_Save.png";
    ASSERT_TRUE(std::filesystem::exists(shot));
    EXPECT_EQ(readFile(shot), readFile(dir + "without.png"))
        << "the panel or the grown-ups' gate shows in the screenshot";
    EXPECT_EQ(host_->hostCallCount("shareImage"), 1);
    EXPECT_FALSE(host_->hasLog("Capture screen failed."));
    EXPECT_TRUE(panel_->isVisible());
    EXPECT_TRUE(toggleShows());
    EXPECT_TRUE(panel_->isOpen);
}

TEST_F(PanelPixelsTest, UnwritableFolderFailsTheCaptureAndThePanelComesBack) {
    engine::fileUtils().setWritablePath("/nonexistent-belvia-folder/");
    press(1);
    host_->advance(0.5);
    press(4);
    answerGate(*host_);
    host_->advance(0.1);
    EXPECT_EQ(host_->countLog("Capture screen failed."), 1);
    EXPECT_EQ(host_->hostCallCount("shareImage"), 0);
    EXPECT_TRUE(panel_->isVisible());
    EXPECT_TRUE(toggleShows());
}

}  // namespace
}  // namespace screens_test
