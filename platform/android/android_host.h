// AndroidHost: drives the game from a GLSurfaceView-style host activity: the surface's creation and
// size, one game frame per display refresh, the presenting of drawn frames, touches, key releases,
// the view's size and the activity's pause and resume.
//
// Frames. The game draws only frames that differ from the last one shown (the WhenChanged draw
// policy, as on the desktop and the web). The activity runs frame() once per display refresh on
// the GL thread (a queued event, which GLSurfaceView runs without swapping) and asks the view to
// render only when it reports a drawn frame; the view's render callback then calls present(),
// which leaves the drawn frame for the swap, or draws the current frame again when the view
// renders on its own (a new surface, a resize, a resume). A still screen costs the game's tick and
// nothing on the GPU or the display.
//
// Density. The surface is asked for at no more than kMaxPixelsPerDesignUnit pixels per design
// unit in the game's frame (surfaceSizeFor); the display scales it to the view. Touches arrive in
// the view's pixels and are mapped through the view's size (postViewSize).
//
// Threads. GLSurfaceView calls the surface and frame callbacks on its own GL thread, while
// touches, keys and the activity's lifecycle arrive on the UI thread. The game is single-threaded
// (every handler, timer and action runs on one thread), so the UI thread never touches the game:
// the post* calls only append to a small mutex-protected queue, and the GL thread hands the queued
// input to the engine, in order, at the start of each frame (or in drainInput, which the activity
// queues onto the GL thread when frames are about to stop). Everything except post* and
// surfaceSizeFor runs on the GL thread, with the surface's GL context current (frame() skips the
// game's frame while none is).
//
// Start-up runs once per process: the first surface creates the director, the view factory and
// the renderer and starts the game. A later surface creation means the GL context was lost (the
// activity came back after the device slept, or was made anew): the renderer is made again for the
// new context and the pictures are uploaded again, while the game carries on where it was, or
// starts over at the title when it had ended (a new launch of the finished activity).
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/file_utils.h"
#include "engine/stage/gl_view.h"

namespace engine {
class AudioPlayer;
class Director;
class DrawList;
class Gles2Renderer;
class HostServices;
}  // namespace engine

namespace belvia_android {

// A pointer of the touch screen in the view's pixels (top-left origin, y down).
struct PixelTouch {
    int id = 0;
    float x = 0, y = 0;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// The game's pictures hold one pixel per design unit: a surface denser than that in the frame
// only magnifies them, while the phone pays for every pixel it draws and composes. The one value
// to raise when the pictures come at a higher density.
inline constexpr float kMaxPixelsPerDesignUnit = 1.0f;

// What one game frame did.
struct FrameResult {
    bool drawn = false;  // a new picture is in the back buffer: present it
    bool ended = false;  // the game has asked to end (the activity finishes)
};

struct SurfaceSetup {
    int width = 0, height = 0;              // the surface in pixels
    engine::FileUtils::AssetReader assets;  // the APK's asset manager; when empty, assetDir is read
    std::string assetDir;
    std::string writableDir;                       // made by the activity (its files folder)
    engine::HostServices* hostServices = nullptr;  // not owned; nullptr: services doing nothing
    engine::AudioPlayer* audio = nullptr;          // not owned, lives as long as the host; nullptr
                                                   // keeps the director's silent recorder
};

class AndroidHost {
  public:
    AndroidHost();
    // Destroys the renderer (its context must be current, or gone) and then the game's director.
    ~AndroidHost();
    AndroidHost(const AndroidHost&) = delete;
    AndroidHost& operator=(const AndroidHost&) = delete;

    // The context attributes the game asks for (asks the application each time); the defaults
    // when the game created no application.
    engine::GLContextAttrs contextAttributes() const;

    // The surface's GL context was created (first call) or created again after it was lost.
    // Frames then go to the framebuffer bound at this moment. Input queued before the game
    // started had nothing to reach and is dropped. A game that had ended (a new launch of the
    // activity in the same process) starts over at the title. False (logged) when the size is
    // not usable or the game made no application; the host may call again with a usable surface.
    bool surfaceCreated(const SurfaceSetup& setup);
    // The surface's new pixel size (rotation, split screen); ignored (logged) when not usable.
    void surfaceChanged(int width, int height);
    // One game frame: the queued input, then the game's frame loop, which draws only a frame that
    // changed. Without a current GL context (the view let its surface go) nothing runs.
    FrameResult frame(float elapsedSeconds);
    // Before the view swaps: the frame the last frame() drew stays; otherwise the current frame is
    // drawn again (no game time passes), or the backdrop before the game has started.
    void present();
    // Hands the queued input and lifecycle changes to the game now (no frame is drawn).
    void drainInput();

    // The surface size to ask for on a view of `width` x `height` pixels: the view's shape, with
    // at most kMaxPixelsPerDesignUnit pixels per design unit in the game's frame. Any thread.
    static engine::Size surfaceSizeFor(int width, int height);

    // --- from the UI thread (any thread) ---
    void postTouches(TouchPhase phase, std::vector<PixelTouch> touches);
    void postKeyReleased(int keyCode);
    // The view's size in its own pixels, which touches are measured in (the surface may be
    // smaller: surfaceSizeFor); touches posted after it are mapped through it.
    void postViewSize(int width, int height);
    void postPause();
    void postResume();

    bool started() const { return director_ != nullptr; }
    engine::Director* director() const { return director_.get(); }
    engine::Gles2Renderer* renderer() const { return renderer_.get(); }

  private:
    struct Input {
        enum class Kind { Touches, Key, ViewSize, Pause, Resume } kind = Kind::Key;
        TouchPhase phase = TouchPhase::Began;
        std::vector<PixelTouch> touches;
        int keyCode = 0;
        engine::Size viewSize;
    };
    void post(Input input);
    void handle(const Input& input);
    bool makeRenderer(int width, int height);
    // The surface's size to the view (its letterboxed frame follows) and to the renderer.
    void showFrame(int width, int height);
    void dropRenderer();
    void startOverAfterTheEnd();

    std::mutex queueMutex_;
    std::vector<Input> queue_;  // guarded by queueMutex_

    // GL thread only.
    std::unique_ptr<engine::Director> director_;
    std::unique_ptr<engine::Gles2Renderer> renderer_;
    unsigned framebuffer_ = 0;        // the framebuffer bound when the surface was created
    engine::Size viewSize_;           // touches' unit; none yet: they are surface pixels
    bool frameInBackBuffer_ = false;  // drawn by frame() and not yet presented
    std::unique_ptr<engine::DrawList> presentList_;  // present()'s own drawing of the frame
    bool endReported_ = false;
    bool frameBeforeSurfaceLogged_ = false;
};

// The process's host, used by the JNI natives. It lives as long as the process, like the game's
// application; its GL resources die with their context.
AndroidHost& androidHost();

}  // namespace belvia_android
