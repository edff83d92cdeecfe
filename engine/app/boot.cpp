// The shared start-up, in the order boot.h gives.
#include "engine/app/boot.h"

#include <chrono>
#include <filesystem>
#include <random>
#include <system_error>

#include "engine/app/application.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/stage/director.h"

namespace engine {

// Splits start-up into two halves that boot joins: prepareStage fills the process-wide state
// (random source, file access, view factory) and the director, then launch runs the application
// against it. The order matters, since the application may draw random numbers, read assets or
// make its view while it starts. The seed comes back from prepareStage and boot copies it into the
// result last, so a failed launch still reports it.
std::uint64_t freshSeed() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::random_device entropy;
    // Two draws fill the high and low 32 bits; the cast to 64 bits must come before the shift,
    // which a 32-bit value could not hold.
    const std::uint64_t drawn = (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy();
    return static_cast<std::uint64_t>(now) ^ drawn;
}

std::uint64_t prepareStage(Director& director, const HostSetup& setup) {
    const std::uint64_t seed = setup.seed ? *setup.seed : freshSeed();
    seedRandom(seed);

    FileUtils& files = fileUtils();
    if (setup.assetReader) {
        files.setAssetReader(setup.assetReader);
    } else {
        // An empty reader clears one left by an earlier call; readAsset would otherwise keep
        // preferring it to the folder.
        files.setAssetReader({});
        files.setAssetRoot(setup.assetRoot);
        std::error_code code;
        // With the error_code overload a failed lookup counts as a missing folder instead of
        // throwing.
        if (setup.assetRoot.empty() || !std::filesystem::is_directory(setup.assetRoot, code))
            logEngineWarning("assets folder \"%s\" is missing: pictures and sounds will be too",
                             setup.assetRoot.c_str());
    }
    if (setup.writablePath.empty())
        logEngineWarning("no writable folder was given: the current folder is used");
    files.setWritablePath(setup.writablePath);

    if (setup.audio) director.setAudio(setup.audio);
    if (setup.hostServices) director.setHostServices(setup.hostServices);

    GLView::setFactory(setup.viewFactory);
    GLView::setDefaultFrameSize(setup.frameSize);
    return seed;
}

BootResult launch(Director& director, Application* app, const HostSetup& setup) {
    BootResult result;
    if (!app) {
        result.error = "the game did not create its application";
        logEngineWarning("start-up: %s", result.error.c_str());
        return result;
    }
    app->initGLContextAttrs();
    result.started = app->applicationDidFinishLaunching();
    GLView::setFactory({});
    if (!result.started) result.error = "the game's start-up reported failure";
    if (setup.renderer) director.setRenderer(setup.renderer());
    return result;
}

BootResult boot(Director& director, Application* app, const HostSetup& setup) {
    const std::uint64_t seed = prepareStage(director, setup);
    BootResult result = launch(director, app, setup);
    result.seed = seed;
    return result;
}

}  // namespace engine
