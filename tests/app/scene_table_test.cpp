// The scene table's picture groups follow the pictures: every picture a screen shows at its start
// lies on a page of a group the table gets ready for that screen (else a slide into it would wait
// for a page nobody readied).
#include "app/scene_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "dressup/dress_up.h"
#include "engine/pictures/texture.h"
#include "engine/render/renderer.h"
#include "makeup/make_up.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/tree_dump.h"
#include "screens/level_screen.h"
#include "screens/main_screen.h"
#include "shared/shared_state.h"
#include "spa/spa.h"

namespace {

struct ScreenCase {
    ScreenId screen;
    std::function<std::unique_ptr<engine::Scene>()> make;
};

TEST(SceneTable, EachScreensPicturesLieInTheGroupsItIsGotReadyFor) {
    const ScreenCase cases[] = {
        {ScreenId::Title, [] { return MainScreen::createScene(); }},
        {ScreenId::Chooser, [] { return LevelScreen::createScene(); }},
        {ScreenId::Spa, [] { return Spa::createScene(); }},
        {ScreenId::MakeUp, [] { return MakeUp::createScene(); }},
        {ScreenId::DressUp, [] { return DressUp::createScene(); }},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(screenIdName(c.screen));
        resetSharedState();
        headless::HeadlessHost host;
        host.runScene(c.make());
        const auto& groups = pictureGroups(c.screen);
        std::set<std::string> seen;
        for (engine::Node* node : host.allNodes()) {
            const std::string file = headless::nodeFile(*node);
            if (file.empty() || !seen.insert(file).second) continue;
            const auto entry = engine::textureCache().atlasEntry(file);
            if (!entry) continue;  // a picture of its own, loaded when drawn
            EXPECT_NE(std::find(groups.begin(), groups.end(), entry->group), groups.end())
                << file << " lies in group " << entry->group;
        }
        EXPECT_GE(seen.size(), 3u) << "the screen showed its pictures";
    }
}

// A renderer whose pages are never ready: every slide holds for as long as it may.
class NeverReady : public engine::RecordingRenderer {
  public:
    bool preparePages(const std::vector<const engine::TexturePage*>&) override { return false; }
};

// The back key while the slide to the spa waits for its pictures acts as it does during the
// frame's pulse: the chooser goes back to the title in the spa's place, one slide.
TEST(SceneTable, TheBackKeyWhileASlideWaitsForItsPicturesLeadsBackInstead) {
    NeverReady renderer;
    engine::textureCache().setDecodeAhead(true);
    {
        headless::HeadlessHost host({.renderer = &renderer});
        ASSERT_TRUE(host.bootGame());
        host.advance(1.0);
        host.tap(180, 250);  // play
        host.advance(2.0);
        ASSERT_NE(host.screenAs<LevelScreen>(), nullptr);
        host.tap(294, 700);  // frame 1: the spa, after the frame's pulse
        host.advance(0.6);
        ASSERT_TRUE(host.director().isHoldingSlide());
        host.backKey();
        host.advance(2.0);
        EXPECT_NE(host.screenAs<MainScreen>(), nullptr);
        EXPECT_FALSE(host.director().isInTransition());
        EXPECT_EQ(host.sceneChanges().back().transition, engine::Transition::SlideInFromTop);
        EXPECT_TRUE(host.warnings().empty()) << ::testing::PrintToString(host.warnings());
    }
    engine::textureCache().setDecodeAhead(false);
}

}  // namespace
