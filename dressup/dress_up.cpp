// DressUp: the dress-up room — its full-figure girl, its category column and its tables.
#include "dressup/dress_up.h"

#include <iterator>
#include <utility>
#include <vector>

#include "shared/layout.h"
#include "shared/numbered_name.h"
#include "shared/screen_scene.h"
#include "shared/shared_state.h"

namespace {
// Unlike every other size on this screen, the gap between category buttons is not scaled.
constexpr float kCategoryGap = 5;

// Indexed by category number, which starts at 1, so entry 0 is a filler. The order must match the
// rows of describeCategories: 5 is the dress in both.
const char* const kPrefixes[] = {
    nullptr,          "DressUp_Hair_", "DressUp_Earing_", "DressUp_Neckless_", "DressUp_Bracelet_",
    "DressUp_Dress_", "DressUp_Soks_", "DressUp_Shoe_"};
}  // namespace

std::unique_ptr<DressUp> DressUp::create() { return engine::createInitialized<DressUp>(); }

std::unique_ptr<engine::Scene> DressUp::createScene() {
    return sceneWith(create(), ScreenId::DressUp);
}

// The order matters: describeCategories copies the sprite pointers that CreateCharacter fills in,
// and would store nulls if it ran earlier. A failed initScreen returns before anything else is
// built.
bool DressUp::init() {
    if (!initScreen(false, "dressup_ipadbg.png")) return false;
    CreateCharacter();
    CreateRightPanel();
    CreateLeftPanels();
    describeCategories();
    finishInit();
    return true;
}

void DressUp::CreateCharacter() {
    // Each row gives the address of the member that receives the sprite, so later code can reach
    // the layer by name. A %d in the file name stands for the number held in the row's slot; the
    // body and the eye white have no slot and keep one picture. Both lenses read selected_eyeball,
    // so they match. The z values put the necklace (6) over the dress (5), socks and shoes (4)
    // under it, and the hat (13) over the hair (10) and the earrings (11).
    const LayerPlan plans[] = {
        {.field = &body,
         .file = "Full_Char_Body.png",
         .design = {384, 0},
         .z = 2,
         .anchorBottom = true},
        {.field = &eyeWhite,
         .file = "Full_Char_Eye-White-Part.png",
         .design = {396.978241f, 834.470337f},
         .scale = 1.05f},
        {.field = &lensLeft,
         .file = "DressUp_Lence_Use_%d.png",
         .slot = &selected_eyeball,
         .design = {376.012695f, 833.472046f}},
        {.field = &lensRight,
         .file = "DressUp_Lence_Use_%d.png",
         .slot = &selected_eyeball,
         .design = {420.938904f, 833.472046f}},
        {.field = &eyeLash,
         .file = "DressUp_EyeLash_Use_%d.png",
         .slot = &selected_eyelash,
         .design = {397.976654f, 835.468689f},
         .z = 4},
        {.field = &hair,
         .file = "DressUp_Hair_Use_%d.png",
         .slot = &selected_hair,
         .design = {394.981567f, 810.509766f},
         .z = 10},
        {.field = &eyeShadow,
         .file = "DressUp_EyeShadow_Use_%d.png",
         .slot = &selected_eyeshadow,
         .optional = true,
         .design = {395.979919f, 836.467102f},
         .z = 3},
        {.field = &blush,
         .file = "DressUp_Blusher_Use_%d.png",
         .slot = &selected_blush,
         .optional = true,
         .design = {394.981567f, 797.531067f},
         .z = 3},
        {.field = &lips,
         .file = "DressUp_Lips_Use_%d.png",
         .slot = &selected_lips,
         .optional = true,
         .design = {398.974976f, 797.531067f},
         .z = 3},
        {.field = &earrings,
         .file = "DressUp_Earing_Use_%d.png",
         .slot = &selected_earing,
         .optional = true,
         .design = {397.976654f, 798.529358f},
         .z = 11},
        {.field = &hat,
         .file = "DressUp_Het_Use_%d.png",
         .slot = &selected_hat,
         .optional = true,
         .design = {710.463318f, 775.567139f},
         .z = 13},
        {.field = &dress,
         .file = "DressUp_Dress_Use_%d.png",
         .slot = &selected_dress,
         .design = {390.988098f, 423.145966f},
         .z = 5},
        {.field = &necklace,
         .file = "DressUp_Neckless_Use_%d.png",
         .slot = &selected_neckless,
         .optional = true,
         .design = {400.97171f, 749.609741f},
         .z = 6},
        {.field = &bracelet,
         .file = "DressUp_Bracelet_Use_%d.png",
         .slot = &selected_bracelet,
         .optional = true,
         .design = {268.189819f, 514.995117f},
         .z = 4},
        {.field = &socks,
         .file = "DressUp_Soks_Use_%d.png",
         .slot = &selected_socks,
         .optional = true,
         .design = {411.953674f, 159.578857f},
         .z = 4},
        {.field = &shoes,
         .file = "DressUp_Shoe_Use_%d.png",
         .slot = &selected_shose,
         .optional = true,
         .design = {431.920868f, 69.726456f},
         .z = 4},
    };
    // The count comes from the array itself, so a new row needs no other change here.
    buildCharacter(plans, static_cast<int>(std::size(plans)));
}

void DressUp::CreateRightPanel() {
    // Starts at 1 because category 0 does not exist. kPrefixes has eight entries, so
    // kOfferedCategories may not exceed 7 without a longer table.
    for (int c = 1; c <= kOfferedCategories; ++c) categoryPrefix[c] = kPrefixes[c];
    PanelLayout layout;
    layout.panelPicture = "dressup_rightpanel.png";
    layout.thumbnailSuffix = "Th_%d.png";
    layout.restDesign = {768, 412};
    layout.listHeight = 660;
    layout.arrowGap = 712;
    layout.flightLift = 50;
    layout.padShortThumbnails = false;
    buildItemPanel(layout);
}

void DressUp::CreateLeftPanels() {
    // The factors for the current window size: the buttons and the menu position follow them, the
    // gap between buttons does not.
    const ScaleFactors f = ScaleFactors::current();
    // Owns the buttons until the menu takes them over.
    std::vector<std::unique_ptr<engine::ImageButton>> buttons;
    for (int i = 1; i <= kOfferedCategories; ++i) {
        // One picture serves both button states, so a pressed button shows no different image.
        // Category 3 uses dressup_leftpanel_th_On3.png.
        const std::string file = numberedName("dressup_leftpanel_th_On%d.png", i);
        auto button = engine::ImageButton::create(
            file, file, [this](engine::ImageButton* sender) { onCategoryPressed(sender); });
        // The horizontal factor scales both axes, so the buttons keep their proportions when the
        // window's shape differs from the design.
        button->setScale(f.sx);
        // The tag carries the category number, the same index as in categoryButton and
        // categories_.
        button->setTag(i);
        button->setAnchorPoint({0.5f, 0.5f});
        // The plain pointer must be taken before the move on the next line empties the unique_ptr.
        // It does not own the button.
        categoryButton[i] = button.get();
        buttons.push_back(std::move(button));
    }
    categoryMenu = addChild(engine::Menu::create(std::move(buttons)));
    categoryMenu->setPosition(f.at(70, 452));
    categoryMenu->alignItemsVerticallyWithPadding(kCategoryGap);
}

// Fills one row per category, numbered as in kPrefixes. A row starts with the address of the slot
// that holds the choice, so the row follows later changes of the slot. The flag after it agrees
// with the optional mark of the same slot in CreateCharacter: false for hair and dress, true for
// the other five. Keep the two in step. The sprites are copied as pointers, so those layers must
// exist by now.
void DressUp::describeCategories() {
    categories_[1] = {&selected_hair, false, {hair}, true, {{nullptr, {397.976654f, 882.391663f}}},
                      {hair}};
    // Two points at the same height, one on each side of the face: their x values average about
    // 398.97, close to the 397.98 where the earrings layer itself is placed.
    categories_[2] = {&selected_earing,
                      true,
                      {earrings},
                      false,
                      {{nullptr, {363.034027f, 808.513f}}, {nullptr, {434.915955f, 808.513f}}},
                      {earrings}};
    categories_[3] = {
        &selected_neckless, true, {necklace}, false, {{nullptr, {395.979919f, 735.632751f}}},
        {necklace}};
    categories_[4] = {
        &selected_bracelet, true, {bracelet}, false, {{nullptr, {265.194733f, 506.009827f}}},
        {bracelet}};
    // The point is about 154 units above the dress layer's own position (576.89 against 423.15),
    // so the two numbers are not meant to be equal.
    categories_[5] = {
        &selected_dress, false, {dress}, false, {{nullptr, {392.984833f, 576.893433f}}}, {dress}};
    // Socks and shoes name their own sprite and leave the point empty, where the rows above give a
    // null sprite and a fixed point.
    categories_[6] = {&selected_socks, true, {socks}, false, {{socks, {}}}, {socks}};
    categories_[7] = {&selected_shose, true, {shoes}, false, {{shoes, {}}}, {shoes}};
}
