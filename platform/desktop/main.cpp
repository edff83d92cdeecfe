// belvia: the game in a desktop window, or (with --headless) a scripted run without one.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/application.h"
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/desktop_options.h"

#if __has_include("app/entry_hook.h")
#include "app/entry_hook.h"
#define BELVIA_HAS_GAME 1
#endif
#if __has_include("shared/demo_class.h")
#include "shared/demo_class.h"
#define BELVIA_HAS_ACTIVITY_CLASS 1
#endif
#if defined(BELVIA_HAS_HEADLESS) && __has_include("platform/headless/headless_cli.h")
#include "platform/headless/headless_cli.h"
#else
#undef BELVIA_HAS_HEADLESS
#endif

#ifndef BELVIA_DEFAULT_ASSET_DIR
#define BELVIA_DEFAULT_ASSET_DIR "assets"
#endif

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const desktop::ParseResult parsed = desktop::parseDesktopOptions(args);
    if (parsed.options.headless) {
#ifdef BELVIA_HAS_HEADLESS
        return runHeadless(argc, argv);
#else
        std::fprintf(stderr, "belvia: this build has no headless host\n");
        return 2;
#endif
    }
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
#ifdef BELVIA_HAS_ACTIVITY_CLASS
    setup.activityClassName = AppActivityClassName;
#endif
#ifdef BELVIA_HAS_GAME
    setup.startGame = [] {
        belvia_app_init(nullptr);
        return engine::Application::instance();
    };
#endif
    desktop::DesktopHost host(std::move(setup));
    return host.run();
}
