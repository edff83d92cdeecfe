// DownloadWait: holds a scene change until the next screen's assets have arrived (the web game
// downloads them while the player is already playing) and shows how far the download has come on
// the button or frame that was pressed. Without a host that downloads, nothing ever waits.
#pragma once

#include <functional>
#include <string>

#include "engine/node/node.h"

class DownloadWait : public engine::Node {
  public:
    // Runs `go` at once when `screen` (a screen's class name) is ready. Otherwise puts a progress
    // bar on `pressed` (or at the foot of the running screen when it is nullptr), checks every
    // frame and runs `go` once, as soon as the screen is ready. The wait lives in the running
    // scene: when that scene is replaced first (the back key), it is dropped with it.
    static void runWhenReady(const std::string& screen, engine::Node* pressed,
                             std::function<void()> go);

  private:
    DownloadWait(std::string screen, std::function<void()> go);
    void check();

    std::string screen_;
    std::function<void()> go_;
    engine::Node* fill_ = nullptr;
};
