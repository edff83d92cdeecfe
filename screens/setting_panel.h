// SettingPanel: the floating four-button panel on every activity (toggle, home, more apps, share).
//
// Closed, the four buttons lie stacked under the toggle; the toggle spins and fans the other three
// out towards the middle of the screen. The side (left or right edge) is read from isLeftSide.
// More apps and share leave the game only past the grown-ups' gate (grown_up_gate.h).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/math/geometry.h"
#include "engine/stage/layer.h"
#include "engine/ui/image_button.h"
#include "engine/ui/menu.h"

class GrownUpGate;

class SettingPanel : public engine::Layer {
  public:
    // A new, closed panel docked by isLeftSide, or nothing when initialisation fails.
    static std::unique_ptr<SettingPanel> create();
    bool init() override;

    // Builds the four buttons and the menu and docks the menu; called once by init().
    void createSettingPanel();
    // Enables (true) or disables (false) buttons 2 to buttonCount; the toggle is not touched.
    void enablePanel(bool enable);
    // Hides the panel, captures the screen into "Image_Save.png" in the writable folder, shows the
    // panel again when the capture reports back and, on success, asks the host to share it.
    void share();

    // Puts the grown-ups' gate over the activity; `onPassed` runs when a grown-up gets through.
    // More apps and share leave the game only through it. Nothing while a gate already stands.
    void openGate(std::function<void()> onPassed);
    // The gate standing over the activity, or nullptr.
    GrownUpGate* gate() const;

    // Where button i sits inside the menu while the panel is open (button 1 stays at the origin).
    engine::Vec2 openPosition(int i) const;

    engine::ImageButton* panelButton[5] = {};
    engine::Menu* panelMenu = nullptr;
    std::int32_t buttonCount = 0;
    bool isOpen = false;
    std::int32_t nextScreen = 0;

  private:
    void onButtonPressed(engine::ImageButton* button);
    void openPanel();
    void closePanel();
    void onCaptured(bool succeeded, const std::string& path);
    void changeToNextScreen(float elapsed);

    // Lets a capture that reports back after the panel is gone notice it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
