// Spa face layers: the blemishes the girl starts with and the layers the tools bring and take.
#include <string>
#include <utility>

#include "engine/actions/action.h"
#include "engine/base/random.h"
#include "shared/layout.h"
#include "shared/numbered_name.h"
#include "spa/spa.h"

namespace {
// Adds to the girl's layer the blemishes she starts with and the masks, drops and cucumber slices
// that tools bring out later. Places come from constant tables in design units and are multiplied
// by the window's scale factors. Blemishes are visible at once, while masks and drops start at
// opacity 0 and the slices start hidden. Both builders need characterLayer, and the mask builder
// also needs the placed eyeballs, so CreateCharacter has to run first. Their counting loops use
// the member loopIndex, so nothing called inside them may change it.
constexpr int kFaceZ = 2;
constexpr int kDropZ = 10;
// Slices at 5 cover the lashes at 4, and the drops at 10 lie over both.
constexpr int kCucumberZ = 5;
// This z ranks among the screen's own children; the other three rank within the girl's layer.
constexpr int kTipZ = -100;
// Sizes the pimple table and also bounds the random draw. Raising it without adding a row would
// let the draw pick a row of zeros, with every pimple in the bottom-left corner.
constexpr int kLayouts = 3;
constexpr int kPimplePictures = 3;
constexpr float kBobSeconds = 0.3f;
// In design units; multiplied by sy where it is used, so the movement keeps its proportion to the
// window's height.
constexpr float kBobDepth = 5.0f;

struct Place {
    float x, y;
};

// Ties a picture and its place to the member that keeps the sprite, so one loop can build a whole
// group.
struct FaceLayer {
    engine::Sprite* Spa::*field;
    const char* file;
    Place at;
};

constexpr FaceLayer kDirt[] = {
    {&Spa::darkCircleLeft, "Spa_Eye_Dark_Left.png", {304.130768f, 534.96228f}},
    {&Spa::darkCircleRight, "Spa_Eye_Dark_Right.png", {469.858582f, 530.968872f}},
    {&Spa::creamDirt1, "Spa_Dirts_Cream_1.png", {384.997955f, 513.996704f}},
    {&Spa::soapDirt, "Spa_Dirts_Shop.png", {397.976654f, 535.960693f}},
    {&Spa::creamDirt2, "Spa_Dirts_Cream_2.png", {393.983185f, 486.042633f}},
};

// The soap mask and the first cream mask share one place; the second cream mask sits about 12
// units higher, 519.99 against 508.01.
constexpr FaceLayer kMasks[] = {
    {&Spa::soapMask, "Spa_Mask_Shop.png", {393.983185f, 508.006592f}},
    {&Spa::creamMask1, "Spa_Mask_Cream_1.png", {393.983185f, 508.006592f}},
    {&Spa::creamMask2, "Spa_Mask_Cream_2.png", {393.983185f, 519.986877f}},
};

// Pimple places by layout (rows 1..3) and pimple (columns 1..5); index 0 unused.
constexpr Place kPimpleLayouts[kLayouts + 1][Spa::kPimpleCount + 1] = {
    {},
    {{},
     {305.12912f, 485.04425f},
     {353.050415f, 374.226288f},
     {430.922516f, 606.844238f},
     {332.084839f, 641.786865f},
     {477.845398f, 435.126282f}},
    {{},
     {406.961884f, 613.832703f},
     {347.060242f, 504.013123f},
     {352.052063f, 433.129547f},
     {422.935638f, 374.226288f},
     {479.842163f, 496.026245f}},
    {{},
     {418.94223f, 458.088562f},
     {396.978241f, 374.226288f},
     {373.017639f, 553.931152f},
     {394.981567f, 666.74585f},
     {498.810974f, 515.993408f}},
};

// Indexes 1 to 3 match the numbers in the picture files, so one counter picks both the file and
// the place.
constexpr Place kLeftHairs[Spa::kHairCount + 1] = {
    {}, {309.122559f, 605.845886f}, {331.086487f, 593.86554f}, {280.170135f, 607.84259f}};
constexpr Place kRightHairs[Spa::kHairCount + 1] = {
    {}, {434.915955f, 586.877014f}, {460.873352f, 602.85083f}, {486.830688f, 609.839294f}};

// A list shorter than the count would still compile and leave the last drops at 0, 0, so the rows
// must keep pace with kDropCount.
constexpr Place kDrops[Spa::kDropCount + 1] = {
    {},
    {384.997955f, 668.742554f},
    {293.148804f, 638.791748f},
    {353.050415f, 625.813049f},
    {443.901215f, 632.801575f},
    {395.979919f, 516.991821f},
    {313.116028f, 489.03772f},
    {483.835602f, 507.008209f},
    {448.893005f, 402.180389f},
    {362.035675f, 449.103302f},
    {317.109467f, 427.139404f},
    {399.973328f, 364.242676f},
    {492.820801f, 444.111511f},
    {287.158661f, 463.080353f},
    {464.866791f, 648.77533f},
};

// A face picture scaled to the screen, parked until it is placed, on the girl's layer.
engine::Sprite* addParked(engine::Layer* layer, const std::string& file, int z) {
    const ScaleFactors f = ScaleFactors::current();
    engine::Sprite* sprite = layer->addChild(engine::Sprite::create(file), z);
    sprite->setScale(f.sx, f.sy);
    // Far off the window, so a picture that is never given a place stays unseen.
    sprite->setPosition(kParkingSpot);
    return sprite;
}
}  // namespace

void Spa::CreateCharacterDirt() {
    const ScaleFactors f = ScaleFactors::current();
    for (const FaceLayer& dirt : kDirt) {
        engine::Sprite* sprite = addParked(characterLayer, dirt.file, kFaceZ);
        sprite->setPosition(f.at(dirt.at.x, dirt.at.y));
        this->*dirt.field = sprite;
    }

    for (loopIndex = 1; loopIndex <= kPimpleCount; ++loopIndex) {
        // Drawn for each pimple on its own, so several can share a picture.
        const int picture = engine::randomInt(1, kPimplePictures);
        pimple[loopIndex] =
            addParked(characterLayer, numberedName("Spa_Pimple-%d.png", picture), kFaceZ);
    }
    // One draw serves all five pimples, so places from two layouts never mix. A 2, for example,
    // puts the first pimple at 406.96, 613.83 in design units.
    const int layout = engine::randomInt(1, kLayouts);
    for (loopIndex = 1; loopIndex <= kPimpleCount; ++loopIndex) {
        const Place p = kPimpleLayouts[layout][loopIndex];
        pimple[loopIndex]->setPosition(f.at(p.x, p.y));
    }

    for (loopIndex = 1; loopIndex <= kHairCount; ++loopIndex) {
        leftBrowHair[loopIndex] = addParked(
            characterLayer, numberedName("SpaV_LeftEyeBrowHair-%d.png", loopIndex), kFaceZ);
        rightBrowHair[loopIndex] = addParked(
            characterLayer, numberedName("SpaV_RightEyeBrowHair-%d.png", loopIndex), kFaceZ);
    }
    for (loopIndex = 1; loopIndex <= kHairCount; ++loopIndex) {
        leftBrowHair[loopIndex]->setPosition(
            f.at(kLeftHairs[loopIndex].x, kLeftHairs[loopIndex].y));
        rightBrowHair[loopIndex]->setPosition(
            f.at(kRightHairs[loopIndex].x, kRightHairs[loopIndex].y));
    }

    // The tip marker lives on the screen itself so that the girl's phone scale never moves it.
    removerTip = addChild(engine::Sprite::create("Spa_Pimple-1.png"), kTipZ);
    // One factor for both axes keeps the marker's proportions on a window of another shape.
    removerTip->setScale(f.sm);
    removerTip->setPosition(kParkingSpot);
    removerTip->setVisible(false);
}

void Spa::CreateCharacterMask() {
    const ScaleFactors f = ScaleFactors::current();
    for (const FaceLayer& mask : kMasks) {
        engine::Sprite* sprite = addParked(characterLayer, mask.file, kFaceZ);
        sprite->setPosition(f.at(mask.at.x, mask.at.y));
        // The mask is both transparent and hidden, so a tool has to change opacity and visibility
        // before it shows.
        sprite->setOpacity(0);
        sprite->setVisible(false);
        this->*mask.field = sprite;
    }

    for (loopIndex = 1; loopIndex <= kDropCount; ++loopIndex) {
        engine::Sprite* drop = addParked(characterLayer, "sprywater.png", kDropZ);
        // Overrides the per-axis scale from addParked with a single factor, so the drops are not
        // stretched.
        drop->setScale(f.sm);
        drop->setOpacity(0);
        waterDrop[loopIndex] = drop;
    }
    for (loopIndex = 1; loopIndex <= kDropCount; ++loopIndex) {
        waterDrop[loopIndex]->setPosition(f.at(kDrops[loopIndex].x, kDrops[loopIndex].y));
    }

    // Each drop trickles at its own pace; at opacity 0 none of it shows.
    for (loopIndex = 1; loopIndex <= kDropCount; ++loopIndex) {
        engine::Sprite* drop = waterDrop[loopIndex];
        // The resting place is read back from the sprite, so this loop must follow the one that
        // places the drops; before it they would bob around the parking spot.
        const engine::Vec2 p = drop->position();
        // Drawn once per drop and then repeated in every round, so a full round lasts between
        // about 1.0 and 2.0 s: the wait plus three moves of 0.3 s.
        const float wait = engine::randomReal(0.1f, 1.1f);
        // With sy = 1 the first drop, resting at y 668.74, moves between 663.74 and 673.74.
        const engine::Vec2 low{p.x, p.y - kBobDepth * f.sy};
        const engine::Vec2 high{p.x, p.y + kBobDepth * f.sy};
        // The drop sinks in sight, rises while hidden and sinks again, so it seems only to run
        // downwards. From the second round on, the first move finds it already low and it stands
        // still for that time. The sequence keeps switching visibility, so opacity is what decides
        // whether a drop can be seen.
        drop->runAction(engine::repeatForever(engine::sequence(
            engine::delay(wait), engine::moveTo(kBobSeconds, low), engine::hide(),
            engine::moveTo(kBobSeconds, high), engine::show(), engine::moveTo(kBobSeconds, low))));
    }

    cucumberLeft =
        characterLayer->addChild(engine::Sprite::create("SpaV_Cuke-1_Use.png"), kCucumberZ);
    cucumberRight =
        characterLayer->addChild(engine::Sprite::create("SpaV_Cuke-1_Use.png"), kCucumberZ);
    // Each slice is paired with the eyeball it covers.
    for (auto [cucumber, eye] :
         {std::pair{cucumberLeft, eyeBallLeft}, std::pair{cucumberRight, eyeBallRight}}) {
        cucumber->setScale(f.sm);
        // The eyeball's position is already in window units and in the same layer, so it is copied
        // without scaling again.
        cucumber->setPosition(eye->position());
        cucumber->setVisible(false);
    }
}
