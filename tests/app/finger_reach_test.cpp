// The game's small controls reach a finger's 96 units, on the real screens with the built
// pictures: a touch just inside a control's reach acts, just outside does not, one on a
// neighbour's own picture goes to the neighbour, and between two reaches the nearer centre wins.
// The settings panel's buttons, the spa's page arrows and small tools, the makeup table's bar
// arrows and the item lists' arrows.
#include "shared/finger_reach.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "app/scene_table.h"
#include "dressup/dress_up.h"
#include "engine/node/touch_reach.h"
#include "makeup/make_up.h"
#include "platform/headless/headless_host.h"
#include "screens/setting_panel.h"
#include "shared/shared_state.h"
#include "spa/spa.h"

namespace {

using engine::Vec2;
using Host = headless::HeadlessHost;

engine::Rect box(const engine::Node* node) { return engine::worldBoxOf(*node); }
Vec2 centre(const engine::Node* node) { return {box(node).midX(), box(node).midY()}; }
// Half a unit inside (+1) or outside (-1) the edge of a node's reach, straight above, below or
// right of its centre.
Vec2 aboveReach(const engine::Node* node, float inside) {
    return {centre(node).x, centre(node).y + kFingerSide / 2 - inside * 0.5f};
}
Vec2 belowReach(const engine::Node* node, float inside) {
    return {centre(node).x, centre(node).y - kFingerSide / 2 + inside * 0.5f};
}
Vec2 rightOfReach(const engine::Node* node, float inside) {
    return {centre(node).x + kFingerSide / 2 - inside * 0.5f, centre(node).y};
}

enum class Activity { Spa = 1, MakeUp = 2, DressUp = 3 };

// When a case looks: tools are taken as the finger comes down, buttons act as it lifts.
enum class When { Down, Lift, Both };

// One touch on one screen, and what it must have done.
struct ReachCase {
    const char* name;
    Activity activity;
    std::function<void(Host&)> before;  // brings the screen to the state the case needs
    std::function<Vec2(Host&)> where;
    std::function<bool(Host&)> acted;  // what the touch must have done (and nothing else did)
    When when;
};

Spa* spa(Host& h) { return h.screenAs<Spa>(); }
MakeUp* makeUp(Host& h) { return h.screenAs<MakeUp>(); }
DressUp* dressUp(Host& h) { return h.screenAs<DressUp>(); }
SettingPanel* panel(Host& h) {
    auto panels = h.findAll<SettingPanel>();
    return panels.empty() ? nullptr : panels.front();
}

void openPanel(Host& h) {
    h.tapNode(panel(h)->panelButton[1]);
    h.advance(0.5);
}
void spaPage(Host& h, int page) {
    while (spa(h)->page < page) {
        h.tapNode(spa(h)->rightArrow);
        h.advance(0.6);
    }
}
// Only button i of the panel (1 toggle, 2 home, 3 more apps, 4 share) reacted: it runs its spin
// or its tap pulse and no other does.
bool onlyPanelButton(Host& h, int i) {
    for (int b = 1; b <= 4; ++b)
        if ((panel(h)->panelButton[b]->numberOfRunningActions() > 0) != (b == i)) return false;
    return true;
}
bool spaHolds(Host& h, int step, int sliceTag = 0) {
    return spa(h)->selectedStep == step &&
           (sliceTag == 0 || spa(h)->draggedTool->tag() == sliceTag);
}
bool spaUntouched(Host& h, int page) { return spa(h)->selectedStep == 0 && spa(h)->page == page; }

engine::Node* slice(Host& h, int part) { return spa(h)->trayItem[12][part]; }
// The item list, and its arrows, come in with the first category chosen.
void chooseFirstCategory(Host& h) {
    h.tapNode(dressUp(h)->categoryButton[1]);
    h.advance(1.2);
}

const ReachCase kCases[] = {
    // The panel, open on the makeup table: four 90-unit buttons 95 apart along y 869.
    {"PanelToggleJustInsideAbove", Activity::MakeUp, openPanel,
     [](Host& h) { return aboveReach(panel(h)->panelButton[1], 1); },
     [](Host& h) { return !panel(h)->isOpen && panel(h)->nextScreen == 0; }, When::Lift},
    {"PanelToggleJustOutsideAbove", Activity::MakeUp, openPanel,
     [](Host& h) { return aboveReach(panel(h)->panelButton[1], -1); },
     [](Host& h) { return onlyPanelButton(h, 0) && panel(h)->isOpen; }, When::Lift},
    {"PanelBetweenToggleAndHomeNearerTheToggle", Activity::MakeUp, openPanel,
     [](Host& h) { return centre(panel(h)->panelButton[1]) + Vec2(47.3f, 0); },
     [](Host& h) { return !panel(h)->isOpen && panel(h)->nextScreen == 0; }, When::Lift},
    {"PanelBetweenToggleAndHomeNearerHome", Activity::MakeUp, openPanel,
     [](Host& h) { return centre(panel(h)->panelButton[1]) + Vec2(47.7f, 0); },
     [](Host& h) { return onlyPanelButton(h, 2) && panel(h)->nextScreen == 1; }, When::Lift},
    {"PanelMoreAppsJustInsideBelow", Activity::MakeUp, openPanel,
     [](Host& h) { return centre(panel(h)->panelButton[3]) - Vec2(0, 47.5f); },
     [](Host& h) { return onlyPanelButton(h, 3); }, When::Lift},
    // The spa's page arrows (64 x 72) and the tray beside them.
    {"SpaRightArrowJustInsideAbove", Activity::Spa, nullptr,
     [](Host& h) { return aboveReach(spa(h)->rightArrow, 1); },
     [](Host& h) { return spa(h)->page == 2; }, When::Lift},
    {"SpaRightArrowJustOutsideAbove", Activity::Spa, nullptr,
     [](Host& h) { return aboveReach(spa(h)->rightArrow, -1); },
     [](Host& h) { return spaUntouched(h, 1); }, When::Both},
    {"SpaRightArrowsReachOnTheTowelsPicture", Activity::Spa, nullptr,
     [](Host& h) {
         return Vec2(box(spa(h)->trayItem[3][0]).maxX() - 1, centre(spa(h)->rightArrow).y);
     },
     [](Host& h) { return spaUntouched(h, 1); },
     When::Both},  // the towel's own, though it cannot be taken yet
    {"SpaLeftArrowsReachOnASlicesPicture", Activity::Spa, [](Host& h) { spaPage(h, 5); },
     [](Host& h) { return Vec2(box(slice(h, 1)).minX() + 2, centre(spa(h)->leftArrow).y); },
     [](Host& h) { return spaHolds(h, 12, 2) && spa(h)->page == 5; }, When::Down},
    {"SpaLeftArrowJustInsideAboveBesideTheSlice", Activity::Spa, [](Host& h) { spaPage(h, 5); },
     [](Host& h) { return aboveReach(spa(h)->leftArrow, 1) + Vec2(8, 0); },
     [](Host& h) { return spaUntouched(h, 4); }, When::Lift},
    // The tools narrower than a finger: the tweezers (70 wide) and the cucumber slices (80 x 76).
    {"SpaTweezersJustInsideRight", Activity::Spa, [](Host& h) { spaPage(h, 4); },
     [](Host& h) { return rightOfReach(spa(h)->trayItem[11][0], 1); },
     [](Host& h) { return spaHolds(h, 11); }, When::Down},
    {"SpaTweezersJustOutsideRight", Activity::Spa, [](Host& h) { spaPage(h, 4); },
     [](Host& h) { return rightOfReach(spa(h)->trayItem[11][0], -1); },
     [](Host& h) { return spaUntouched(h, 4); }, When::Both},
    {"SpaBetweenTheSlicesNearerTheFirst", Activity::Spa, [](Host& h) { spaPage(h, 5); },
     [](Host& h) { return Vec2(box(slice(h, 1)).maxX() - 5, aboveReach(slice(h, 1), 2).y); },
     [](Host& h) { return spaHolds(h, 12, 2); }, When::Down},
    {"SpaBetweenTheSlicesNearerTheSecond", Activity::Spa, [](Host& h) { spaPage(h, 5); },
     [](Host& h) { return Vec2(box(slice(h, 1)).maxX() + 5, aboveReach(slice(h, 1), 2).y); },
     [](Host& h) { return spaHolds(h, 12, 3); }, When::Down},
    // The makeup table's bar arrows (64 x 72) beside the category bar's visible part.
    {"BarArrowJustInsideAbove", Activity::MakeUp, nullptr,
     [](Host& h) { return aboveReach(makeUp(h)->rightArrow, 1); },
     [](Host& h) { return makeUp(h)->barScrollPercent == 25; }, When::Lift},
    {"BarArrowJustOutsideAbove", Activity::MakeUp, nullptr,
     [](Host& h) { return aboveReach(makeUp(h)->rightArrow, -1); },
     [](Host& h) { return makeUp(h)->barScrollPercent == 0; }, When::Lift},
    {"BarArrowsReachOnACategoryButton", Activity::MakeUp,
     [](Host& h) { ASSERT_EQ(makeUp(h)->currentCategory, 0); },
     [](Host& h) {
         const engine::Rect view = makeUp(h)->categoryScroll->worldViewRect();
         return Vec2(view.maxX() - 2, centre(makeUp(h)->rightArrow).y);
     },
     [](Host& h) { return makeUp(h)->barScrollPercent == 0 && makeUp(h)->currentCategory > 0; },
     When::Lift},
    {"BarArrowsReachBesideTheCategoryBar", Activity::MakeUp, nullptr,
     [](Host& h) {
         const engine::Rect view = makeUp(h)->categoryScroll->worldViewRect();
         return Vec2(view.maxX() + 2, centre(makeUp(h)->rightArrow).y);
     },
     [](Host& h) { return makeUp(h)->barScrollPercent == 25; }, When::Lift},
    // The item list's arrows (72 x 56) in the dress-up room.
    {"ListArrowJustInsideBelow", Activity::DressUp, chooseFirstCategory,
     [](Host& h) { return belowReach(dressUp(h)->downArrow, 1); },
     [](Host& h) { return dressUp(h)->itemScrollPercent[1] > 0; }, When::Lift},
    {"ListArrowJustOutsideBelow", Activity::DressUp, chooseFirstCategory,
     [](Host& h) { return belowReach(dressUp(h)->downArrow, -1); },
     [](Host& h) { return dressUp(h)->itemScrollPercent[1] == 0; }, When::Lift},
    {"ListArrowsReachOnAThumbnail", Activity::DressUp,
     [](Host& h) {
         chooseFirstCategory(h);
         selected_hair = 0;
     },
     [](Host& h) {
         return Vec2(centre(dressUp(h)->downArrow).x, box(dressUp(h)->downArrow).maxY() + 8);
     },
     [](Host& h) { return dressUp(h)->itemScrollPercent[1] == 0 && selected_hair != 0; },
     When::Lift},
};

void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.name; }

class FingerReach : public ::testing::TestWithParam<ReachCase> {};

TEST_P(FingerReach, TouchGoesWhereTheRulesSay) {
    const ReachCase& c = GetParam();
    Host host;
    installGameSceneTable();
    ASSERT_TRUE(host.bootGame());
    if (engine::textureCache().get("Spa_Left_Arrow.png") == nullptr)
        GTEST_SKIP() << "the game's pictures are not built";
    host.advance(0.5);
    host.tap(180, 250);
    host.advance(1.2);
    static const Vec2 frames[] = {{}, {294, 700}, {512, 480}, {280, 265}};
    const Vec2 frame = frames[static_cast<int>(c.activity)];
    host.tap(frame.x, frame.y);
    host.advance(1.5);
    ASSERT_NE(host.screen(), nullptr);
    if (c.before) c.before(host);
    host.advance(0.6);
    const Vec2 at = c.where(host);
    host.touchDown(at.x, at.y);
    host.frames(1);
    if (c.when != When::Lift) {
        EXPECT_TRUE(c.acted(host)) << "finger down at (" << at.x << ", " << at.y << ")";
    }
    host.touchUp(at.x, at.y);
    host.frames(1);
    if (c.when != When::Down) {
        EXPECT_TRUE(c.acted(host)) << "finger lifted at (" << at.x << ", " << at.y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Controls, FingerReach, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
