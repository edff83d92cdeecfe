// A small application and screen of the tests' own, so the harness is tested without the game:
// a screen with a background, one button and a half-second timer, recording what reaches it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/math/geometry.h"
#include "engine/stage/layer.h"
#include "engine/stage/scene.h"
#include "engine/ui/image_button.h"

namespace fake {

inline constexpr const char* kBackground = "fake_background.png";
inline constexpr const char* kButton = "fake_button.png";
inline constexpr const char* kButtonPressed = "fake_button_pressed.png";
inline constexpr const char* kClick = "fake_click.mp3";
inline constexpr const char* kMusic = "fake_music.mp3";
inline constexpr const char* kHostMethod = "Show_MoreApps";
inline constexpr engine::Vec2 kButtonCentre{600, 100};  // the 80 x 40 button's centre

class FakeScreen : public engine::Layer {
  public:
    static std::unique_ptr<engine::Scene> createScene();
    bool init() override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesMoved(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;

    std::vector<engine::Vec2> began, moved, ended;
    std::vector<int> keys;
    engine::ImageButton* button = nullptr;
};

class FakeApp : public engine::Application {
  public:
    void initGLContextAttrs() override { calls.push_back("attrs"); }
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    std::vector<std::string> calls;
};

}  // namespace fake
