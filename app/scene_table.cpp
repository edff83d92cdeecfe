// The scene table. Going deeper into the game (and the panel's home button) slides the new screen
// in from the bottom; going back (the chooser's home button and every back key) from the top.
#include "app/scene_table.h"

#include <iterator>
#include <memory>

#include "app/download_wait.h"
#include "dressup/dress_up.h"
#include "engine/host/asset_delivery.h"
#include "makeup/make_up.h"
#include "screens/level_screen.h"
#include "screens/main_screen.h"
#include "shared/screen_scene.h"
#include "shared/shared_state.h"
#include "spa/spa.h"

namespace {
using engine::Transition;

constexpr SceneRoute kRoutes[] = {
    {Exit::TitlePlay, ScreenId::Chooser, Transition::SlideInFromBottom},
    {Exit::ChooserFrame1, ScreenId::Spa, Transition::SlideInFromBottom},
    {Exit::ChooserFrame2, ScreenId::MakeUp, Transition::SlideInFromBottom},
    {Exit::ChooserFrame3, ScreenId::DressUp, Transition::SlideInFromBottom},
    {Exit::ChooserHome, ScreenId::Title, Transition::SlideInFromTop},
    {Exit::ChooserBack, ScreenId::Title, Transition::SlideInFromTop},
    {Exit::ActivityBack, ScreenId::Chooser, Transition::SlideInFromTop},
    {Exit::PanelHome, ScreenId::Chooser, Transition::SlideInFromBottom},
};
// Runs at compile time. Swapping two rows fails the loop, and a missing last row fails the count:
// PanelHome is 7, so there must be 8 rows. PanelHome has to stay the last way out, since the count
// is taken from it.
constexpr bool rowsFollowTheWaysOut() {
    for (std::size_t i = 0; i < std::size(kRoutes); ++i)
        if (static_cast<std::size_t>(kRoutes[i].exit) != i) return false;
    return std::size(kRoutes) == static_cast<std::size_t>(Exit::PanelHome) + 1;
}
static_assert(rowsFollowTheWaysOut(), "one row for every way out, in their order");

std::unique_ptr<engine::Scene> newScene(ScreenId screen) {
    switch (screen) {
        case ScreenId::Title:
            return MainScreen::createScene();
        case ScreenId::Chooser:
            return LevelScreen::createScene();
        case ScreenId::Spa:
            return Spa::createScene();
        case ScreenId::MakeUp:
            return MakeUp::createScene();
        case ScreenId::DressUp:
            return DressUp::createScene();
    }
    return nullptr;
}

// What the player pressed to leave by `exit`: where a wait for the next screen's download shows.
engine::Node* pressedNode(Exit exit) {
    // The screen is taken to be the running scene's first child. With no scene or no children it
    // is null, and the casts below then give null too.
    engine::Scene* scene = engine::director().runningScene();
    engine::Node* screen =
        scene && !scene->children().empty() ? scene->children().front() : nullptr;
    if (exit == Exit::TitlePlay) {
        if (auto* title = dynamic_cast<MainScreen*>(screen)) return title->playButton;
    }
    // The number is the index into selectionFrame, and 0 means that the exit has no frame.
    // ChooserFrame2 gives 2 and so returns selectionFrame[2].
    const int frame = exit == Exit::ChooserFrame1   ? 1
                      : exit == Exit::ChooserFrame2 ? 2
                      : exit == Exit::ChooserFrame3 ? 3
                                                    : 0;
    if (frame != 0) {
        if (auto* chooser = dynamic_cast<LevelScreen*>(screen))
            return chooser->selectionFrame[frame];
    }
    // For the home and back exits the wait gets no node and puts its bar at the foot of the
    // screen.
    return nullptr;
}
}  // namespace

// The static_assert above makes this plain index right: ChooserFrame2 has the value 2 and finds
// the MakeUp row.
const SceneRoute& sceneRoute(Exit exit) { return kRoutes[static_cast<int>(exit)]; }

void followSceneTable(Exit exit) {
    const SceneRoute route = sceneRoute(exit);
    DownloadWait::runWhenReady(route.to, pressedNode(exit),
                               [route] { changeScene(newScene(route.to), route.transition); });
}

const std::vector<std::string>& pictureGroups(ScreenId screen) {
    static const std::vector<std::string> title{"title"}, menus{"menus"},
        spa{"menus", "girl", "spa"}, makeUp{"menus", "girl", "makeup"}, dressUp{"menus", "dressup"};
    switch (screen) {
        case ScreenId::Title:
            return title;
        case ScreenId::Chooser:
            return menus;
        case ScreenId::Spa:
            return spa;
        case ScreenId::MakeUp:
            return makeUp;
        case ScreenId::DressUp:
            return dressUp;
    }
    return menus;
}

void getReadyForSceneTable(Exit exit) {
    const ScreenId to = sceneRoute(exit).to;
    // A screen still downloading has nothing to get ready yet; asking moves its download first.
    if (!engine::screenAssetsReady(screenIdName(to))) return;
    if (engine::Director* director = engine::Director::current())
        director->prepareAhead(pictureGroups(to));
}

void startOverAtTitle() {
    // A new game starts as a new launch does: nothing chosen is kept.
    resetChosenItems();
    changeScene(newScene(ScreenId::Title), engine::Transition::None);
}

// Leaving and getting ready are installed as a pair; both look up the same row, so the pictures
// prepared belong to the screen that follows.
void installGameSceneTable() { installSceneTable({followSceneTable, getReadyForSceneTable}); }
