// MakeUp: the makeup table — its girl, its category bar and its tables of categories.
#include "makeup/make_up.h"

#include <iterator>
#include <utility>
#include <vector>

#include "engine/actions/action.h"
#include "engine/base/random.h"
#include "shared/finger_reach.h"
#include "shared/girl.h"
#include "shared/layout.h"
#include "shared/numbered_name.h"
#include "shared/screen_scene.h"
#include "shared/shared_state.h"

namespace {
constexpr int kCategoryScrollZ = 20;
// One above the scroll view, so the arrows stay on top where the two overlap.
constexpr int kBarArrowMenuZ = 21;
const char* const kBlinkKey = "blink";

// Indexed by category number. Categories count from 1, so the first entry is an unused null; the
// order must match the entries filled in describeCategories().
const char* const kPrefixes[] = {
    nullptr,           "MakeUp_Hair_", "MakeUp_Lence_",  "MakeUp_EyeShadow_", "MakeUp_EyeLash_",
    "MakeUp_Blusher_", "MakeUp_Lips_", "MakeUp_Earing_", "MakeUp_Het_"};
}  // namespace

std::unique_ptr<MakeUp> MakeUp::create() { return engine::createInitialized<MakeUp>(); }

std::unique_ptr<engine::Scene> MakeUp::createScene() {
    return sceneWith(create(), ScreenId::MakeUp);
}

bool MakeUp::init() {
    // Nothing is built when the base screen fails to set up, and the failure is passed on.
    if (!initScreen(true, "MakeUp_BG_I-Pad-Size.png")) return false;
    CreateCharacter();
    CreateBottomPanels();
    CreateRightPanel();
    // This must come after CreateCharacter(), because the descriptions read the layer pointers
    // that the character's plans fill in.
    describeCategories();
    finishInit();
    return true;
}

void MakeUp::CreateCharacter() {
    // Each plan names the member that receives its layer. Plans with a %d in the file name also
    // point to the selection that goes with it; the body, the eye white and the closed eye have
    // one fixed picture. Both lenses share selected_eyeball, so the pair changes together.
    const LayerPlan plans[] = {
        {.field = &body,
         .file = "Half_Char_Body.png",
         .design = {384, 0},
         .z = 2,
         .anchorBottom = true},
        {.field = &eyeWhite,
         .file = "Half_Char_Eye-White-Part.png",
         .design = {385.996307f, 550.936035f}},
        {.field = &lensLeft,
         .file = "MakeUp_Lence_Use_%d.png",
         .slot = &selected_eyeball,
         .design = {305.12912f, 553.931152f}},
        {.field = &lensRight,
         .file = "MakeUp_Lence_Use_%d.png",
         .slot = &selected_eyeball,
         .design = {474.850372f, 552.9328f}},
        {.field = &eyeLash,
         .file = "MakeUp_EyeLash_Use_%d.png",
         .slot = &selected_eyelash,
         .design = {388.991425f, 554.929504f},
         .z = 4},
        {.field = &closedEye,
         .file = "Half_Char_Closed_Eye.png",
         .design = {387.993011f, 551.934387f},
         .z = 4,
         .hidden = true},
        {.field = &hair,
         .file = "MakeUp_Hair_Use_%d.png",
         .slot = &selected_hair,
         .design = {382.002869f, 497.024628f},
         .z = 10},
        {.field = &eyeShadow,
         .file = "MakeUp_EyeShadow_Use_%d.png",
         .slot = &selected_eyeshadow,
         .optional = true,
         .design = {389.989746f, 557.924561f},
         .z = 3},
        {.field = &blush,
         .file = "MakeUp_Blusher_Use_%d.png",
         .slot = &selected_blush,
         .optional = true,
         .design = {397.976654f, 436.124634f},
         .z = 3},
        {.field = &lips,
         .file = "MakeUp_Lips_Use_%d.png",
         .slot = &selected_lips,
         .optional = true,
         .design = {393.983185f, 417.155792f},
         .z = 3},
        {.field = &earrings,
         .file = "MakeUp_Earing_Use_%d.png",
         .slot = &selected_earing,
         .optional = true,
         .design = {390.989746f, 425.14267f},
         .z = 11},
        {.field = &hat,
         .file = "MakeUp_Het_Use_%d.png",
         .slot = &selected_hat,
         .optional = true,
         .design = {389.989746f, 786.549011f},
         .z = 13},
    };
    // The count is taken from the array itself, so a plan can be added or removed without touching
    // this call.
    buildCharacter(plans, static_cast<int>(std::size(plans)));
    // She blinks like she does in the spa: the closed-eye picture is there for it, and a girl who
    // blinks on one table and stares on the next looks broken.
    unschedule(kBlinkKey);
    // Any earlier schedule under the same key has just been dropped, so building the character
    // again does not leave two blink checks running.
    schedule([this](float elapsed) { blinkCheck(elapsed); }, kBlinkKey);
}

// The members are read on each call instead of being captured when scheduling, so a later change
// of either pointer is followed.
void MakeUp::blinkCheck(float /*elapsed*/) { blinkSometimes(eyeLash, closedEye); }

void MakeUp::CreateBottomPanels() {
    const ScaleFactors f = ScaleFactors::current();
    categoryBar = addChild(engine::Sprite::create("MakeUp_Bottom_Penal.png"));
    // The horizontal factor is used for both axes to keep the picture's proportions.
    categoryBar->setScale(f.sx, f.sx);
    categoryBar->setAnchorPoint({0.5f, 0.0f});
    categoryBar->setPosition(f.at(384, 0));

    categoryScroll =
        addChild(engine::ScrollView::create({600 * f.sx, 300 * f.sy}), kCategoryScrollZ);
    categoryScroll->setBackgroundColor({0, 0, 0, 0});
    categoryScroll->setScrollBarEnabled(false);
    categoryScroll->setAnchorPoint({0.0f, 0.0f});
    categoryScroll->setPosition(f.at(80, 0));
    categoryScroll->setDirection(engine::ScrollView::Direction::Horizontal);

    // Zero percent is the left end, where a new scroll view's container stands; the left arrow
    // starts disabled to agree with it.
    barScrollPercent = 0;
    float widthSum = 0;
    std::vector<std::unique_ptr<engine::ImageButton>> buttons;
    // The number i is at once the picture's number, the button's tag and its index in
    // categoryButton, so the three must stay in step.
    for (int i = 1; i <= kOfferedCategories; ++i) {
        const std::string file = numberedName("MakeUp_BottamPanel_%d.png", i);
        auto button = engine::ImageButton::create(
            file, file, [this](engine::ImageButton* sender) { onCategoryPressed(sender); });
        button->setScale(f.sx);
        button->setAnchorPoint({0.5f, 0.0f});
        button->setTag(i);
        // Summed in unscaled units and multiplied by the scale below. Each button reserves 35
        // while the row uses gaps of 30, which leaves a margin at the ends: three buttons of width
        // 100 reserve 405 and occupy 360, so 22.5 remains on each side.
        widthSum += button->contentSize().width + 35;
        // The plain pointer is taken before ownership moves to the list and then to the menu; the
        // button itself stays at the same address.
        categoryButton[i] = button.get();
        buttons.push_back(std::move(button));
    }
    categoryMenu = categoryScroll->addToContent(engine::Menu::create(std::move(buttons)));
    // Half the reserved width puts the menu's origin in the middle of the content, and the layout
    // centres the row on that origin. The row sets each button's y to 0, so with their bottom
    // anchors the buttons all stand at this height.
    categoryMenu->setPosition(widthSum / 2 * f.sx, 28 * f.sy);
    // The layout sets the x of each scaled box's centre, which fits the buttons' horizontal anchor
    // of 0.5. The gap is not scaled by the menu, so it is scaled here.
    categoryMenu->alignItemsHorizontallyWithPadding(30 * f.sx);
    // If the buttons need less than the view's width, the scroll view widens the content to its
    // own size.
    categoryScroll->setInnerContainerSize({widthSum * f.sx, 300 * f.sy});

    // Both arrows share this handler; their tags, 1 for left and 2 for right, tell them apart.
    auto handler = [this](engine::ImageButton* sender) { onBarArrowPressed(sender); };
    auto left = engine::ImageButton::create("Spa_Left_Arrow.png", "Spa_Left_Arrow.png", handler);
    left->setScale(f.sx);
    // The bar opens at its left end, so there is nothing to scroll back to yet; the arrow is both
    // disabled and dimmed to show it.
    left->setEnabled(false);
    left->setOpacity(kDimmedOpacity);
    left->setTag(1);
    auto right = engine::ImageButton::create("Spa_Right_Arrow.png", "Spa_Right_Arrow.png", handler);
    right->setScale(f.sx);
    right->setTag(2);
    leftArrow = left.get();
    rightArrow = right.get();
    reachForFinger(leftArrow);
    reachForFinger(rightArrow);
    std::vector<std::unique_ptr<engine::ImageButton>> arrows;
    // The order matters: the menu lays its items out from left to right as they were added.
    arrows.push_back(std::move(left));
    arrows.push_back(std::move(right));
    barArrowMenu = addChild(engine::Menu::create(std::move(arrows)), kBarArrowMenuZ);
    barArrowMenu->setPosition(f.at(384, 100));
    // The gap equals the scroll view's width, so the arrows stand at either side of it instead of
    // over the buttons.
    barArrowMenu->alignItemsHorizontallyWithPadding(600 * f.sx);

    // With dragging off, the finger cannot move the bar behind barScrollPercent's back. The
    // category buttons inside can still be reached.
    categoryScroll->setTouchEnabled(false);
}

void MakeUp::CreateRightPanel() {
    const ScaleFactors f = ScaleFactors::current();
    // The same point as restDesign below, here already scaled to the screen; change both together.
    panelHome = f.at(768, 562);
    // Starts at 1 to skip the null entry. kPrefixes must reach as far as kHatCategory, or this
    // reads past its end.
    for (int c = 1; c <= kHatCategory; ++c) categoryPrefix[c] = kPrefixes[c];
    PanelLayout layout;
    layout.panelPicture = "MakeUp_RightSidePanel.png";
    layout.thumbnailSuffix = "Thumb_%d.png";
    layout.restDesign = {768, 562};
    layout.listHeight = 583;
    layout.arrowGap = 652;
    layout.flightLift = 250;
    layout.padShortThumbnails = true;
    // Category 2, the lenses, is the one with a second flying picture; the number must agree with
    // secondFlyingItem().
    buildItemPanel(layout, &flyingLensRight, 2);
}

void MakeUp::onBarArrowPressed(engine::ImageButton* sender) {
    if (!sender) return;
    stepScroll(sender, categoryScroll, barScrollPercent, leftArrow, rightArrow, false);
}

// Every other category gets null, so callers must be ready for it.
engine::Sprite* MakeUp::secondFlyingItem(int c) const { return c == 2 ? flyingLensRight : nullptr; }

void MakeUp::describeCategories() {
    // Star spots come in two forms: a layer with a zero point, or no layer and a point in design
    // coordinates. This pair at the eyes serves the lenses, the eye shadow and the lashes.
    const StarSpot atLenses[2] = {{lensRight, {}}, {lensLeft, {}}};
    // The fields are filled by position, so their order matters. The first flag is true for
    // exactly those categories whose layer is marked optional in CreateCharacter(); the second is
    // true for the hair alone.
    categories_[1] = {&selected_hair, false, {hair}, true, {{nullptr, {409.95694f, 737.629395f}}},
                      {hair}};
    // The last list names the left lens first, so its second entry, the right lens, lines up with
    // flyingLensRight as the second flying item.
    categories_[2] = {&selected_eyeball,          false,
                      {lensRight, lensLeft},      false,
                      {atLenses[0], atLenses[1]}, {lensLeft, lensRight}};
    categories_[3] = {&selected_eyeshadow,        true,       {eyeShadow}, false,
                      {atLenses[0], atLenses[1]}, {eyeShadow}};
    categories_[4] = {&selected_eyelash,          false,    {eyeLash}, false,
                      {atLenses[0], atLenses[1]}, {eyeLash}};
    // One picture covers both cheeks, so the stars need two explicit points, level with each other
    // and about 158 units apart.
    categories_[5] = {&selected_blush,
                      true,
                      {blush},
                      false,
                      {{nullptr, {313.116028f, 448.10498f}}, {nullptr, {470.856903f, 448.10498f}}},
                      {blush}};
    categories_[6] = {&selected_lips, true, {lips}, false, {{lips, {}}}, {lips}};
    // As with the blusher, a single layer shows both earrings and each side gets its own star
    // point.
    categories_[7] = {
        &selected_earing,
        true,
        {earrings},
        false,
        {{nullptr, {255.211121f, 467.073792f}}, {nullptr, {525.766724f, 467.073792f}}},
        {earrings}};
    categories_[8] = {&selected_hat, true, {hat}, false, {{nullptr, {393.983185f, 697.695007f}}},
                      {hat}};
}
