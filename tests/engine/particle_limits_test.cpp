// Particle descriptions with numbers no frame can use: the effect shows within bounds (or not at
// all), one message names the file and each key, and the frame loop goes on.
#include <cmath>
#include <string>

#include "engine/base/file_utils.h"
#include "engine/particles/particle_description.h"
#include "engine/particles/particle_system.h"
#include "engine/render/draw_list.h"
#include "motion_stage.h"
#include "tests/engine/tree_test_support.h"

namespace {

using namespace engine;

// Loads particle descriptions with unusable numbers and checks that the values are brought into
// range, reported in the log and harmless to a ticking stage. The fixture points the process-wide
// asset root at the reproducer folder, records the log and hangs a loaded system on the scene,
// where ticks make it emit. Other tests go round the files: they parse text directly, or build a
// system from a description filled in code. The root has to be set before a system is created by
// file name.
class HostileDescriptions : public motion_test::Stage {
  protected:
    HostileDescriptions() {
        previousRoot_ = fileUtils().assetRoot();
        fileUtils().setAssetRoot(std::string(BELVIA_REPRODUCER_DIR) + "/particles");
    }
    // The asset root is shared by the whole process, so it is put back for the tests that follow;
    // the saved string is still alive in the destructor body.
    ~HostileDescriptions() override { fileUtils().setAssetRoot(previousRoot_); }

    ParticleSystem* load(const std::string& file) {
        return scene_->addChild(ParticleSystem::create(file));
    }

    std::string previousRoot_;
    tree_test::LogRecorder log_;
};

TEST_F(HostileDescriptions, AShowerThatNeverLivesAtAnEndlessRateStillEndsEveryTick) {
    ParticleSystem* shower = load("endless_shower.plist");
    ticks(60);  // hung in the emit loop before
    EXPECT_TRUE(shower->isEmitting());
    for (int tick = 0; tick < 6; ++tick) {
        ticks(1);
        EXPECT_GT(shower->particleCount(), 0) << "shows at the clamped rate and lifespan";
        EXPECT_LE(shower->particleCount(), 220);
    }
    EXPECT_FLOAT_EQ(shower->description().lifespan, 0.05f);
    EXPECT_FLOAT_EQ(shower->description().emissionRate, 10000);
    // Both corrections arrive in a single record, so the loop below looks for the file name and
    // both keys in that one line.
    ASSERT_EQ(log_.records().size(), 1u);
    const std::string& line = log_.records()[0].text;
    for (const char* part : {"endless_shower.plist", "particleLifespan 0 clamped to 0.05",
                             "emissionRate 1e+30 clamped to 10000"})
        EXPECT_NE(line.find(part), std::string::npos) << line;
}

// A description names its picture as an asset; a path of its own would read any file on the disk.
TEST(ParticleTexture, OnlyAnAssetNameIsTakenAsThePicture) {
    struct Case {
        const char* name;
        bool taken;
    };
    for (const Case c : {Case{"drop.png", true}, Case{"particles/drop.png", true},
                         Case{"/etc/hostname", false}, Case{"../../outside.png", false},
                         Case{"spa/../../outside.png", false}, Case{"a\\b.png", false}}) {
        const std::string text =
            std::string("<dict><key>textureFileName</key><string>") + c.name + "</string></dict>";
        std::string error, clamped;
        const auto d = parseParticleDescription(text, &error, &clamped);
        ASSERT_TRUE(d) << error;
        // A refused name does not fail the parse: the description still comes back, with an empty
        // picture name.
        EXPECT_EQ(d->textureFile, c.taken ? c.name : "") << c.name;
        // Comparing the two truth values checks both directions: a refused name has to be
        // reported, and an accepted one such as drop.png must not be.
        EXPECT_EQ(clamped.find("textureFileName is not an asset name") != std::string::npos,
                  !c.taken)
            << c.name;
    }
}

TEST_F(HostileDescriptions, ABlendFactorOutsideTheGlListBlendsNormally) {
    ParticleSystem* system = load("blend_factor_1e300.plist");
    EXPECT_FALSE(system->description().additive);
    ticks(30);
    EXPECT_GT(system->particleCount(), 0);
    EXPECT_EQ(log_.countContaining("blendFuncDestination 1e+300 is not a GL blend factor"), 1);
    EXPECT_EQ(log_.countContaining("blend_factor_1e300.plist"), 1);
}

TEST_F(HostileDescriptions, EveryNumberIsBroughtIntoRangeAndTheParticlesStayFinite) {
    ParticleSystem* system = load("beyond_every_range.plist");
    const ParticleDescription& d = system->description();
    EXPECT_EQ(d.maxParticles, kMaxParticlesPerSystem);
    EXPECT_FLOAT_EQ(d.duration, 3600);
    EXPECT_FLOAT_EQ(d.lifespan, 0.05f);
    EXPECT_FLOAT_EQ(d.emissionRate, 0);
    EXPECT_FLOAT_EQ(d.startColor.r, 1);
    // These limits are not pinned to exact values here; what matters is that no infinity or NaN is
    // left to spread into positions and sizes.
    EXPECT_TRUE(std::isfinite(d.speed) && std::isfinite(d.gravityY) && std::isfinite(d.startSize) &&
                std::isfinite(d.finishSize) && std::isfinite(d.rotationEnd));
    ticks(120);
    EXPECT_LE(system->particleCount(), kMaxParticlesPerSystem);
    DrawList list;
    scene_->visit(list, AffineTransform::identity(), 1);
    EXPECT_LE(list.quadCount(), static_cast<std::size_t>(kMaxParticlesPerSystem));
    ASSERT_EQ(log_.records().size(), 1u) << "one message for the file";
    // The space after particleLifespan demands the whole key, so a longer key that begins with the
    // same letters cannot satisfy the check.
    for (const char* key : {"maxParticles", "duration", "particleLifespan ", "emissionRate",
                            "speed", "gravityy", "startParticleSize", "finishParticleSize",
                            "rotationEnd", "startColorRed", "finishColorVarianceAlpha"})
        EXPECT_EQ(log_.countContaining(key), 1) << key;
}

TEST_F(HostileDescriptions, DescriptionsMadeInCodeAreClampedToo) {
    ParticleDescription d;
    d.lifespan = 0;
    d.emissionRate = INFINITY;
    d.maxParticles = -3;
    // NaN fails every ordered comparison, so a clamp built from less-than and greater-than tests
    // alone could let it through.
    d.speed = NAN;
    ParticleSystem* system = scene_->addChild(std::make_unique<ParticleSystem>(d));
    ticks(10);
    // A maximum of -3 becomes 0, so nothing appears even though the infinite rate was cut to a
    // usable 10000.
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_EQ(system->description().maxParticles, 0);
    EXPECT_TRUE(std::isfinite(system->description().speed));
    EXPECT_FLOAT_EQ(system->description().emissionRate, 10000);
}

TEST(ParticleDescriptionText, AHugeBadValueOrKeyIsQuotedShort) {
    const std::string junk(100000, 'x');
    // The junk sits in turn in a value, in a key and in loose text inside the dictionary, so the
    // error has to shorten its quote in all three places.
    for (const std::string& text :
         {"<dict><key>speed</key><real>" + junk + "</real></dict>",
          "<dict><key>" + junk + "</key><array/></dict>", "<dict>" + junk + "<key/></dict>"}) {
        std::string error;
        EXPECT_FALSE(parseParticleDescription(text, &error));
        EXPECT_NE(error.find("xxx..."), std::string::npos) << error.substr(0, 200);
        EXPECT_LT(error.size(), 200u);
    }
}

}  // namespace
