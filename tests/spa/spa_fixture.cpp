// The spa fixture: a fresh spa on the headless host and a player's hand to use it with.
#include "tests/spa/spa_fixture.h"

#include "app/scene_table.h"
#include "shared/shared_state.h"
#include "spa/spa_step_table.h"

namespace {
// Drives one spa screen with a simulated finger, so a test can play a treatment by touch. open
// builds the host and the screen, and the touch helpers run a frame after each event, so the
// screen has reacted before a test looks at it. They also keep the finger's place in `finger`,
// which release needs for the lift. finishStep builds on them: it pages, picks, then moves to
// whatever target the step's effect still has until the spa drops the tool or kPatience runs out.
constexpr int kPatience = 400;  // moves before a helper gives up on a step
}  // namespace

// Also runs at the start of open, so it must cope with no host yet: resetting an empty pointer
// does nothing. The raw spa pointer is cleared first because the screen goes with the host.
void SpaTest::TearDown() {
    spa = nullptr;
    host.reset();
    resetSharedState();
}

void SpaTest::open(SpaOptions options) {
    TearDown();
    // Set after TearDown has reset the shared state and before the scene is created, since the
    // screen's layout depends on these flags.
    isIPhone = options.iPhone;
    isIPhone5 = options.iPhone5;
    headless::HostOptions hostOptions;
    hostOptions.seed = options.seed;
    hostOptions.assetRoot = BELVIA_SPA_ASSET_DIR;
    host = std::make_unique<headless::HeadlessHost>(hostOptions);
    installGameSceneTable();
    host->runScene(Spa::createScene());
    host->frames(1);
    spa = host->screenAs<Spa>();
    ASSERT_NE(spa, nullptr) << "the spa screen did not start";
}

void SpaTest::goToPage(int page) {
    // A page that already shows needs no arrow, so the art is asked for only when a tap will
    // follow.
    if (spa->page != page) requireArt(spa->rightArrow, "the page arrow");
    while (spa->page < page) {
        const int before = spa->page;
        host->tapNode(spa->rightArrow);
        wait(0.6);
        // One tap must turn exactly one page: from page 1 to 5 takes four taps. A tap that turns
        // nothing ends the helper here instead of looping for good.
        ASSERT_EQ(spa->page, before + 1) << "the right arrow did not page the tray";
    }
    while (spa->page > page) {
        const int before = spa->page;
        host->tapNode(spa->leftArrow);
        wait(0.6);
        ASSERT_EQ(spa->page, before - 1) << "the left arrow did not page the tray";
    }
}

engine::Vec2 SpaTest::trayPoint(int step, int part) const {
    // Read from where the picture is drawn now, so the point is good only until the tray pages
    // again.
    return centreOf(spa->trayItem[step][part]);
}

void SpaTest::pick(int step) {
    goToPage(spa::step(step).page);
    requireArt(spa->trayItem[step][0], "the main tray picture");
    touchDown(trayPoint(step));
}

void SpaTest::pickSlice(int part) {
    requireArt(spa->trayItem[12][part], "a cucumber slice on the plate");
    touchDown(trayPoint(12, part));
}

void SpaTest::touchDown(engine::Vec2 at) {
    // No touch id is passed here. Tests that need a second finger call the host with id 1, which
    // leaves `finger` alone.
    finger = at;
    host->touchDown(at.x, at.y);
    host->frames(1);
}

void SpaTest::moveTo(engine::Vec2 at) {
    finger = at;
    host->touchMove(at.x, at.y);
    host->frames(1);
}

void SpaTest::rub(engine::Vec2 at, int count) {
    // Three moves at x 100 go to 100, 101, 100: successive places differ, yet the finger never
    // drifts.
    for (int i = 0; i < count; ++i) moveTo({at.x + static_cast<float>(i % 2), at.y});
}

void SpaTest::release() {
    host->touchUp(finger.x, finger.y);
    host->frames(1);
}

engine::Vec2 SpaTest::centreOf(const engine::Node* node) {
    return headless::HeadlessHost::worldCentre(node);
}

engine::Vec2 SpaTest::showerFingerFor(engine::Vec2 target) const {
    // Undoes the spray's offset of (-20, 200) from the finger: target (384, 500) gives finger
    // (404, 300), and the spray lands back on (384, 500).
    return {target.x + 20, target.y - 200};
}

// Works from the picture's size, as the finger holds the tool away from its tip. With a 100 x 200
// picture on a tablet and target (300, 600), step 11 gives (360, 425) and step 10 gives (370,
// 410).
engine::Vec2 SpaTest::tipFingerFor(int step, engine::Vec2 target) const {
    const engine::Size size = spa->useSprite[step]->contentSize();
    const bool phone = isIPhone || isIPhone5;
    if (step == 10) {
        return {target.x + (size.width - 30), target.y - size.height + (phone ? 20.0f : 10.0f)};
    }
    if (phone) return {target.x + (size.width - 20), target.y - (size.height - 40)};
    return {target.x + (size.width - 40), target.y - (size.height - 25)};
}

void SpaTest::finishStep(int step) {
    const spa::Step& s = spa::step(step);
    auto holding = [&] { return spa->selectedStep == step; };
    // Two slices mean two picks, and the move onto the eye lays each one, so this step has no
    // rubbing loop and no lift.
    if (s.effect == spa::Effect::LayCucumber) {
        goToPage(s.page);
        wait(0.7);  // slices coming back from a rinse are taken once they have landed
        pickSlice(1);
        moveTo(centreOf(spa->eyeBallLeft));
        wait(0.3);
        pickSlice(2);
        moveTo(centreOf(spa->eyeBallRight));
        wait(0.3);
        EXPECT_EQ(spa->darkCircleLeft->opacity(), 0);
        EXPECT_EQ(spa->darkCircleRight->opacity(), 0);
        return;
    }

    pick(step);
    ASSERT_EQ(spa->selectedStep, step)
        << "touching the tray picture of step " << step << " picked nothing";
    for (int n = 0; n < kPatience && holding(); ++n) {
        // Effects without a case below rub here, and so do the others once they find no target
        // left.
        engine::Vec2 to = faceCentre();
        switch (s.effect) {
            case spa::Effect::Wash:
                to = showerFingerFor(centreOf(spa->creamMask2));
                break;
            case spa::Effect::Wipe:
                // Aims at the first drop still showing. Once it is wiped to opacity 0, the next
                // move finds the one after it.
                for (int i = 1; i <= Spa::kDropCount; ++i) {
                    if (spa->waterDrop[i]->opacity() == 0) continue;
                    to = centreOf(spa->waterDrop[i]);
                    break;
                }
                break;
            case spa::Effect::RemovePimple:
                for (int i = 1; i <= Spa::kPimpleCount; ++i) {
                    if (spa->pimple[i]->tag() == 1) continue;
                    to = tipFingerFor(10, centreOf(spa->pimple[i]));
                    break;
                }
                break;
            case spa::Effect::PluckHair:
                // Tag 1 marks a plucked hair. The brows take turns: right 1, left 1, right 2, and
                // so on.
                for (int i = 1; i <= Spa::kHairCount; ++i) {
                    Spa& g = *spa;
                    if (g.rightBrowHair[i]->tag() != 1) {
                        to = tipFingerFor(11, centreOf(g.rightBrowHair[i]));
                        break;
                    }
                    if (g.leftBrowHair[i]->tag() != 1) {
                        to = tipFingerFor(11, centreOf(g.leftBrowHair[i]));
                        break;
                    }
                }
                break;
            default:
                break;
        }
        moveTo({to.x + static_cast<float>(n % 2), to.y});
    }
    // Reached with the tool in hand only when patience ran out. When the spa let go by itself no
    // lift is sent, and the finger stays down.
    if (holding()) release();
    wait(0.3);
    EXPECT_TRUE(spa->stepDone[step]) << "step " << step << " did not finish";
}

void SpaTest::playWholeTreatment() {
    for (int step = 1; step <= Spa::kStepCount; ++step) {
        finishStep(step);
        // An ASSERT inside finishStep returns from finishStep alone, so the loop has to stop
        // itself.
        if (::testing::Test::HasFatalFailure()) return;
    }
}

std::vector<std::string> SpaTest::stoppedEffects() const {
    // Keeps event order and repeats. A new host starts with no events, so the list covers the time
    // since the last open.
    std::vector<std::string> files;
    for (const headless::HostEvent& event : host->events()) {
        if (event.kind == headless::HostEvent::Kind::Sound &&
            event.audio.kind == engine::AudioEvent::Kind::EffectStop) {
            files.push_back(event.audio.file);
        }
    }
    return files;
}

void SpaTest::requireArt(const engine::Node* node, const char* what) {
    const engine::Size size = node->contentSize();
    ASSERT_TRUE(size.width > 0 && size.height > 0)
        << what << " has no size: the spa pictures are missing from the asset folder ("
        << BELVIA_SPA_ASSET_DIR << "); build the belvia_assets target first";
}
