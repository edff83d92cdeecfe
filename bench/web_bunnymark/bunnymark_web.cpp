// The bunnymark on the web: the same world as the desktop program (bench/bunnymark/bunnies.h)
// drawn by the engine's GLES2 renderer into a WebGL 1 canvas of 768 x 1024, with the context
// attributes the game's web host uses. The page drives it (engine.html):
//   bunny_start(side)   makes the context, the renderer and the scene; 0 when WebGL is missing
//   bunny_resize(n)     n bunnies
//   bunny_run(frames)   that many frames back to back, each ended by a one-pixel read so the GPU
//                       process has done the frame's work; returns the milliseconds per frame
#include <GLES2/gl2.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <memory>

#include "bench/bunnymark/bunnies.h"
#include "engine/render/gles2/gles2_renderer.h"
#include "engine/stage/director.h"
#include "engine/stage/gl_view.h"
#include "engine/stage/scene.h"

namespace {

struct Mark {
    engine::Director director;
    std::unique_ptr<engine::Gles2Renderer> renderer;
    std::unique_ptr<bunnymark::Bunnies> bunnies;
};

Mark* mark = nullptr;

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int bunny_start(int side) {
    if (mark) return 1;
    EmscriptenWebGLContextAttributes gl;
    emscripten_webgl_init_context_attributes(&gl);
    gl.alpha = EM_FALSE;
    gl.depth = EM_FALSE;
    gl.stencil = EM_FALSE;
    gl.antialias = EM_FALSE;
    gl.premultipliedAlpha = EM_TRUE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context("#canvas", &gl);
    if (context <= 0) return 0;
    emscripten_webgl_make_context_current(context);
    mark = new Mark;
    mark->renderer = engine::Gles2Renderer::create();
    if (!mark->renderer) return 0;
    const int w = static_cast<int>(bunnymark::kWidth), h = static_cast<int>(bunnymark::kHeight);
    mark->renderer->setTarget(0, w, h);
    auto view = std::make_unique<engine::GLView>(
        "bunnymark", engine::Size(bunnymark::kWidth, bunnymark::kHeight));
    view->setDesignResolutionSize(bunnymark::kWidth, bunnymark::kHeight,
                                  engine::ResolutionPolicy::ExactFit);
    mark->director.setOpenGLView(std::move(view));
    mark->director.setDrawPolicy(engine::DrawPolicy::EveryFrame);
    mark->director.setRenderer(mark->renderer.get());
    auto scene = engine::Scene::create();
    mark->bunnies = std::make_unique<bunnymark::Bunnies>(*scene, bunnymark::makePicture(side));
    mark->director.runWithScene(std::move(scene));
    return 1;
}

EMSCRIPTEN_KEEPALIVE void bunny_resize(int count) {
    if (!mark) return;
    mark->bunnies->resize(count);
    mark->director.tick(1);  // removals take effect at the end of a tick
}

EMSCRIPTEN_KEEPALIVE double bunny_run(int frames) {
    if (!mark) return -1;
    const double start = emscripten_get_now();
    std::uint8_t pixel[4];
    for (int i = 0; i < frames; ++i) {
        mark->bunnies->step(1.0f / 60);
        mark->director.mainLoop(1.0f / 60);
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    }
    return (emscripten_get_now() - start) / frames;
}

}  // extern "C"

int main() { return 0; }  // the runtime stays up for the page's calls
