// Screen capture: writes the frame through the renderer and calls back.
#include "engine/stage/screen_capture.h"

#include "engine/node/callback_scope.h"
#include "engine/render/renderer.h"

namespace engine {

void CaptureQueue::add(Callback callback, const std::string& path) {
    pending_.emplace_back(std::move(callback), path);
}

void CaptureQueue::serve(bool frameDrawn, Renderer* renderer) {
    if (pending_.empty()) return;
    auto captures = std::move(pending_);
    pending_.clear();
    CallbackScope scope;
    for (auto& [callback, path] : captures) {
        const bool ok = frameDrawn && renderer && renderer->captureLastFrame(path);
        if (callback) callback(ok, path);
    }
}

}  // namespace engine
