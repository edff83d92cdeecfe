// EGL surfaceless (Mesa) contexts with a framebuffer object as their target.
#include "engine/render/gles2/offscreen_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2ext.h>

#include <cstring>

#include "engine/base/log.h"

namespace engine {
namespace {

// One EGL display for the whole process, initialised on first use and never terminated:
// eglTerminate is not counted by EGL (ending it would pull the display from under any other live
// context), and it unloads Mesa's driver, whose few remaining allocations then show up as leaks
// that no suppression can name.
EGLDisplay g_display = EGL_NO_DISPLAY;

bool hasExtension(const char* list, const char* name) {
    if (list == nullptr) return false;
    const std::size_t length = std::strlen(name);
    for (const char* at = std::strstr(list, name); at != nullptr; at = std::strstr(at + 1, name)) {
        const bool startsWord = at == list || at[-1] == ' ';
        const bool endsWord = at[length] == ' ' || at[length] == '\0';
        if (startsWord && endsWord) return true;
    }
    return false;
}

EGLDisplay sharedDisplay() {
    if (g_display != EGL_NO_DISPLAY) return g_display;
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        logEngineWarning("EGL: no surfaceless platform (EGL_MESA_platform_surfaceless missing)");
        return EGL_NO_DISPLAY;
    }
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay == nullptr) {
        logEngineWarning("EGL: eglGetPlatformDisplayEXT is not available");
        return EGL_NO_DISPLAY;
    }
    EGLDisplay display =
        getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
        logEngineWarning("EGL: the surfaceless display does not initialise (error 0x%x)",
                         eglGetError());
        return EGL_NO_DISPLAY;
    }
    g_display = display;
    return display;
}

}  // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::create(int width, int height,
                                                           GLContextAttrs attrs) {
    if (width <= 0 || height <= 0) {
        logEngineWarning("EGL: an offscreen frame of %dx%d pixels cannot be made", width, height);
        return nullptr;
    }
    EGLDisplay display = sharedDisplay();
    if (display == EGL_NO_DISPLAY) return nullptr;
    std::unique_ptr<OffscreenContext> context(new OffscreenContext());
    context->display_ = display;
    context->width_ = width;
    context->height_ = height;

    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        logEngineWarning("EGL: OpenGL ES is not offered (error 0x%x)", eglGetError());
        return nullptr;
    }
    // Without EGL_PBUFFER_BIT the surfaceless platform matches no config at all. The frame itself
    // is a framebuffer object, so the config needs no depth or stencil either.
    const EGLint configAttributes[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
        EGL_RED_SIZE,     attrs.redBits,   EGL_GREEN_SIZE,      attrs.greenBits,
        EGL_BLUE_SIZE,    attrs.blueBits,  EGL_ALPHA_SIZE,      attrs.alphaBits,
        EGL_NONE};
    EGLConfig config = nullptr;
    EGLint found = 0;
    if (!eglChooseConfig(display, configAttributes, &config, 1, &found) || found < 1) {
        logEngineWarning("EGL: no GLES2 config with RGBA %d%d%d%d", attrs.redBits, attrs.greenBits,
                         attrs.blueBits, attrs.alphaBits);
        return nullptr;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext egl = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (egl == EGL_NO_CONTEXT) {
        logEngineWarning("EGL: the GLES2 context is refused (error 0x%x)", eglGetError());
        return nullptr;
    }
    context->context_ = egl;
    if (!context->makeCurrent()) return nullptr;
    if (!context->makeFramebuffer()) return nullptr;
    return context;
}

OffscreenContext::~OffscreenContext() {
    if (display_ == nullptr) return;
    if (context_ != nullptr) {
        if (eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
            if (colorTexture_ != 0) glDeleteTextures(1, &colorTexture_);
            if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
        }
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
    }
}

bool OffscreenContext::makeCurrent() {
    if (!eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
        logEngineWarning("EGL: the offscreen context cannot be made current (error 0x%x)",
                         eglGetError());
        return false;
    }
    if (framebuffer_ != 0) glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
}

const char* OffscreenContext::rendererName() const {
    const GLubyte* name = glGetString(GL_RENDERER);
    return name != nullptr ? reinterpret_cast<const char*>(name) : "unknown";
}

bool OffscreenContext::makeFramebuffer() {
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // A texture rather than a renderbuffer: RGBA8 renderbuffers are an extension in GLES2.
    glGenTextures(1, &colorTexture_);
    glBindTexture(GL_TEXTURE_2D, colorTexture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture_, 0);

    // The attributes' depth and stencil bits get no buffer: the renderer draws flat quads in
    // order and clips with the scissor, so 3 MB of depth and stencil at 768x1024 would only be
    // cleared every frame and never read.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        logEngineWarning("GLES2: the offscreen framebuffer is incomplete (status 0x%x)", status);
        return false;
    }
    glViewport(0, 0, width_, height_);
    return true;
}

}  // namespace engine
