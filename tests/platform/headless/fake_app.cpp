// The tests' own application: launches like the game does (view, design resolution, music, a
// first scene), with a screen whose button plays a sound and calls the host.
#include "fake_app.h"

#include "engine/audio/audio_player.h"
#include "engine/base/log.h"
#include "engine/host/host_services.h"
#include "engine/node/sprite.h"
#include "engine/pictures/texture.h"
#include "engine/stage/director.h"
#include "engine/stage/event_dispatcher.h"
#include "engine/stage/gl_view.h"
#include "engine/ui/menu.h"

namespace fake {

namespace {
// The grey value fills all four channels, then each fourth byte, the alpha, is set to 255 to make
// the picture opaque. An 80 x 40 picture has 12800 bytes, of which 3200 are alpha. The buffer is
// moved into the cache.
void addPicture(const char* name, int width, int height, std::uint8_t grey) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height) * 4, grey);
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    engine::textureCache().add(name, width, height, std::move(rgba));
}
}  // namespace

std::unique_ptr<engine::Scene> FakeScreen::createScene() {
    auto scene = engine::Scene::create();
    scene->addChild(engine::createInitialized<FakeScreen>());
    return scene;
}

bool FakeScreen::init() {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    // Pictures made here, not read from files: the host clears the texture cache when it starts.
    addPicture(kBackground, 768, 1024, 40);
    addPicture(kButton, 80, 40, 200);
    addPicture(kButtonPressed, 80, 40, 120);

    auto background = engine::Sprite::create(kBackground);
    // Half of the 768 x 1024 design resolution, so the background is centred.
    background->setPosition(384, 512);
    addChild(std::move(background));

    auto menu = engine::Menu::create();
    // addItem hands back a pointer that owns nothing. It stays usable after the menu itself is
    // moved into the screen below.
    button = menu->addItem(
        engine::ImageButton::create(kButton, kButtonPressed, [](engine::ImageButton*) {
            // The sound comes before the host request. Tests rely on this order: the newest event
            // after a tap is the host request.
            engine::audio().playEffect(kClick, false, 1, 0, 1);
            engine::hostServices().openMakerPage();
        }));
    button->setPosition(kButtonCentre);
    addChild(std::move(menu), 10);

    engine::director().eventDispatcher().addKeyReleasedListener(
        this, [this](int code) { keys.push_back(code); });
    scheduleOnce([](float) { engine::log("timer fired"); }, 0.5f, "timer");
    return true;
}

// The three handlers record just the first touch of each batch.
void FakeScreen::onTouchesBegan(const engine::Touches& t) { began.push_back(t.front().location); }
void FakeScreen::onTouchesMoved(const engine::Touches& t) { moved.push_back(t.front().location); }
void FakeScreen::onTouchesEnded(const engine::Touches& t) { ended.push_back(t.front().location); }

bool FakeApp::applicationDidFinishLaunching() {
    calls.push_back("launch");
    auto& director = engine::director();
    // Keeps a view that is already open, and with it the frame size chosen by the host.
    if (!director.openGLView()) director.setOpenGLView(engine::GLView::createWithTitle("fake"));
    const engine::Size frame = director.openGLView()->frameSize();
    engine::log("frame %.0f x %.0f", frame.width, frame.height);
    director.openGLView()->setDesignResolutionSize(768, 1024, engine::ResolutionPolicy::ExactFit);
    // Preloading leaves a music event of its own, so the play request is the second one, index 1
    // in the tests.
    engine::audio().preloadBackgroundMusic(kMusic);
    engine::audio().playBackgroundMusic(kMusic, true);
    director.runWithScene(FakeScreen::createScene());
    return true;
}

void FakeApp::applicationDidEnterBackground() {
    engine::director().stopAnimation();
    engine::audio().pauseBackgroundMusic();
}

void FakeApp::applicationWillEnterForeground() {
    engine::director().startAnimation();
    engine::audio().resumeBackgroundMusic();
}

}  // namespace fake
