// A headless game whose menu pictures have known sizes, so taps and geometry can be computed.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/pictures/texture.h"
#include "platform/headless/headless_host.h"
#include "screens/grown_up_gate.h"

namespace screens_test {

// Sizes (design units) of the menu pictures the tests install.
inline constexpr float kFrameSide = 300;              // "selection frame_%d.png", square
inline constexpr float kToggleW = 90, kToggleH = 70;  // "Setting_1.png"
inline constexpr float kPanelButtonSide = 80;         // "Setting_2..4.png"

// A solid picture of the given size under `name` in the texture cache.
void installPicture(const std::string& name, int width, int height, std::uint32_t rgba);
// The title, chooser and panel pictures at the sizes above, and the gate's at the asset build's.
void installMenuPictures();

// The grown-ups' gate standing on the running screen, or nullptr.
GrownUpGate* standingGate(const headless::HeadlessHost& host);
// Types the standing gate's answer on its pad, as a grown-up would.
void answerGate(headless::HeadlessHost& host);

class ScreenTest : public ::testing::Test {
  public:
    void SetUp() override { start({}); }
    // A fresh host (a new launch) with these options and the menu pictures installed.
    void start(headless::HostOptions options);
    // Boots the game and lets the title screen come up.
    void bootToTitle();
    // Title, then the play button, then the chooser after its slide.
    void bootToChooser();
    // From the chooser: taps frame i and waits until the activity is in.
    void enterActivity(int frame);

    headless::HeadlessHost& host() { return *host_; }
    std::string screenName() const;
    std::vector<engine::SceneChange> scenes() const { return host_->sceneChanges(); }
    // Game time of the last scene change recorded, or -1.
    double lastSceneTime() const;

    std::unique_ptr<headless::HeadlessHost> host_;
};

}  // namespace screens_test
