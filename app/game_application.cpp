// Start-up and lifecycle of the game: the first scene, the design resolution and the music.
#include "app/game_application.h"

#include "app/presentation.h"
#include "app/scene_table.h"
#include "engine/audio/audio_player.h"
#include "engine/base/log.h"
#include "engine/pictures/texture.h"
#include "engine/stage/director.h"
#include "engine/stage/gl_view.h"
#include "engine/stage/scene.h"
#include "screens/main_screen.h"
#include "shared/layout.h"
#include "shared/shared_state.h"

namespace {
// Start-up runs in one pass: view, frame size and device flags, design resolution, music, scene
// table, title scene. The view, audio player and running scene are all reached through the current
// director, so without one the start-up and both lifecycle handlers return early. Going to the
// background and coming back stop and restart the frame loop and the music as a pair.
constexpr const char* kMusic = "mainbg.mp3";
}

GameApplication::~GameApplication() = default;

void GameApplication::setDeviceFlags(engine::Size frame) {
    const float w = frame.width;
    const float h = frame.height;
    // The orientation picks the row, so a phone reporting its frame either way round is recognised.
    if (w > h) {
        // The comparisons are exact, which whole pixel counts in a float allow: 1136 x 640 sets
        // only isIPhone5, and 768 x 1024 sets neither flag.
        if (w == 960.0f && h == 640.0f) isIPhone = true;
        if (w == 1136.0f && h == 640.0f) isIPhone5 = true;
    } else {
        if (w == 640.0f && h == 960.0f) isIPhone = true;
        if (w == 640.0f && h == 1136.0f) isIPhone5 = true;
    }
}

bool GameApplication::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::current();
    if (!director) {
        engine::logWarning("Start-up without a director: the host must create one first.");
        // The result is true on the failure paths too, so it does not tell the caller whether a
        // title screen is running.
        return true;
    }
    // The title's pages start decoding (on the worker, where the host decodes ahead) while the
    // window and its GL come up, so the first frame need not decode them itself.
    std::vector<std::shared_ptr<engine::TexturePage>> titlePages;
    // The vector shares ownership of the pages until this function returns, so they stay alive
    // while the title scene is built.
    for (const std::string& group : pictureGroups(ScreenId::Title)) {
        for (auto& page : engine::textureCache().pagesOf(group)) titlePages.push_back(page);
    }
    if (!director->openGLView()) {
        director->setOpenGLView(engine::GLView::createWithTitle("belvia"));
    }
    // Read back from the director, so a view the host set earlier and one made here meet the same
    // null check.
    engine::GLView* view = director->openGLView();
    if (!view) {
        engine::logWarning("Start-up could not create a view named \"belvia\".");
        return true;
    }

    const engine::Size frame = view->frameSize();
    setDeviceFlags(frame);
    engine::log("Width : %f , Height : %f", static_cast<double>(frame.width),
                static_cast<double>(frame.height));

    // Exact fit scales each axis on its own: a 640 x 960 frame gives about 0.83 across and 0.94
    // down.
    view->setDesignResolutionSize(kDesignSize.width, kDesignSize.height,
                                  engine::ResolutionPolicy::ExactFit);

    engine::AudioPlayer& audio = director->audio();
    audio.preloadBackgroundMusic(kMusic);
    audio.playBackgroundMusic(kMusic, true);

    // Installed before the title exists, so its ways out already have a table to follow.
    installGameSceneTable();
    std::unique_ptr<engine::Scene> title = MainScreen::createScene();
    if (title) {
        director->runWithScene(std::move(title));
    } else {
        engine::logWarning("Start-up could not create the title screen.");
    }
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    engine::Director* director = engine::Director::current();
    if (!director) return;
    director->stopAnimation();
    director->audio().pauseBackgroundMusic();
}

void GameApplication::applicationWillEnterForeground() {
    engine::Director* director = engine::Director::current();
    if (!director) return;
    director->startAnimation();
    director->audio().resumeBackgroundMusic();
}

void GameApplication::initGLContextAttrs() {
    engine::GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    engine::GLView::setGLContextAttrs(attrs);
}
