// Particle systems: emission follows the rate and stops, the property-list reader reports what is
// wrong, drawing keeps particles where they were emitted.
#include <filesystem>
#include <fstream>

#include "engine/base/file_utils.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/particles/particle_system.h"
#include "engine/pictures/texture.h"
#include "engine/render/draw_list.h"
#include "motion_stage.h"

namespace {

using namespace engine;
using motion_test::Stage;

// Speed 0 keeps particles where they are emitted; fields not set here keep their defaults. A rate
// of 0 is a valid argument: the system then derives its own.
ParticleDescription steadyEmitter(float rate, float lifespan, int maxParticles) {
    ParticleDescription d;
    d.emissionRate = rate;
    d.lifespan = lifespan;
    d.maxParticles = maxParticles;
    d.speed = 0;
    return d;
}

class Particles : public Stage {
  protected:
    ParticleSystem* add(const ParticleDescription& d) {
        return scene_->addChild(std::make_unique<ParticleSystem>(d));
    }
};

// 30 a second for 60 ticks gives 30. The youngest is born by second 1 and lives 10 s, so all are
// gone by second 11, which is tick 60 + 60 + 540 = 660.
TEST_F(Particles, EmissionFollowsTheRateAndStops) {
    ParticleSystem* system = add(steadyEmitter(30, 10, 1000));
    EXPECT_TRUE(system->isEmitting());
    ticks(60);
    EXPECT_EQ(system->particleCount(), 30);
    system->stopSystem();
    EXPECT_FALSE(system->isEmitting());
    ticks(60);
    EXPECT_EQ(system->particleCount(), 30) << "live particles live on";
    ticks(9 * 60);
    EXPECT_EQ(system->particleCount(), 0) << "and die out after their life";
}

// With rate 0 the system emits maxParticles / lifespan = 20 / 2 = 10 a second, so one second gives
// 10.
TEST_F(Particles, DefaultRateFillsTheSystemOverOneLifespan) {
    ParticleSystem* system = add(steadyEmitter(0, 2, 20));
    ticks(60);
    EXPECT_EQ(system->particleCount(), 10);
}

// 600 a second is 10 a tick, so the limit of 7 is met on the first tick, and with a 5 s lifespan
// no particle dies within these 30 ticks.
TEST_F(Particles, NeverMoreThanMaxParticles) {
    ParticleSystem* system = add(steadyEmitter(600, 5, 7));
    ticks(30);
    EXPECT_EQ(system->particleCount(), 7);
}

TEST_F(Particles, DurationEndsEmission) {
    ParticleDescription d = steadyEmitter(60, 10, 1000);
    d.duration = 0.5f;
    ParticleSystem* system = add(d);
    // Half a second is 30 ticks, but repeated float steps of 1/60 need not land exactly on 0.5, so
    // the checks stand at ticks 29 and 31 and the count may be one off.
    ticks(29);
    EXPECT_TRUE(system->isEmitting());
    ticks(2);
    EXPECT_FALSE(system->isEmitting());
    EXPECT_NEAR(system->particleCount(), 30, 1);
    ticks(10);
    EXPECT_NEAR(system->particleCount(), 30, 1);
}

TEST_F(Particles, ResetClearsAndEmitsAgain) {
    ParticleDescription d = steadyEmitter(60, 10, 1000);
    d.duration = 0.1f;
    ParticleSystem* system = add(d);
    ticks(30);
    EXPECT_FALSE(system->isEmitting());
    // The old particles have 10 s to live and are still there; the reset drops them at once and
    // starts the 0.1 s duration anew.
    system->resetSystem();
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(system->isEmitting());
    ticks(3);
    EXPECT_EQ(system->particleCount(), 3);
}

// Time spent off the stage or frozen earns no particles. Counting the 10 ticks before the joining
// would give 20 here, not 10.
TEST_F(Particles, OnlyOnTheStage) {
    auto offStage = std::make_unique<ParticleSystem>(steadyEmitter(60, 10, 100));
    ticks(10);
    EXPECT_EQ(offStage->particleCount(), 0);
    ParticleSystem* system = scene_->addChild(std::move(offStage));
    ticks(10);
    EXPECT_EQ(system->particleCount(), 10);
    system->setFrozen(true);
    ticks(10);
    EXPECT_EQ(system->particleCount(), 10);
}

TEST_F(Particles, ParticlesMoveWithSpeedAndGravityScaledByTheSystem) {
    // With room for one particle, the quad checked below is the one emitted on the first tick;
    // after 61 ticks it is 60 ticks, or one second, old.
    ParticleDescription d = steadyEmitter(60, 10, 1);
    d.speed = 60;
    d.angle = 0;  // to the right
    d.gravityY = -120;
    ParticleSystem* system = add(d);
    system->setPosition(100, 100);
    // The scale applies to speed, gravity and size alike: 60 becomes 30, -120 becomes -60 and 16
    // becomes 8.
    system->setScale(0.5f);
    ticks(61);
    DrawList list;
    director_.buildFrame(list);
    ASSERT_EQ(list.quadCount(), 1u);
    // Vertices 0 and 2 are opposite corners of the quad, so their midpoint is the particle's
    // centre.
    const Vertex* q = list.vertices().data();
    Vec2 centre((q[0].x + q[2].x) / 2, (q[0].y + q[2].y) / 2);
    // One second at 30 units/s to the right, falling under 60 units/s².
    EXPECT_NEAR(centre.x, 130, 1);
    // The fall is half of 60 times one second squared, 30 units; summed tick by tick it can come
    // to 30.5, which the tolerance admits.
    EXPECT_NEAR(centre.y, 100 - 30, 2);
    EXPECT_NEAR(q[2].x - q[0].x, 8, 0.01f) << "size 16 at scale 0.5";
}

TEST_F(Particles, MovingTheEmitterLeavesParticlesWhereTheyWereEmitted) {
    // The single slot is taken on the first tick at (200, 300), so the one quad drawn after the
    // move shows whether the old particle was dragged along.
    ParticleDescription d = steadyEmitter(60, 10, 1);
    d.additive = true;
    ParticleSystem* system = add(d);
    system->setPosition(200, 300);
    ticks(1);
    system->setPosition(600, 900);
    ticks(1);
    DrawList list;
    director_.buildFrame(list);
    ASSERT_EQ(list.quadCount(), 1u);
    const Vertex* q = list.vertices().data();
    EXPECT_NEAR((q[0].x + q[2].x) / 2, 200, 0.01f);
    EXPECT_NEAR((q[0].y + q[2].y) / 2, 300, 0.01f);
    ASSERT_FALSE(list.batches().empty());
    EXPECT_EQ(list.batches().back().blend, BlendMode::Additive);
    ASSERT_NE(list.batches().back().page, nullptr) << "a soft dot stands in for no picture";
    EXPECT_TRUE(list.batches().back().page->valid());
}

// The stop comes before the first tick, so nothing has been emitted yet. It must hold over the
// following ticks until a reset lifts it.
TEST_F(Particles, StoppedBeforeItEntersItWaitsForAReset) {
    // The screens' pattern: create, add, stop; a tool or a finished step resets it later.
    ParticleSystem* system = add(steadyEmitter(60, 10, 100));
    system->stopSystem();
    ticks(30);
    EXPECT_EQ(system->particleCount(), 0);
    system->resetSystem();
    ticks(30);
    EXPECT_EQ(system->particleCount(), 30);
}

TEST_F(Particles, DrawsWithTheDescribedPicture) {
    textureCache().add("motion_drop.png", 4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 255));
    ParticleDescription d = steadyEmitter(60, 10, 5);
    d.textureFile = "motion_drop.png";
    add(d);
    ticks(3);
    DrawList list;
    director_.buildFrame(list);
    ASSERT_EQ(list.quadCount(), 3u);
    EXPECT_EQ(list.batches().back().page, textureCache().get("motion_drop.png")->page.get());
    EXPECT_EQ(list.batches().back().blend, BlendMode::Alpha);
    EXPECT_EQ(list.drawCallCount(), 1u) << "one system, one batch";
}

// Tick 30 is about half of the 1 s life: red and blue pass 0.5, near 128 of 255, and the size is
// halfway from 10 to 30. One tick of age changes a colour by about 4 and the size by 0.33, within
// the tolerances. Colour is not multiplied by alpha, or red would be near 64.
TEST_F(Particles, ColourAndSizeRunFromStartToFinish) {
    ParticleDescription d = steadyEmitter(60, 1, 1);
    d.startColor = {1, 0, 0, 1};
    d.finishColor = {0, 0, 1, 0};
    d.startSize = 10;
    d.finishSize = 30;
    add(d);
    ticks(30);
    DrawList list;
    director_.buildFrame(list);
    ASSERT_EQ(list.quadCount(), 1u);
    const Vertex& v = list.vertices()[0];
    EXPECT_NEAR(v.color.r, 128, 6);
    EXPECT_NEAR(v.color.b, 128, 6);
    EXPECT_NEAR(v.color.a, 128, 6);
    EXPECT_NEAR(list.vertices()[2].x - v.x, 20, 0.7f);
}

TEST_F(Particles, OwnRandomSourceLeavesTheGameDrawsAlone) {
    auto draws = [] {
        std::vector<int> v;
        for (int i = 0; i < 5; ++i) v.push_back(randomInt(0, 1000000));
        return v;
    };
    seedRandom(42);
    const std::vector<int> expected = draws();
    seedRandom(42);
    ParticleDescription d = steadyEmitter(120, 1, 500);
    // The variances make the system draw random numbers. Had it taken them from the shared source,
    // the five draws after the run would no longer begin at the seed.
    d.speedVariance = 50;
    d.angleVariance = 180;
    d.startColorVariance = {0.5f, 0.5f, 0.5f, 0.5f};
    add(d);
    ticks(30);
    EXPECT_EQ(draws(), expected);
}

// --- description files ------------------------------------------------------------------------

const char* const kFullDescription = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <!-- the editor's own keys are skipped -->
    <key>configName</key><string>spray &amp; sparkle</string>
    <key>duration</key><real>-1</real>
    <key>maxParticles</key><integer>250</integer>
    <key>particleLifespan</key><real>0.75</real>
    <key>speed</key><real>320.5</real>
    <key>angle</key><real>270</real>
    <key>angleVariance</key><real>12</real>
    <key>gravityy</key><real>-400</real>
    <key>sourcePositionVariancex</key><real>8</real>
    <key>startColorRed</key><real>0.25</real>
    <key>finishColorVarianceAlpha</key><real>0.5</real>
    <key>startParticleSize</key><real>24</real>
    <key>finishParticleSize</key><integer>4</integer>
    <key>rotationEnd</key><real>360</real>
    <key>blendAdditive</key><true/>
    <key>textureFileName</key><string>drop.png</string>
    <key>textureImageData</key><string/>
</dict>
</plist>
)";

// The parser has to step over the declaration, the DOCTYPE, the comment and unknown keys such as
// configName, and accept an integer element for a float field, as with finishParticleSize.
TEST(ParticleDescriptionText, ReadsEveryKeyItKnows) {
    std::string error;
    auto d = parseParticleDescription(kFullDescription, &error);
    ASSERT_TRUE(d) << error;
    EXPECT_EQ(d->duration, -1);
    EXPECT_EQ(d->maxParticles, 250);
    EXPECT_FLOAT_EQ(d->lifespan, 0.75f);
    EXPECT_FLOAT_EQ(d->speed, 320.5f);
    EXPECT_FLOAT_EQ(d->angle, 270);
    EXPECT_FLOAT_EQ(d->angleVariance, 12);
    EXPECT_FLOAT_EQ(d->gravityY, -400);
    EXPECT_FLOAT_EQ(d->sourceVarianceX, 8);
    EXPECT_FLOAT_EQ(d->startColor.r, 0.25f);
    EXPECT_FLOAT_EQ(d->finishColorVariance.a, 0.5f);
    EXPECT_FLOAT_EQ(d->startSize, 24);
    EXPECT_FLOAT_EQ(d->finishSize, 4);
    EXPECT_FLOAT_EQ(d->rotationEnd, 360);
    EXPECT_TRUE(d->additive);
    EXPECT_EQ(d->textureFile, "drop.png");
    EXPECT_FLOAT_EQ(d->emissionRate, 0) << "absent keys keep their defaults";
}

// A malformed text and a fragment its message must contain. The name becomes part of the test's
// name, so it has to be unique and made of letters, digits and underscores.
struct BrokenText {
    const char* name;
    const char* text;
    const char* error;  // part of the message
};

class MalformedDescription : public ::testing::TestWithParam<BrokenText> {};

TEST_P(MalformedDescription, NamesWhatIsWrong) {
    std::string error;
    EXPECT_FALSE(parseParticleDescription(GetParam().text, &error));
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << "message: " << error;
}

INSTANTIATE_TEST_SUITE_P(
    Motion, MalformedDescription,
    ::testing::Values(
        BrokenText{"empty", "", "no <dict>"},
        BrokenText{"not_xml", "speed = 3", "text outside any element"},
        BrokenText{"unclosed_dict", "<plist><dict><key>speed</key><real>1</real>", "not closed"},
        BrokenText{"bad_number", "<dict>\n<key>speed</key>\n<real>fast</real></dict>",
                   "line 3: key 'speed': 'fast' is not a number"},
        BrokenText{"fraction_integer", "<dict><key>maxParticles</key><integer>2.5</integer></dict>",
                   "not an integer"},
        BrokenText{"wrong_type", "<dict><key>speed</key><string>3</string></dict>",
                   "key 'speed' needs a number"},
        BrokenText{"missing_value", "<dict><key>speed</key></dict>", "key 'speed' has no value"},
        BrokenText{"unsupported", "<dict><key>list</key><array></array></dict>",
                   "unsupported type <array>"},
        BrokenText{"value_without_key", "<dict><real>1</real></dict>", "expected <key>"},
        BrokenText{"open_tag", "<dict><key>speed</key><real>1</real", "not closed"},
        BrokenText{"bad_entity", "<dict><key>textureFileName</key><string>a&b</string></dict>",
                   "unknown entity"}),
    [](const auto& p) { return std::string(p.param.name); });

// Gives a test its own asset folder and collects what is logged. Asset root and log sink outlive
// the test, so the constructor saves both and the destructor puts them back.
class DescriptionFiles : public Stage {
  protected:
    DescriptionFiles() {
        folder_ = std::filesystem::path(::testing::TempDir()) / "motion_particles";
        std::filesystem::create_directories(folder_);
        previousRoot_ = fileUtils().assetRoot();
        fileUtils().setAssetRoot(folder_.string());
        previousSink_ = setLogSink([this](const LogRecord& r) { log_.push_back(r.text); });
    }
    ~DescriptionFiles() override {
        // The sink captures this, so it must be replaced before log_ is destroyed; a destructor's
        // body runs ahead of its members' destruction.
        setLogSink(previousSink_);
        fileUtils().setAssetRoot(previousRoot_);
    }
    void write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a test reads it.
        std::ofstream(folder_ / name) << text;
    }
    // Both parts must occur in the same record; matches spread over two records do not count.
    bool logged(const std::string& a, const std::string& b) const {
        for (const auto& line : log_)
            if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) return true;
        return false;
    }

    std::filesystem::path folder_;
    std::string previousRoot_;
    LogSink previousSink_;
    std::vector<std::string> log_;
};

TEST_F(DescriptionFiles, LoadsByNameAndEmits) {
    write("motion_spray.plist",
          "<plist><dict><key>maxParticles</key><integer>40</integer>"
          "<key>particleLifespan</key><real>2</real></dict></plist>");
    auto system = ParticleSystem::create("motion_spray.plist");
    ASSERT_TRUE(system);
    EXPECT_EQ(system->file(), "motion_spray.plist");
    EXPECT_EQ(system->description().maxParticles, 40);
    ParticleSystem* live = scene_->addChild(std::move(system));
    ticks(60);
    // The file gives no rate, so it is 40 / 2 = 20 a second.
    EXPECT_EQ(live->particleCount(), 20);
    EXPECT_TRUE(log_.empty());
}

// create returns a system even when the file is absent or malformed; the failure shows in the log.
// Such a system emits nothing, and a reset does not bring it to life.
TEST_F(DescriptionFiles, MissingOrMalformedFilesAreLoggedAndShowNothing) {
    write("motion_broken.plist", "<dict><key>speed</key><real>x</real></dict>");
    for (const char* name : {"motion_broken.plist", "motion_absent.plist"}) {
        auto system = ParticleSystem::create(name);
        ASSERT_TRUE(system);
        ParticleSystem* live = scene_->addChild(std::move(system));
        ticks(30);
        EXPECT_EQ(live->particleCount(), 0);
        EXPECT_FALSE(live->isEmitting());
        live->resetSystem();
        ticks(30);
        EXPECT_EQ(live->particleCount(), 0);
    }
    EXPECT_TRUE(logged("motion_broken.plist", "'x' is not a number"));
    EXPECT_TRUE(logged("motion_absent.plist", "missing"));
}

}  // namespace
