// AndroidHost: drives the game from a GLSurfaceView-style host activity: the surface's creation and
// size, one call per displayed frame, touches, key releases and the activity's pause and resume.
//
// Threads. GLSurfaceView calls the surface and frame callbacks on its own GL thread, while
// touches, keys and the activity's lifecycle arrive on the UI thread. The game is single-threaded
// (every handler, timer and action runs on one thread), so the UI thread never touches the game:
// the post* calls only append to a small mutex-protected queue, and the GL thread hands the queued
// input to the engine, in order, at the start of each frame (or in drainInput, which the activity
// queues onto the GL thread when frames are about to stop). Everything except post* must be called
// on the GL thread, with the surface's GL context current.
//
// Start-up runs once per process: the first surface creates the director, the view factory and
// the renderer and starts the game. A later surface creation means the GL context was lost (the
// activity came back after the device slept, or was made anew): the renderer is made again for the
// new context and the pictures are uploaded again, while the game carries on where it was.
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
class Gles2Renderer;
class HostServices;
}  // namespace engine

namespace belvia_android {

// A pointer of the touch screen in surface pixels (top-left origin, y down).
struct PixelTouch {
    int id = 0;
    float x = 0, y = 0;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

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
    // started had nothing to reach and is dropped. False (logged) when the size is not
    // usable or the game made no application; the host may call again with a usable surface.
    bool surfaceCreated(const SurfaceSetup& setup);
    // The surface's new pixel size (rotation, split screen); ignored (logged) when not usable.
    void surfaceChanged(int width, int height);
    // One displayed frame: the queued input, then the game's frame loop. True once the game has
    // asked to end (the activity then finishes).
    bool frame(float elapsedSeconds);
    // Hands the queued input and lifecycle changes to the game now (no frame is drawn).
    void drainInput();

    // --- from the UI thread (any thread) ---
    void postTouches(TouchPhase phase, std::vector<PixelTouch> touches);
    void postKeyReleased(int keyCode);
    void postPause();
    void postResume();

    bool started() const { return director_ != nullptr; }
    engine::Director* director() const { return director_.get(); }
    engine::Gles2Renderer* renderer() const { return renderer_.get(); }

  private:
    struct Input {
        enum class Kind { Touches, Key, Pause, Resume } kind = Kind::Key;
        TouchPhase phase = TouchPhase::Began;
        std::vector<PixelTouch> touches;
        int keyCode = 0;
    };
    void post(Input input);
    void handle(const Input& input);
    bool makeRenderer(int width, int height);
    // The surface's size to the view (its letterboxed frame follows) and to the renderer.
    void showFrame(int width, int height);
    void dropRenderer();

    std::mutex queueMutex_;
    std::vector<Input> queue_;  // guarded by queueMutex_

    // GL thread only.
    std::unique_ptr<engine::Director> director_;
    std::unique_ptr<engine::Gles2Renderer> renderer_;
    unsigned framebuffer_ = 0;  // the framebuffer bound when the surface was created
    bool endReported_ = false;
    bool frameBeforeSurfaceLogged_ = false;
};

// The process's host, used by the JNI natives. It lives as long as the process, like the game's
// application; its GL resources die with their context.
AndroidHost& androidHost();

}  // namespace belvia_android
