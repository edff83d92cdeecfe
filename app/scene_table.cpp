// The scene table. Going deeper into the game (and the panel's home button) slides the new screen
// in from the bottom; going back (the chooser's home button and every back key) from the top.
#include "app/scene_table.h"

#include <iterator>
#include <memory>

#include "dressup/dress_up.h"
#include "makeup/make_up.h"
#include "screens/level_screen.h"
#include "screens/main_screen.h"
#include "shared/conventions.h"
#include "spa/spa.h"

namespace {
using engine::Transition;

constexpr SceneRoute kRoutes[] = {
    {Exit::TitlePlay, Screen::Chooser, Transition::SlideInFromBottom},
    {Exit::ChooserFrame1, Screen::Spa, Transition::SlideInFromBottom},
    {Exit::ChooserFrame2, Screen::MakeUp, Transition::SlideInFromBottom},
    {Exit::ChooserFrame3, Screen::DressUp, Transition::SlideInFromBottom},
    {Exit::ChooserHome, Screen::Title, Transition::SlideInFromTop},
    {Exit::ChooserBack, Screen::Title, Transition::SlideInFromTop},
    {Exit::ActivityBack, Screen::Chooser, Transition::SlideInFromTop},
    {Exit::PanelHome, Screen::Chooser, Transition::SlideInFromBottom},
};
constexpr bool rowsFollowTheWaysOut() {
    for (std::size_t i = 0; i < std::size(kRoutes); ++i)
        if (static_cast<std::size_t>(kRoutes[i].exit) != i) return false;
    return std::size(kRoutes) == static_cast<std::size_t>(Exit::PanelHome) + 1;
}
static_assert(rowsFollowTheWaysOut(), "one row for every way out, in their order");

std::unique_ptr<engine::Scene> newScene(Screen screen) {
    switch (screen) {
        case Screen::Title:
            return MainScreen::createScene();
        case Screen::Chooser:
            return LevelScreen::createScene();
        case Screen::Spa:
            return Spa::createScene();
        case Screen::MakeUp:
            return MakeUp::createScene();
        case Screen::DressUp:
            return DressUp::createScene();
    }
    return nullptr;
}
}  // namespace

const SceneRoute& sceneRoute(Exit exit) { return kRoutes[static_cast<int>(exit)]; }

void followSceneTable(Exit exit) {
    const SceneRoute& route = sceneRoute(exit);
    changeScene(newScene(route.to), route.transition);
}

void installGameSceneTable() { installSceneTable(followSceneTable); }
