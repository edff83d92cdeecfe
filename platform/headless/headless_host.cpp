// The headless host: stage set-up, the virtual clock, injected input and the event record.
// (Launching the game itself lives in game_boot.cpp, so suites with their own application do not
// need the game linked.)
#include "platform/headless/headless_host.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/app/boot.h"
#include "engine/pictures/texture.h"
#include "engine/stage/gl_view.h"
#include "platform/headless/tree_dump.h"
#include "shared/layout.h"

namespace headless {

namespace fs = std::filesystem;

namespace {

// Plays whose file a later stop can still name; older plays are long over in any game.
constexpr std::size_t kEffectFilesKept = 4096;

// An empty name would come out as "/", the root of the file system, so callers settle on a real
// folder first: the constructor passes either the non-empty option, the temporary folder or "./".
std::string withSeparator(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

// A fresh folder of our own under the system's temporary folder, or empty when none can be made.
std::string makeTemporaryFolder() {
    // The error_code form reports a failure here instead of throwing, so the caller can fall back
    // to another folder.
    std::error_code error;
    const fs::path base = fs::temp_directory_path(error);
    if (error) return {};
    std::string pattern = (base / "belvia-headless-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place and creates the folder, so it needs the
    // string's own writable buffer, and afterwards the pattern holds the real name.
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

// Walks depth first and adds a parent before its descendants. The node passed in is not added
// itself, so a scene never appears in its own list.
void collect(engine::Node* node, std::vector<engine::Node*>& out) {
    for (engine::Node* child : node->children()) {
        out.push_back(child);
        collect(child, out);
    }
}

}  // namespace

const std::string& defaultAssetRoot() {
#ifdef BELVIA_DEFAULT_ASSET_DIR
    static const std::string root = BELVIA_DEFAULT_ASSET_DIR;
#else
    static const std::string root = "assets";
#endif
    return root;
}

HeadlessHost::HeadlessHost(HostOptions options) : options_(std::move(options)) {
    // The sink goes in before the director exists so that lines logged during construction are
    // recorded too; record() copes with the missing director. The old sink is kept for the
    // destructor to put back.
    previousSink_ = engine::setLogSink([this](const engine::LogRecord& line) {
        HostEvent event;
        event.kind = HostEvent::Kind::Log;
        event.log = line;
        record(std::move(event));
        // Prints from the original line, because the event holding the copy has already been moved
        // into the record.
        if (options_.echoLog)
            std::fprintf(stderr, "[%s] %s\n", line.tag.empty() ? "log" : line.tag.c_str(),
                         line.text.c_str());
    });

    if (!options_.renderer) recording_ = std::make_unique<engine::RecordingRenderer>();
    director_ = std::make_unique<engine::Director>();
    director_->setAudio(&audio_);
    director_->setHostServices(&services_);
    director_->setRenderer(options_.renderer ? options_.renderer : recording_.get());
    director_->setDrawPolicy(options_.drawPolicy);

    services_.setMissingMethods(options_.missingHostMethods);
    services_.setObserver([this](const HostCall& call) {
        HostEvent event;
        event.kind = HostEvent::Kind::Host;
        event.host = call;
        record(std::move(event));
    });
    audio_.setObserver([this](const engine::AudioEvent& audio) {
        HostEvent event;
        event.kind = isEffectEvent(audio.kind) ? HostEvent::Kind::Sound : HostEvent::Kind::Music;
        event.audio = audio;
        if (audio.kind == engine::AudioEvent::Kind::EffectPlay) {
            // Remembers the file under the play id for a later stop. The map is sorted by id, so
            // once it holds 4097 entries the one with the lowest id goes, which is the oldest play
            // as long as ids grow.
            effectFiles_[audio.id] = audio.file;
            if (effectFiles_.size() > kEffectFilesKept) effectFiles_.erase(effectFiles_.begin());
        }
        // A stop that arrives without a file name borrows it from the remembered play with the
        // same id. If that play is unknown or already dropped, the name stays empty.
        if (audio.kind == engine::AudioEvent::Kind::EffectStop && event.audio.file.empty()) {
            auto found = effectFiles_.find(audio.id);
            if (found != effectFiles_.end()) event.audio.file = found->second;
        }
        record(std::move(event));
    });
    director_->setSceneObserver([this](const engine::SceneChange& change) {
        HostEvent event;
        event.kind = HostEvent::Kind::Scene;
        event.scene = change;
        record(std::move(event));
    });

    // Process-wide state: what a fresh launch on this device would see.
    engine::textureCache().clear();
    if (!options_.writablePath.empty()) {
        // A folder that cannot be made only causes a warning; the path is still used as given.
        // This branch leaves ownsWritable_ false, so a folder named by the caller is not deleted
        // with the host.
        std::error_code error;
        fs::create_directories(options_.writablePath, error);
        if (error)
            engine::logEngineWarning("headless: cannot make the writable folder %s: %s",
                                     options_.writablePath.c_str(), error.message().c_str());
        writable_ = withSeparator(options_.writablePath);
    } else {
        writable_ = makeTemporaryFolder();
        // Ownership must be decided before the "./" fallback is filled in. Set after it, the flag
        // would be true for "./" and the destructor would remove the current folder with
        // everything in it.
        ownsWritable_ = !writable_.empty();
        if (!ownsWritable_) {
            engine::logEngineWarning("headless: cannot make a temporary writable folder; using ./");
            writable_ = "./";
        }
        writable_ = withSeparator(writable_);
    }
    // stage_ is kept as a member because boot() hands the same set-up to the launch later.
    stage_.assetRoot = options_.assetRoot.empty() ? defaultAssetRoot() : options_.assetRoot;
    stage_.writablePath = writable_;
    stage_.seed = options_.seed;
    stage_.frameSize = options_.frame;
    // The services are already the director's; the renderer too (set above).
    engine::prepareStage(*director_, stage_);
}

HeadlessHost::~HeadlessHost() {
    // The director goes first, while the record it may still log into exists.
    director_.reset();
    // The installed sink captures this host, so it must be gone before the host's members are
    // destroyed.
    engine::setLogSink(previousSink_);
    if (ownsWritable_) {
        std::error_code error;
        fs::remove_all(writable_, error);
    }
}

void HeadlessHost::record(HostEvent event) {
    // The director is null early in construction and again while it is being torn down; events
    // from those moments are stamped 0.
    event.t = director_ ? director_->gameTime() : 0.0;
    // The director counts a tick once it is over; what happens inside it belongs to its end time,
    // so a 0.5 s timer is stamped 0.5.
    if (inFrame_ && event.t == frameStart_) event.t += engine::Director::kTickSeconds;
    events_.push_back(std::move(event));
    // The listener runs before trimming, so it sees each event whatever the limit. Its reference
    // points into events_, so a listener that needs the event later must copy it.
    if (listener_) listener_(events_.back());
    engine::trimOldest(events_, options_.eventLimit);
}

void HeadlessHost::clearEvents() { events_.clear(); }

// --- start ---------------------------------------------------------------------------------

bool HeadlessHost::boot(engine::Application& app) {
    // Set before the launch, and kept even when start-up fails, so background() and foreground()
    // reach this application from here on.
    app_ = &app;
    return engine::launch(*director_, &app, stage_).started;
}

void HeadlessHost::prepareStage() {
    if (director_->openGLView()) return;
    auto view = std::make_unique<engine::GLView>("belvia", options_.frame);
    view->setDesignResolutionSize(kDesignSize.width, kDesignSize.height,
                                  engine::ResolutionPolicy::ExactFit);
    director_->setOpenGLView(std::move(view));
}

void HeadlessHost::runScene(std::unique_ptr<engine::Scene> scene) {
    if (!scene) return;
    prepareStage();
    if (!director_->runningScene())
        director_->runWithScene(std::move(scene));
    else
        director_->replaceScene(std::move(scene), engine::Transition::None, 0);
}

// --- clock ---------------------------------------------------------------------------------

void HeadlessHost::advance(double seconds) {
    // Written as a negated test so that NaN is turned away along with zero and negative times.
    if (!(seconds > 0)) return;
    // With 1/60 s ticks, 0.5 s gives 30 frames, 0.02 s is 1.2 frames and gives 1, and 0.005 s is
    // 0.3 frames and gives none.
    frames(static_cast<int>(std::llround(seconds / engine::Director::kTickSeconds)));
}

void HeadlessHost::frames(int count) {
    for (int i = 0; i < count; ++i) {
        // A stopped loop gets no frames at all, as a device in the background draws none.
        if (!director_->isAnimating() || director_->isEndRequested()) return;
        // These two fields bracket the tick for record(). The flag is cleared before the frame
        // listener runs, so an event recorded from there is not moved a tick ahead.
        inFrame_ = true;
        frameStart_ = director_->gameTime();
        const bool drawn = director_->mainLoop(engine::Director::kTickSeconds);
        inFrame_ = false;
        if (frameListener_) frameListener_(drawn);
    }
}

bool HeadlessHost::settle(double maxSeconds) {
    // A negative limit counts as 0: the state is tested once and no frame runs. A limit of 10 s
    // allows 600 frames.
    const long most = std::lround(std::max(0.0, maxSeconds) / engine::Director::kTickSeconds);
    for (long frame = 0;; ++frame) {
        // Rest is tested before the limit, so a game that comes to rest on the very last allowed
        // frame still counts as settled, and one already at rest runs no frame at all.
        if (director_->isSettled() || director_->isEndRequested()) return true;
        if (frame >= most || !director_->isAnimating()) return false;
        frames(1);
    }
}

// --- input ---------------------------------------------------------------------------------

void HeadlessHost::touches(int phase, float x, float y, int finger) {
    // Each call delivers a single touch. Phase 0 begins it, 1 moves it and any other value ends
    // it, with the input observer called on both sides of the dispatch.
    const engine::Touches list{engine::Touch{finger, engine::Vec2(x, y)}};
    auto& dispatcher = director_->eventDispatcher();
    if (inputObserver_) inputObserver_(false);
    switch (phase) {
        case 0:
            dispatcher.touchesBegan(list);
            break;
        case 1:
            dispatcher.touchesMoved(list);
            break;
        default:
            dispatcher.touchesEnded(list);
            break;
    }
    if (inputObserver_) inputObserver_(true);
}

void HeadlessHost::touchDown(float x, float y, int finger) { touches(0, x, y, finger); }
void HeadlessHost::touchMove(float x, float y, int finger) { touches(1, x, y, finger); }
void HeadlessHost::touchUp(float x, float y, int finger) { touches(2, x, y, finger); }

// Both touches are injected between frames, so what they trigger is stamped with the current
// clock. No frame follows the release; anything that needs a tick waits for the next one.
void HeadlessHost::tap(float x, float y) {
    touchDown(x, y);
    frames(1);
    touchUp(x, y);
}

void HeadlessHost::tapNode(const engine::Node* node) {
    if (!node) return;
    // The point is worked out before the touch and the node is not used afterwards, so the tap may
    // destroy it. The touch goes through the dispatcher, so whatever takes input at that point
    // gets it, which need not be this node.
    const engine::Vec2 at = worldCentre(node);
    tap(at.x, at.y);
}

void HeadlessHost::drag(float x1, float y1, float x2, float y2, int moves) {
    if (moves < 1) moves = 1;
    touchDown(x1, y1);
    for (int i = 1; i <= moves; ++i) {
        frames(1);
        // The fraction ends at exactly 1. From x 100 to 200 in 4 moves the finger goes to 125,
        // 150, 175 and 200, and 5 frames run in all. With the frame loop stopped the moves are
        // still delivered, but no time passes between them.
        const float f = static_cast<float>(i) / static_cast<float>(moves);
        touchMove(x1 + (x2 - x1) * f, y1 + (y2 - y1) * f);
    }
    frames(1);
    touchUp(x2, y2);
}

void HeadlessHost::keyRelease(int keyCode) {
    if (inputObserver_) inputObserver_(false);
    director_->eventDispatcher().keyReleased(keyCode);
    if (inputObserver_) inputObserver_(true);
}

void HeadlessHost::background() {
    // Only the application's handler runs here; the host does not stop the clock itself. frames()
    // and settle() go by what the director's isAnimating() says afterwards.
    if (app_) app_->applicationDidEnterBackground();
}

void HeadlessHost::foreground() {
    if (app_) app_->applicationWillEnterForeground();
}

// --- stage ---------------------------------------------------------------------------------

engine::Scene* HeadlessHost::scene() const { return director_->runningScene(); }

engine::Node* HeadlessHost::screen() const {
    engine::Scene* running = scene();
    if (!running || running->children().empty()) return nullptr;
    return running->children().front();
}

double HeadlessHost::time() const { return director_->gameTime(); }
bool HeadlessHost::ended() const { return director_->isEndRequested(); }

// --- lookups -------------------------------------------------------------------------------

std::vector<engine::Node*> HeadlessHost::allNodes() const {
    // The pointers are not owned and hold only while the scene's tree stays as it is, so look
    // nodes up again after running frames or injecting input.
    std::vector<engine::Node*> nodes;
    if (engine::Scene* running = scene()) collect(running, nodes);
    return nodes;
}

std::vector<engine::Node*> HeadlessHost::findByFile(const std::string& file) const {
    std::vector<engine::Node*> found;
    for (engine::Node* node : allNodes()) {
        // A button is also matched by its pressed picture. One combined test keeps a button whose
        // two pictures share a file from being listed twice.
        auto* button = dynamic_cast<engine::ImageButton*>(node);
        if (nodeFile(*node) == file || (button && button->pressedFile() == file))
            found.push_back(node);
    }
    return found;
}

engine::Node* HeadlessHost::findFirstByFile(const std::string& file) const {
    auto found = findByFile(file);
    return found.empty() ? nullptr : found.front();
}

engine::Node* HeadlessHost::buttonAt(float x, float y) const {
    return director_->eventDispatcher().buttonAt(engine::Vec2(x, y));
}

engine::Rect HeadlessHost::worldBox(const engine::Node* node) {
    if (!node) return {};
    const engine::Size size = node->contentSize();
    // All four corners are converted because a turned or mirrored node can have any of them as its
    // extreme. If the corners land at x 300, 200, 200 and 300, the box starts at 200 and is 100
    // wide, never negative.
    const engine::Vec2 corners[4] = {node->convertToWorldSpace({0, 0}),
                                     node->convertToWorldSpace({size.width, 0}),
                                     node->convertToWorldSpace({size.width, size.height}),
                                     node->convertToWorldSpace({0, size.height})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const auto& p : corners) {
        minX = std::fmin(minX, p.x);
        maxX = std::fmax(maxX, p.x);
        minY = std::fmin(minY, p.y);
        maxY = std::fmax(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

engine::Vec2 HeadlessHost::worldCentre(const engine::Node* node) {
    // A null node gives a default point, which looks like a real position; tapNode() therefore
    // checks for null itself before tapping.
    if (!node) return {};
    const engine::Size size = node->contentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

}  // namespace headless
