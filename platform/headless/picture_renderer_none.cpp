// Builds without the GLES2 renderer: scripted runs work, pictures do not.
#include "platform/headless/picture_renderer.h"

namespace headless {

std::unique_ptr<engine::Renderer> makePictureRenderer(engine::Size, std::string& why) {
    why = "pictures need the GLES2 renderer, and this build has none";
    return nullptr;
}

}  // namespace headless
