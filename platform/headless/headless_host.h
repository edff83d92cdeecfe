// HeadlessHost: the game without a window, for tests and scripted runs.
//
// It owns a fresh Director with a recording audio player, headless host services and (unless told
// otherwise) a recording renderer; it records every log line, sound, music call, host request and
// scene change with its game time; it steps a virtual clock in 1/60 s frames and injects touches
// (design units) and key releases as a device would.
//
// Typical use:
//     headless::HeadlessHost host({.frame = {640, 960}, .seed = 7});
//     host.bootGame();                 // the real GameApplication, title screen running
//     host.tap(384, 300);              // design units, origin bottom-left
//     host.advance(1.0);
//     auto* chooser = host.screenAs<LevelScreen>();
//
// One host at a time per process: it installs process-wide things (the director, the log sink,
// the asset root, the writable folder, the random seed) and puts the log sink back when destroyed.
// Link `belvia_host_headless` (no GL); for real pixels pass a renderer from
// `belvia_host_headless_gl` (offscreen_renderer.h) in the options.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/app/boot.h"
#include "engine/audio/recording_audio_player.h"
#include "engine/base/bounded_record.h"
#include "engine/math/geometry.h"
#include "engine/node/node.h"
#include "engine/render/renderer.h"
#include "engine/stage/director.h"
#include "engine/stage/event_dispatcher.h"
#include "engine/stage/scene.h"
#include "engine/ui/image_button.h"
#include "platform/headless/headless_host_services.h"
#include "platform/headless/host_event.h"
#include "shared/layout.h"

namespace headless {

struct HostOptions {
    engine::Size frame = kDesignSize;  // the device frame in pixels, what start-up reads
    std::uint64_t seed = 1;            // for the game's one random source
    std::string assetRoot;             // empty: the asset folder of this build
    std::string writablePath;          // empty: a fresh temporary folder, removed with the host
    std::set<std::string> missingHostMethods;  // host services the host does not offer, by name
    engine::Renderer* renderer = nullptr;  // not owned; nullptr: a recording renderer (no pixels)
    // Which frames reach the renderer: every one (tests that read the last frame), or only those
    // a capture waits for (scripted runs, where nobody looks at the others).
    engine::DrawPolicy drawPolicy = engine::DrawPolicy::EveryFrame;
    bool echoLog = false;  // also print each log line to stderr
    // Events kept in memory (the newest; older ones are dropped half a limit at a time). An event
    // listener still sees every one, so a trace streams whatever the limit.
    std::size_t eventLimit = engine::kRecordLimit;
};

class HeadlessHost {
  public:
    explicit HeadlessHost(HostOptions options = {});
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    // --- start ------------------------------------------------------------------------------
    // Launches the real game as a fresh launch: shared state reset, the game's entry hook (it
    // writes its line on every boot and makes the single GameApplication only once per process),
    // context attributes, start-up. Returns what start-up returned (false also when no
    // application exists).
    bool bootGame();
    // Launches the given application the same way (tests with an application of their own).
    // Not owned; it must outlive the host.
    bool boot(engine::Application& app);
    // Runs a scene without launching an application (a screen on its own): makes a view of the
    // frame size with the 768 x 1024 exact-fit design resolution if none exists, then runs the
    // scene, or replaces the running one at once. A null scene is ignored.
    void runScene(std::unique_ptr<engine::Scene> scene);

    // --- clock ------------------------------------------------------------------------------
    // Runs whole 1/60 s frames (rounded to the nearest frame). While the frame loop is stopped
    // (background) or the app asked to end, frames do nothing, as on a device.
    void advance(double seconds);
    void frames(int count);
    // Runs frames until the game is at rest (engine::Director::isSettled) or has ended, at most
    // `maxSeconds` of game time; true when it came to rest. No frame runs in the background.
    bool settle(double maxSeconds);

    // --- input (design units, origin bottom-left; finger 0 unless another touch id is given) --
    void touchDown(float x, float y, int finger = 0);
    void touchMove(float x, float y, int finger = 0);
    void touchUp(float x, float y, int finger = 0);
    // Down, one frame, up.
    void tap(float x, float y);
    // Taps the centre of the node's box on the screen.
    void tapNode(const engine::Node* node);
    // Down at the start, then `moves` interpolated moves one frame apart (the last at the end
    // point), one more frame, up at the end point. moves < 1 counts as 1.
    void drag(float x1, float y1, float x2, float y2, int moves);
    void keyRelease(int keyCode);
    void backKey() { keyRelease(engine::kKeyBack); }
    // The application's background / foreground handlers (after boot; nothing before).
    void background();
    void foreground();

    // --- what happened ----------------------------------------------------------------------
    // Everything recorded since the start (or clearEvents), in order: at most the newest
    // `eventLimit` of them.
    const std::vector<HostEvent>& events() const { return events_; }
    void clearEvents();
    // Runs after each frame the host steps, with whether it was drawn (benchmarks time frames).
    void setFrameListener(std::function<void(bool drawn)> listener) {
        frameListener_ = std::move(listener);
    }
    // Runs right before (`after` false) and right after (true) the dispatcher gets each touch or
    // key the host injects: checks of what one input did on its own.
    void setInputObserver(std::function<void(bool after)> observer) {
        inputObserver_ = std::move(observer);
    }
    // Runs for each event as it is recorded (traces written while the game runs).
    void setEventListener(std::function<void(const HostEvent&)> listener) {
        listener_ = std::move(listener);
    }
    // Texts of every log line (the game's, tagged ones and the engine's warnings).
    std::vector<std::string> logLines() const;
    bool hasLog(const std::string& text) const;
    int countLog(const std::string& text) const;
    // Lines at Warning or Error priority (missing assets and the like).
    std::vector<std::string> warnings() const;
    // File names of the sound effects played, in order; and how often one was played.
    std::vector<std::string> effectsPlayed() const;
    int countEffect(const std::string& file) const;
    // Music calls in order (preload, play, pause, resume).
    std::vector<engine::AudioEvent> musicEvents() const;
    // Host requests in order (offered or not); how often the named one was carried out.
    std::vector<HostCall> hostCalls() const;
    int hostCallCount(const std::string& methodName) const;
    std::vector<engine::SceneChange> sceneChanges() const;

    // --- the stage --------------------------------------------------------------------------
    engine::Director& director() { return *director_; }
    engine::RecordingAudioPlayer& audio() { return audio_; }
    HeadlessHostServices& hostServices() { return services_; }
    // The recording renderer when no renderer was given, else nullptr.
    engine::RecordingRenderer* recordingRenderer() { return recording_.get(); }
    engine::Application* application() const { return app_; }
    engine::Scene* scene() const;
    // The running screen: the running scene's first child (nullptr when there is none).
    engine::Node* screen() const;
    template <class T>
    T* screenAs() const {
        return dynamic_cast<T*>(screen());
    }
    // Seconds of game time.
    double time() const;
    // True once the game asked the engine to end.
    bool ended() const;
    // The app's writable folder, ending with '/'.
    const std::string& writablePath() const { return writable_; }
    const HostOptions& options() const { return options_; }

    // --- lookups in the running scene -------------------------------------------------------
    // Nodes showing this picture or particle file (sprites, either picture of a button,
    // particle systems), in drawing order.
    std::vector<engine::Node*> findByFile(const std::string& file) const;
    engine::Node* findFirstByFile(const std::string& file) const;
    // Every node of type T, in drawing order.
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> found;
        for (engine::Node* node : allNodes())
            if (auto* typed = dynamic_cast<T*>(node)) found.push_back(typed);
        return found;
    }
    std::vector<engine::Node*> allNodes() const;
    // The button a touch at this design point would take, or nullptr.
    engine::Node* buttonAt(float x, float y) const;
    // The node's box and its centre on the screen (world design units).
    static engine::Rect worldBox(const engine::Node* node);
    static engine::Vec2 worldCentre(const engine::Node* node);

    // --- pictures ---------------------------------------------------------------------------
    // Captures the next frame into `path` (drawn at once, no game time passes). False, with the
    // reason in `error`, when the renderer cannot make pictures or the file cannot be written.
    bool capture(const std::string& path, std::string* error = nullptr);

  private:
    void record(HostEvent event);
    void prepareStage();
    void touches(int phase, float x, float y, int finger);

    HostOptions options_;
    // The services are declared before the director so they outlive it.
    engine::RecordingAudioPlayer audio_;
    HeadlessHostServices services_;
    std::unique_ptr<engine::RecordingRenderer> recording_;
    std::unique_ptr<engine::Director> director_;
    engine::Application* app_ = nullptr;
    std::vector<HostEvent> events_;
    // Play id -> file of the latest plays, to name what a stop stops.
    std::map<unsigned, std::string> effectFiles_;
    std::string writable_;
    bool ownsWritable_ = false;
    engine::HostSetup stage_;  // what the host handed the shared start-up
    bool inFrame_ = false;     // inside a frame's tick
    double frameStart_ = 0;    // game time when that frame began
    engine::LogSink previousSink_;
    std::function<void(const HostEvent&)> listener_;
    std::function<void(bool)> frameListener_;
    std::function<void(bool)> inputObserver_;
};

// The asset folder this build's assets are generated into.
const std::string& defaultAssetRoot();

}  // namespace headless
