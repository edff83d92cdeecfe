// DownloadWait: holds a scene change until the next screen's assets have arrived (the web game
// downloads them while the player is already playing) and shows how far the download has come on
// the button or frame that was pressed, or a cloud with a cross while it cannot go on. Without a
// host that downloads, nothing ever waits.
#pragma once

#include <functional>

#include "engine/node/node.h"
#include "shared/screen_id.h"

class DownloadWait : public engine::Node {
  public:
    // Runs `go` at once when `screen`'s assets are in. Otherwise puts a progress bar on
    // `pressed` (or at the foot of the running screen when it is nullptr), checks every
    // frame and runs `go` once, as soon as the screen is ready. The wait lives in the running
    // scene: when that scene is replaced first (the back key), it is dropped with it.
    static void runWhenReady(ScreenId screen, engine::Node* pressed, std::function<void()> go);

  private:
    DownloadWait(ScreenId screen, std::function<void()> go);
    void check();

    ScreenId screen_;
    std::function<void()> go_;
    engine::Node* track_ = nullptr;
    engine::Node* fill_ = nullptr;
    engine::Node* cloud_ = nullptr;
};
