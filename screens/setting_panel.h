// SettingPanel: the floating four-button panel on every activity (toggle, home, more apps, share).
#pragma once

#include <cstdint>
#include <memory>

#include "engine/node/layer.h"
#include "engine/ui/image_button.h"
#include "engine/ui/menu.h"

class SettingPanel : public engine::Layer {
public:
    static std::unique_ptr<SettingPanel> create();
    bool init() override;

    void createSettingPanel();
    void enablePanel(bool enable);
    void share();

    engine::ImageButton* panelButton[5] = {};
    engine::Menu* panelMenu = nullptr;
    std::int32_t buttonCount = 0;
    bool isOpen = false;
    std::int32_t nextScreen = 0;
};
