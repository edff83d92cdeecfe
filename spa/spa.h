// Spa: the face-care activity. The girl's dirty face is cleaned in seventeen steps by dragging
// tools from a paged tray onto it.
//
// The class is split by concern: spa.cpp (screen, girl, blink, back key), spa_face.cpp (blemish
// and mask layers), spa_tray.cpp (tray, pages, reset), spa_touch.cpp (pick, drag, release),
// spa_steps.cpp (completion, rewards, finish), spa_tools.cpp (what each tool does to the face).
// The per-step data lives in spa_step_table.h.
//
// Arrays of steps, pimples, hairs and drops are indexed from 1; index 0 is unused.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/math/geometry.h"
#include "engine/node/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/stage/layer.h"
#include "engine/stage/scene.h"
#include "engine/ui/image_button.h"
#include "engine/ui/menu.h"
#include "engine/ui/scroll_view.h"
#include "spa/spa_step_table.h"

class Spa : public engine::Layer {
  public:
    static constexpr int kStepCount = 17;
    static constexpr int kPimpleCount = 5;
    static constexpr int kHairCount = 3;
    static constexpr int kDropCount = 14;
    static constexpr int kTrayParts = 10;  // room per step row; steps use parts 0..2

    // A new Spa, or nothing when the layer cannot initialise.
    static std::unique_ptr<Spa> create();
    // A new scene holding a new Spa as its only child, or nothing.
    static std::unique_ptr<engine::Scene> createScene();
    // Builds the whole screen: panel, background, girl, tray, blemishes, masks, emitters, sounds.
    bool init() override;

    // --- the girl (spa.cpp) ---------------------------------------------------------------
    // Builds characterLayer, the girl's pictures, the blink check and the phone-layout scale.
    void CreateCharacter();
    // Every frame: one chance in twenty to blink, unless a blink (and its 3 s rest) still runs.
    void blinkCheck(float elapsed);
    // Back key (code 6) replaces the scene with the chooser, sliding in from the top.
    void onKeyReleased(int keyCode);

    // --- face layers (spa_face.cpp) -------------------------------------------------------
    // Dirt, dark circles, the randomly laid pimples, brow hairs and the hidden tip marker.
    void CreateCharacterDirt();
    // Foam and cream masks, bobbing water drops and the cucumber slices on the eyes.
    void CreateCharacterMask();

    // --- tray (spa_tray.cpp) --------------------------------------------------------------
    // Tray strip, scroll view with every step's pictures, the use pictures and the page arrows.
    void CreateBottomPanels();
    // Callback of both arrows (tag 1 left, tag 2 right); ignored during a slide or while holding.
    void onPageArrow(engine::ImageButton* arrow);
    // Back to the initial tray opacities; clears masks, laid cucumbers and drops.
    void resetToolPanel();
    // Click sound and tap pulse on a button.
    void buttonClickAction(engine::Node* button);

    // --- touch (spa_touch.cpp) ------------------------------------------------------------
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesMoved(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;
    void onTouchesCancelled(const engine::Touches& touches) override;

    // --- steps (spa_steps.cpp) ------------------------------------------------------------
    // Chime, a star burst at `position` (screen space) and, one time in four, a cheer.
    void startTollCompletePart(engine::Vec2 position);
    // Finishes step i while its tool is held: tool home, tray availability, flag, reward, check.
    void completeStep(int i);
    // Cancels a pending finish check and schedules one 0.4 s from now.
    void scheduleFinishCheck();
    // Bursts the finish stars once all seventeen steps are done (once per visit).
    void finishCheck(float elapsed);

    // --- fields, in their documented order ------------------------------------------------
    engine::Sprite* background = nullptr;
    engine::Sprite* draggedTool = nullptr;
    std::int32_t loopIndex = 0;
    bool stepDone[kStepCount + 1] = {};
    bool levelComplete = false;
    engine::Layer* characterLayer = nullptr;
    engine::Sprite* body = nullptr;
    engine::Sprite* eyeBallLeft = nullptr;
    engine::Sprite* eyeBallRight = nullptr;
    engine::Sprite* headTowel = nullptr;
    engine::Sprite* eyeWhite = nullptr;
    engine::Sprite* eyeLash = nullptr;
    engine::Sprite* closedEye = nullptr;
    engine::Sprite* soapDirt = nullptr;
    engine::Sprite* creamDirt1 = nullptr;
    engine::Sprite* creamDirt2 = nullptr;
    engine::Sprite* darkCircleLeft = nullptr;
    engine::Sprite* darkCircleRight = nullptr;
    engine::Sprite* leftBrowHair[kHairCount + 1] = {};
    engine::Sprite* rightBrowHair[kHairCount + 1] = {};
    engine::Sprite* pimple[kPimpleCount + 1] = {};
    engine::Sprite* removerTip = nullptr;
    engine::Sprite* soapMask = nullptr;
    engine::Sprite* creamMask1 = nullptr;
    engine::Sprite* creamMask2 = nullptr;
    engine::Sprite* waterDrop[kDropCount + 1] = {};
    engine::Sprite* cucumberLeft = nullptr;
    engine::Sprite* cucumberRight = nullptr;
    engine::ScrollView* toolScroll = nullptr;
    engine::Sprite* trayBackground = nullptr;
    engine::Sprite* trayItem[kStepCount + 1][kTrayParts] = {};
    std::int32_t page = 0;
    std::int32_t pageCount = 0;
    engine::ImageButton* leftArrow = nullptr;
    engine::ImageButton* rightArrow = nullptr;
    engine::Menu* arrowMenu = nullptr;
    engine::ParticleSystem* showerSpray = nullptr;
    engine::ParticleSystem* steam = nullptr;
    engine::ParticleSystem* finishStars = nullptr;
    engine::ParticleSystem* stepStars = nullptr;
    engine::ParticleSystem* shineStars = nullptr;
    std::int32_t selectedStep = 0;
    engine::Sprite* useSprite[kStepCount + 1] = {};
    engine::Vec2 touchPoint;
    std::uint32_t showerSoundId = 0;
    std::int32_t rubCount = 0;

  private:
    // Touch helpers (spa_touch.cpp).
    // The touch of the set that holds the tool, or nullptr. After the holding touch was
    // cancelled, the first touch of the next set becomes the holding one.
    const engine::Touch* holdingTouch(const engine::Touches& touches);
    // Takes the first takeable tool whose tray picture `touched` names (in step order, then the
    // cucumber slices); false when none.
    bool pickToolWhere(const std::function<bool(const engine::Sprite*)>& touched,
                       engine::Vec2 location);
    void pickStep(int i, engine::Vec2 location);
    bool pickCucumberSlice(const std::function<bool(const engine::Sprite*)>& touched,
                           engine::Vec2 location);
    void releaseHeldTool();
    // The emitter a step carries, or nullptr; its offset from the finger in screen units.
    engine::ParticleSystem* emitterFor(int step) const;
    engine::Vec2 emitterOffsetFor(int step) const;

    // Tool effects (spa_tools.cpp), run on every move while the step's tool is held.
    void applyToolEffect(int step);
    void buildUpMask(int step);
    void washMask(int step);
    void wipeDrops(int step);
    void rubFace(int step);
    void removePimple();
    void pluckBrowHair();
    void layCucumberSlice();
    void liftCucumbersOffEyes();

    // Face geometry (spa_tools.cpp): a face layer's box, or a girl's-layer point, in the screen's
    // space, so that the tools (children of the screen) meet what the player sees.
    engine::Rect faceBox(const engine::Node* faceNode) const;
    engine::Vec2 faceToScreen(engine::Vec2 facePoint) const;
    engine::Vec2 screenToFace(engine::Vec2 screenPoint) const;
    bool toolOverFace() const;
    engine::Sprite* maskLayer(spa::Mask which) const;
    engine::Sprite* dirtLayer(spa::Mask which) const;
    void setDropOpacity(int opacity);

    static constexpr int kNoTouch = -1;
    int toolTouchId_ = kNoTouch;  // the touch that holds the tool
};
