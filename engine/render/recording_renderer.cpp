// RecordingRenderer: keeps a copy of each frame's draw list so tests can see what was drawn.
#include "engine/base/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace engine {

void RecordingRenderer::drawFrame(const DrawList& list, Size) {
    if (!last_) last_ = std::make_shared<DrawList>();
    *last_ = list;
    ++frames_;
}

bool RecordingRenderer::captureLastFrame(const std::string& path) {
    logEngineWarning("cannot capture \"%s\": pictures need the renderer", path.c_str());
    return false;
}

const DrawList& RecordingRenderer::lastFrame() const {
    static const DrawList empty;
    return last_ ? *last_ : empty;
}

}  // namespace engine
