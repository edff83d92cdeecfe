// Scene changes wait for a host that is still downloading the next screen's assets: the pressed
// frame shows the progress (a cloud with a cross while the download cannot go on), the change
// happens once they are in, and the back key still wins.
#include "app/download_wait.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/host/asset_delivery.h"
#include "engine/node/sprite.h"
#include "platform/headless/headless_host.h"
#include "screens/level_screen.h"
#include "screens/main_screen.h"
#include "spa/spa.h"

namespace {

// A host's downloads, set by hand: a screen is ready once marked so.
class FakeDelivery : public engine::AssetDelivery {
  public:
    bool screenReady(const std::string& screen) override {
        asked[screen]++;
        return ready.count(screen) != 0;
    }
    float screenProgress(const std::string& screen) override {
        return progress.count(screen) ? progress[screen] : 0.0f;
    }
    bool screenStalled(const std::string& screen) override { return stalled.count(screen) != 0; }
    std::map<std::string, bool> ready, stalled;
    std::map<std::string, float> progress;
    std::map<std::string, int> asked;
};

class DownloadWaitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        delivery_.ready = {{"title", true}, {"chooser", true}};
        engine::setAssetDelivery(&delivery_);
        ASSERT_TRUE(host_.bootGame());
        host_.advance(1.0);
        host_.tap(180, 250);  // play
        host_.advance(1.2);
        ASSERT_NE(host_.screenAs<LevelScreen>(), nullptr);
    }
    void TearDown() override { engine::setAssetDelivery(nullptr); }

    // Finds the wait by its type among the direct children of the current screen; null means that
    // no wait is showing there.
    DownloadWait* wait() const {
        for (engine::Node* child : host_.screen()->children()) {
            if (auto* w = dynamic_cast<DownloadWait*>(child)) return w;
        }
        return nullptr;
    }

    // The wait's pictures that show, by file.
    std::set<std::string> shown() const {
        std::set<std::string> files;
        for (engine::Node* child : wait()->children()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->isVisible()) files.insert(sprite->file());
        }
        return files;
    }

    // Declared before the host so that it is destroyed after it: members go in reverse order.
    FakeDelivery delivery_;
    headless::HeadlessHost host_;
};

TEST_F(DownloadWaitTest, TheChooserWaitsOnItsFrameAndGoesOnOnceTheSpaIsIn) {
    auto* chooser = host_.screenAs<LevelScreen>();
    host_.tap(294, 700);  // frame 1
    host_.advance(1.5);
    EXPECT_EQ(host_.screenAs<LevelScreen>(), chooser) << "no spa without its pictures";
    ASSERT_NE(wait(), nullptr);
    EXPECT_GT(delivery_.asked["spa"], 1) << "asked every frame, so the host hurries it";
    // The bar sits on the pressed frame.
    EXPECT_TRUE(chooser->selectionFrame[1]->boundingBox().containsPoint(wait()->position()));
    EXPECT_TRUE(host_.hasLog("Waiting for the spa download."));

    delivery_.progress["spa"] = 0.5f;
    host_.advance(0.2);
    EXPECT_EQ(host_.screenAs<LevelScreen>(), chooser);
    delivery_.ready["spa"] = true;
    host_.advance(1.0);
    ASSERT_NE(host_.screenAs<Spa>(), nullptr);
    EXPECT_EQ(host_.sceneChanges().back().transition, engine::Transition::SlideInFromBottom);
    EXPECT_TRUE(host_.warnings().empty()) << ::testing::PrintToString(host_.warnings());
}

TEST_F(DownloadWaitTest, AStalledDownloadShowsACloudInTheBarsPlaceUntilItGoesOn) {
    const std::set<std::string> bar{"download-bar-track", "download-bar-fill"};
    host_.tap(294, 700);  // frame 1
    host_.advance(0.5);
    ASSERT_NE(wait(), nullptr);
    EXPECT_EQ(shown(), bar);
    delivery_.stalled["spa"] = true;
    host_.advance(0.2);
    EXPECT_EQ(shown(), std::set<std::string>{"download-cloud"});
    EXPECT_TRUE(host_.hasLog("The spa download cannot go on for now."));
    delivery_.stalled.clear();
    host_.advance(0.2);
    EXPECT_EQ(shown(), bar);
    EXPECT_TRUE(host_.hasLog("The spa download goes on."));
    delivery_.ready["spa"] = true;
    host_.advance(1.0);
    EXPECT_NE(host_.screenAs<Spa>(), nullptr);
}

// A game waiting for a download is not at rest: a host's test waiting for it waits for the spa.
TEST_F(DownloadWaitTest, AWaitKeepsTheGameBusyUntilTheScreenIsInAndHasSlidIn) {
    host_.tap(294, 700);  // frame 1
    EXPECT_FALSE(host_.settle(2.0));
    ASSERT_NE(wait(), nullptr);
    delivery_.ready["spa"] = true;
    EXPECT_TRUE(host_.settle(5.0));
    EXPECT_NE(host_.screenAs<Spa>(), nullptr);
    EXPECT_FALSE(host_.director().isInTransition());
}

TEST_F(DownloadWaitTest, TheBackKeyLeavesAWaitingChooserAndTheWaitNeverFires) {
    host_.tap(512, 480);  // frame 2: the makeup table, not downloaded
    host_.advance(1.0);
    ASSERT_NE(wait(), nullptr);
    delivery_.stalled["makeup"] = true;  // no network: the back key works all the same
    host_.advance(0.2);
    host_.backKey();
    host_.advance(1.0);
    ASSERT_NE(host_.screenAs<MainScreen>(), nullptr);
    const std::size_t changes = host_.sceneChanges().size();
    delivery_.ready["makeup"] = true;
    host_.advance(1.0);
    EXPECT_EQ(host_.sceneChanges().size(), changes);
    EXPECT_NE(host_.screenAs<MainScreen>(), nullptr);
}

TEST_F(DownloadWaitTest, AScreenAlreadyInIsEnteredWithoutAWait) {
    delivery_.ready["dressup"] = true;
    host_.tap(280, 265);  // frame 3
    host_.advance(1.0);
    EXPECT_FALSE(host_.hasLog("Waiting for"));
    EXPECT_NE(host_.screen(), nullptr);
    EXPECT_EQ(host_.sceneChanges().back().screen, "DressUp");
}

}  // namespace
