// Boot: the one start-up every host runs.
//
// A host hands over what only it can give (where the assets are, where the game may write, the
// seed, its audio, its host calls, how the game's view is made, its renderer); boot runs the
// start-up steps in this fixed order:
//   1. the random source is seeded: the given seed, else one drawn from the clock;
//   2. the asset source (a folder, or a reader such as Android's asset manager) and the writable
//      folder are set (a missing asset folder is logged; the game goes on without pictures);
//   3. the director is given the audio player and the host services (none: its silent stand-ins);
//   4. the view factory and the default frame size are installed (the engine has no size of its
//      own: a host without a factory must give the frame size);
//   5. the application gives its context attributes (initGLContextAttrs); a host that makes its
//      surface in the factory reads them there (GLView::glContextAttrs());
//   6. the application starts (applicationDidFinishLaunching): it makes its view through the
//      factory (the moment a desktop host opens its window) and runs its first scene; the factory
//      is then removed, it serves start-up only;
//   7. the renderer is made, now that the view (and with it a window's GL context) exists, and
//      handed to the director.
// The host owns the director and the loop: it calls Director::mainLoop once per displayed frame
// and feeds input through Director::eventDispatcher(). platform/README.md has the whole contract.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/file_utils.h"
#include "engine/math/geometry.h"
#include "engine/stage/gl_view.h"

namespace engine {

class Application;
class AudioPlayer;
class Director;
class HostServices;
class Renderer;

struct HostSetup {
    std::string assetRoot;                 // the folder the assets are read from
    FileUtils::AssetReader assetReader;    // when set, assets are read through it instead
    std::string writablePath;              // the app's writable folder (the host makes it)
    std::optional<std::uint64_t> seed;     // none: a fresh seed each launch
    AudioPlayer* audio = nullptr;          // not owned; must outlive the director
    HostServices* hostServices = nullptr;  // not owned; must outlive the director
    GLView::Factory viewFactory;           // none: views without a window of frameSize
    Size frameSize;                        // the frame of a view made without a factory: required
    std::function<Renderer*()> renderer;   // called once at step 7; none or nullptr: no drawing
};

struct BootResult {
    bool started = false;    // the application existed and its start-up reported success
    std::uint64_t seed = 0;  // the seed the random source got (to reproduce a launch)
    std::string error;       // why it did not start
};

// Steps 1 to 7. `app` is the game's application (its entry hook made it); nullptr is reported.
BootResult boot(Director& director, Application* app, const HostSetup& setup);

// Steps 1 to 4 alone: a stage set as a fresh launch would find it (the headless harness sets its
// stage before any application exists); returns the seed used.
std::uint64_t prepareStage(Director& director, const HostSetup& setup);
// Steps 5 to 7 alone, on a stage already prepared.
BootResult launch(Director& director, Application* app, const HostSetup& setup);

// A seed drawn from the clock and the system's entropy.
std::uint64_t freshSeed();

}  // namespace engine
