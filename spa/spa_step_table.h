// The seventeen spa steps as data: where each tool lies in the tray, what the player holds, what a
// pick readies, what the tool does on the face and what finishing it makes available.
//
// Every behaviour that differs between steps reads this table, so a step is changed here, once.
#pragma once

#include <array>
#include <cstddef>

namespace spa {

inline constexpr int kSteps = 17;
inline constexpr int kPages = 7;
inline constexpr float kPageWidth = 768.0f;
inline constexpr int kDimmed = 150;
inline constexpr int kAvailable = 255;

// One tray picture: its file, its position on its page (anchor at the middle of its bottom edge)
// and its z-order inside the scrolling content.
struct TrayPicture {
    const char* file = nullptr;
    float x = 0, y = 0;
    int z = 0;
};

// The particle emitter a tool carries under the finger.
enum class Emitter { None, Shower, Steam, Shine };

// What a tool does on each move over the face.
enum class Effect { BuildUp, Wash, Wipe, Rub, RemovePimple, PluckHair, LayCucumber };

// The face layer a build-up or a wash works on (a mask, with the dirt it replaces).
enum class Mask { None, Soap, Cream1, Cream2 };

struct Step {
    int page = 1;
    std::array<TrayPicture, 3> tray{};  // part 0 is the main picture; unused parts have no file
    int startOpacity = kAvailable;
    const char* usePicture = nullptr;
    float useAnchorX = 0.5f, useAnchorY = 0.5f;
    Emitter emitter = Emitter::None;
    float emitterX = 0, emitterY = 0;  // offset from the finger, design units
    Effect effect = Effect::Wipe;
    Mask mask = Mask::None;

    // --- picking ---
    int pickDimsStep = 0;          // a tray step set back to dimmed by the pick (0: none)
    bool pickClearsDrops = false;  // all water drops to opacity 0
    bool pickShowsMask = false;    // the build-up mask becomes visible
    bool pickReadiesMask = false;  // a hidden washed mask gets opacity 255 (and stays hidden)

    // --- finishing ---
    bool completes = true;  // the cucumber plate has no completion of its own
    int opacityWhenDone = kAvailable;
    std::array<int, 2> makesAvailable{};  // steps brought to 255 (0: none)
    bool returnsSlices = false;           // both cucumber slices come back to the plate
    bool stopsShowerSound = false;
    bool raisesDrops = false;  // all water drops to opacity 255
};

inline constexpr const char* kShowerPanel = "SpaV_Shower_Penal.png";
inline constexpr const char* kShowerUse = "SpaV_Shower_Use.png";
inline constexpr const char* kTowelPanel = "SpaV_Towel_Penal.png";
inline constexpr const char* kTowelUse = "SpaV_Towel_Use.png";

constexpr Step soapLike(int page, std::array<TrayPicture, 3> tray, const char* use, float ax,
                        Mask mask, int towel, int shower) {
    Step s;
    s.page = page;
    s.tray = tray;
    s.usePicture = use;
    s.useAnchorX = ax;
    s.useAnchorY = 0;
    s.effect = Effect::BuildUp;
    s.mask = mask;
    s.pickDimsStep = towel;
    s.pickClearsDrops = true;
    s.pickShowsMask = true;
    s.opacityWhenDone = kDimmed;
    s.makesAvailable = {shower, 0};
    return s;
}

constexpr Step shower(int page, Mask mask, int buildUp, int towel, bool stopsSound) {
    Step s;
    s.page = page;
    s.tray = {{{kShowerPanel, 384, 0, 2}}};
    s.usePicture = kShowerUse;
    s.useAnchorX = 0.8f;
    s.useAnchorY = 0.8f;
    s.emitter = Emitter::Shower;
    s.emitterX = -20;
    s.emitterY = 200;
    s.effect = Effect::Wash;
    s.mask = mask;
    s.pickReadiesMask = true;
    s.makesAvailable = {buildUp, towel};
    s.stopsShowerSound = stopsSound;
    s.raisesDrops = true;
    return s;
}

constexpr Step towel(int page, float x) {
    Step s;
    s.page = page;
    s.tray = {{{kTowelPanel, x, 28, 2}}};
    s.startOpacity = kDimmed;
    s.usePicture = kTowelUse;
    s.effect = Effect::Wipe;
    s.opacityWhenDone = kDimmed;
    return s;
}

constexpr Step simpleTool(int page, TrayPicture main, TrayPicture extra, const char* use, float ax,
                          Effect effect) {
    Step s;
    s.page = page;
    s.tray = {main, extra, TrayPicture{}};
    s.usePicture = use;
    s.useAnchorX = ax;
    s.useAnchorY = 0;
    s.effect = effect;
    return s;
}

constexpr Step cucumbers() {
    Step s = simpleTool(5, {"SpaV_Cuke-1_Plate1.png", 170, 28, 1},
                        {"SpaV_Cuke-1_Plate3.png", 130, 68, 2}, "SpaV_Cuke-1_Use.png", 0.5f,
                        Effect::LayCucumber);
    s.tray[2] = {"SpaV_Cuke-1_Plate2.png", 210, 68, 2};
    s.completes = false;
    return s;
}

constexpr Step rinseAfterCucumbers() {
    Step s = shower(5, Mask::Soap, 14, 0, false);
    s.returnsSlices = true;
    return s;
}

constexpr Step steamer() {
    Step s = simpleTool(6, {"SpaV_Steamer_Penal.png", 250, 28, 2}, {}, "SpaV_Steamer_Use.png", 0.5f,
                        Effect::Rub);
    s.emitter = Emitter::Steam;
    s.emitterX = 0;
    s.emitterY = 150;
    s.pickDimsStep = 16;
    s.pickClearsDrops = true;
    s.makesAvailable = {16, 0};
    s.stopsShowerSound = true;
    s.raisesDrops = true;
    return s;
}

constexpr Step powder() {
    Step s = simpleTool(7, {"SpaV_Pow_Applier_penal2.png", 284, 28, 2},
                        {"SpaV_Pow_Applier_penal1.png", 384, 28, 1}, "SpaV_Pow_Applier_Use.png",
                        0.1f, Effect::Rub);
    s.emitter = Emitter::Shine;
    s.emitterX = 140;
    s.emitterY = 150;
    return s;
}

// Index 0 is unused so that the step number is the index.
inline constexpr std::array<Step, kSteps + 1> kStepTable = {
    Step{},
    /* 1 */
    soapLike(1,
             {{{"SpaV_Soap-part2.png", 170, 38, 2},
               {"SpaV_Soap-part1.png", 170, 28, 1},
               {"SpaV_Soap-part3.png", 170, 28, 3}}},
             "SpaV_Soap-Use.png", 0.5f, Mask::Soap, 3, 2),
    /* 2 */ shower(1, Mask::Soap, 1, 3, true),
    /* 3 */ towel(1, 598),
    /* 4 */
    soapLike(2, {{{"SpaV_Cream_penal2.png", 240, 28, 2}, {"SpaV_Cream_penal1.png", 170, 28, 1}}},
             "SpaV_Applier_Use.png", 0.9f, Mask::Cream1, 6, 5),
    /* 5 */ shower(2, Mask::Cream1, 4, 6, true),
    /* 6 */ towel(2, 598),
    /* 7 */
    soapLike(
        3, {{{"SpaV_Grn_Cream_Penal2.png", 250, 28, 2}, {"SpaV_Grn_Cream_Penal1.png", 170, 28, 1}}},
        "SpaV_Grn_Creame_Applier_Use.png", 0.9f, Mask::Cream2, 9, 8),
    /* 8 */ shower(3, Mask::Cream2, 7, 9, true),
    /* 9 */ towel(3, 598),
    /* 10 */
    simpleTool(4, {"SpaV_Pimple-Remover_Penal.png", 250, 28, 2}, {}, "SpaV_Pimple-Remover_Use.png",
               0.7f, Effect::RemovePimple),
    /* 11 */
    simpleTool(4, {"SpaV_Tweezer_Penal.png", 550, 28, 2}, {}, "SpaV_Tweezer_Open.png", 0.9f,
               Effect::PluckHair),
    /* 12 */ cucumbers(),
    /* 13 */ rinseAfterCucumbers(),
    /* 14 */ towel(5, 598),
    /* 15 */ steamer(),
    /* 16 */ towel(6, 558),
    /* 17 */ powder(),
};

constexpr const Step& step(int i) { return kStepTable[static_cast<std::size_t>(i)]; }

// The number of the one step whose tool has this effect.
consteval int stepWith(Effect effect) {
    int found = 0;
    for (int i = 1; i <= kSteps; ++i) {
        if (kStepTable[static_cast<std::size_t>(i)].effect != effect) continue;
        if (found != 0) throw "more than one step has this effect";
        found = i;
    }
    if (found == 0) throw "no step has this effect";
    return found;
}

// The steps the code names: the pimple remover, the tweezers and the cucumber plate.
inline constexpr int kPimpleStep = stepWith(Effect::RemovePimple);
inline constexpr int kBrowHairStep = stepWith(Effect::PluckHair);
inline constexpr int kCucumberStep = stepWith(Effect::LayCucumber);

}  // namespace spa
