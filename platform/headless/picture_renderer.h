// The renderer a scripted run draws with when its script takes pictures: the offscreen GLES2
// renderer in builds that have it, none (with the reason) in builds without GL.
#pragma once

#include <memory>
#include <string>

#include "engine/math/geometry.h"
#include "engine/render/renderer.h"

namespace headless {

// A renderer drawing frames of `frame` pixels, or nullptr with the reason in `why`.
std::unique_ptr<engine::Renderer> makePictureRenderer(engine::Size frame, std::string& why);

}  // namespace headless
