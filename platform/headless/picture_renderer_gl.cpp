// Builds with the GLES2 renderer: pictures come from the offscreen context.
#include "platform/headless/offscreen_renderer.h"
#include "platform/headless/picture_renderer.h"

namespace headless {

std::unique_ptr<engine::Renderer> makePictureRenderer(engine::Size frame, std::string& why) {
    auto renderer = OffscreenRenderer::create(frame, &why);
    if (!renderer) why = "pictures need the GLES2 renderer: " + why;
    return renderer;
}

}  // namespace headless
