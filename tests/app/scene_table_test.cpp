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
#include "makeup/make_up.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/tree_dump.h"
#include "screens/level_screen.h"
#include "screens/main_screen.h"
#include "shared/shared_state.h"
#include "spa/spa.h"

namespace {

struct ScreenCase {
    Screen screen;
    std::function<std::unique_ptr<engine::Scene>()> make;
};

TEST(SceneTable, EachScreensPicturesLieInTheGroupsItIsGotReadyFor) {
    const ScreenCase cases[] = {
        {Screen::Title, [] { return MainScreen::createScene(); }},
        {Screen::Chooser, [] { return LevelScreen::createScene(); }},
        {Screen::Spa, [] { return Spa::createScene(); }},
        {Screen::MakeUp, [] { return MakeUp::createScene(); }},
        {Screen::DressUp, [] { return DressUp::createScene(); }},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(screenName(c.screen));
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

}  // namespace
