// GLContextAttrs: the bits of colour, depth and stencil the application asks its GL context for
// (GLView::setGLContextAttrs); a host reads them before it makes its surface.
#pragma once

namespace engine {

struct GLContextAttrs {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8, depthBits = 24, stencilBits = 8;
};

}  // namespace engine
