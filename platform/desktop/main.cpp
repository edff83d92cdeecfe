// belvia: the game in a desktop window, or (with --headless) a scripted run without one.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app/entry_hook.h"
#include "app/presentation.h"
#include "engine/app/application.h"
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/desktop_options.h"
#include "platform/headless/headless_cli.h"
#include "shared/layout.h"

// Parses the command line, then either hands the untouched arguments to the headless host or
// builds the window host's setup and returns the status of its run. Headless is tested first
// because parsing stops as soon as such a flag is found. Help goes to stdout with status 0, a bad
// line to stderr with status 2.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const desktop::ParseResult parsed = desktop::parseDesktopOptions(args);
    if (parsed.options.headless) return runHeadless(argc, argv);
    if (parsed.help) {
        std::fputs(desktop::desktopUsage(), stdout);
        return 0;
    }
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "belvia: %s\n%s", parsed.error.c_str(), desktop::desktopUsage());
        return 2;
    }

    desktop::DesktopHostSetup setup;
    setup.options = parsed.options;
    setup.fallbackAssetDir = BELVIA_DEFAULT_ASSET_DIR;
    setup.startGame = [] {
        // The hook has to run before instance() is asked for, since it creates the application
        // returned here.
        belvia_app_init(nullptr);
        return engine::Application::instance();
    };
    setup.designShape = kDesignSize;
    setup.backdrop = kBackdrop;
    desktop::DesktopHost host(std::move(setup));
    return host.run();
}
