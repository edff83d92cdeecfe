// Every menu picture removed in turn from a copy of the built assets: the game stays playable,
// every screen is still reached through its usual button, and the missing picture is named once.
#include "engine/pictures/missing_picture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <string>

#include "platform/headless/headless_host.h"
#include "screens/setting_panel.h"

namespace {

namespace fs = std::filesystem;

class MissingMenuPicture : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        assets_ = fs::path(::testing::TempDir()) / ("belvia_missing_" + std::to_string(::getpid()));
        fs::remove_all(assets_);
        fs::copy(headless::defaultAssetRoot(), assets_, fs::copy_options::recursive);
        ASSERT_TRUE(fs::remove(assets_ / GetParam())) << GetParam() << " is not a built asset";
        // Without the atlas manifest every picture comes from its own file, the removed one too.
        fs::remove(assets_ / "atlas.txt");
        host_ = std::make_unique<headless::HeadlessHost>(
            headless::HostOptions{.assetRoot = assets_.string()});
    }
    void TearDown() override {
        host_.reset();
        fs::remove_all(assets_);
    }

    std::string screen() const { return host_->screen() ? host_->screen()->typeName() : ""; }

    // Taps the node showing `file` (a stand-in when it is the missing one) and lets the
    // scene change play out.
    void press(const std::string& file) {
        engine::Node* node = host_->findFirstByFile(file);
        ASSERT_NE(node, nullptr) << file << " is not on " << screen();
        host_->tapNode(node);
        host_->advance(1.5);
    }

    void leaveThroughThePanel() {
        const auto panels = host_->findAll<SettingPanel>();
        ASSERT_EQ(panels.size(), 1u) << screen();
        host_->tapNode(panels[0]->panelButton[1]);
        host_->advance(0.6);
        host_->tapNode(panels[0]->panelButton[2]);
        host_->advance(1.5);
    }

    fs::path assets_;
    std::unique_ptr<headless::HeadlessHost> host_;
};

TEST_P(MissingMenuPicture, EveryScreenIsStillReached) {
    ASSERT_TRUE(host_->bootGame());
    host_->advance(0.6);
    ASSERT_EQ(screen(), "MainScreen");
    ASSERT_NO_FATAL_FAILURE(press("Play_button.png"));
    ASSERT_EQ(screen(), "LevelScreen");
    const char* activities[] = {"Spa", "MakeUp", "DressUp"};
    for (int frame = 1; frame <= 3; ++frame) {
        ASSERT_NO_FATAL_FAILURE(press("selection frame_" + std::to_string(frame) + ".png"));
        ASSERT_EQ(screen(), activities[frame - 1]);
        ASSERT_NO_FATAL_FAILURE(leaveThroughThePanel());
        ASSERT_EQ(screen(), "LevelScreen") << "from " << activities[frame - 1];
    }
    ASSERT_NO_FATAL_FAILURE(press("Setting_home-button.png"));
    EXPECT_EQ(screen(), "MainScreen");

    int named = 0;
    for (const std::string& line : host_->warnings())
        named += line.find(GetParam()) != std::string::npos ? 1 : 0;
    EXPECT_EQ(named, 1) << "the missing picture is named once";
}

INSTANTIATE_TEST_SUITE_P(Menus, MissingMenuPicture,
                         ::testing::Values("MN_BG_Ipad.png", "Title.png", "Play_button.png",
                                           "Level_bg.png", "Setting_home-button.png",
                                           "selection frame_1.png", "selection frame_2.png",
                                           "selection frame_3.png", "Setting_1.png",
                                           "Setting_2.png", "Setting_3.png", "Setting_4.png"),
                         [](const auto& param) {
                             std::string name = param.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
