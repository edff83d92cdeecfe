// Application: the object through which a host starts the game and reports its lifecycle.
//
// The host: creates the Director, lets the game create its single Application, calls
// initGLContextAttrs() before making the surface, applicationDidFinishLaunching() once when it is
// ready, then feeds frames and input; applicationDidEnterBackground() /
// applicationWillEnterForeground() whenever the app leaves or regains the foreground.
#pragma once

namespace engine {

class Application {
  public:
    Application();
    virtual ~Application();
    // The most recently constructed application still alive.
    static Application* instance();

    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
