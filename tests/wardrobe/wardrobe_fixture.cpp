// Shared support of the wardrobe suites.
#include "tests/wardrobe/wardrobe_fixture.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <vector>

#include "app/scene_table.h"
#include "engine/base/file_utils.h"
#include "engine/pictures/texture.h"
#include "engine/stage/gl_view.h"
#include "makeup/make_up.h"
#include "shared/shared_state.h"

namespace {
constexpr double kSettle = 0.45;  // past an arrow's 0.3 s scroll and its 0.4 s pulse

// Four bytes a pixel, all of them 200, so a 110 x 110 picture takes 48,400 bytes. The cast comes
// first so that the whole product is worked out in size_t rather than int.
std::vector<std::uint8_t> plainPixels(int width, int height) {
    return std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 200);
}

// A short burst, for when the particle descriptions have not been built yet.
const char* const kStandInParticles =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
    "<key>duration</key><real>0.3</real><key>maxParticles</key><integer>20</integer>"
    "</dict></plist>\n";

// Reads assets from the build's folder and stands in for missing particle descriptions.
std::optional<engine::Bytes> readAssetOrStandIn(const std::string& root, const std::string& name) {
    std::ifstream in(root + "/" + name, std::ios::binary);
    if (in) return engine::Bytes(std::istreambuf_iterator<char>(in), {});
    const std::string suffix = ".plist";
    if (name.size() > suffix.size() && name.ends_with(suffix)) {
        const std::string text = kStandInParticles;
        return engine::Bytes(text.begin(), text.end());
    }
    // Other missing files, pictures among them, are reported as absent instead of getting particle
    // text.
    return std::nullopt;
}

// The pattern must take a string and then an int, in that order: "%sThumb_%d.png" with
// "MakeUp_Hair_" and 3 gives "MakeUp_Hair_Thumb_3.png". snprintf cuts a longer result at 127
// characters.
std::string numbered(const char* pattern, const char* prefix, int n) {
    char name[128];
    std::snprintf(name, sizeof name, pattern, prefix, n);
    return name;
}
}  // namespace

void WardrobeFixture::SetUp() {
    headless::HostOptions options;
    options.assetRoot = BELVIA_TEST_ASSET_DIR;
    host_ = std::make_unique<headless::HeadlessHost>(options);
    installGameSceneTable();
    const std::string root = BELVIA_TEST_ASSET_DIR;
    // The root is captured by value because the reader is called long after this function's local
    // string is gone.
    engine::fileUtils().setAssetReader(
        [root](const std::string& name) { return readAssetOrStandIn(root, name); });
    resetSharedState();
    standInPanelPictures();
}

// The host goes first, while the asset reader and the shared state it ran with are still in place.
void WardrobeFixture::TearDown() {
    host_.reset();
    engine::fileUtils().setAssetReader({});
    resetSharedState();
}

void WardrobeFixture::ensureView() {
    // A view the test made through useDesignSize is kept; otherwise 768 x 1024 makes both scale
    // factors 1.
    if (host_->director().openGLView()) return;
    useDesignSize({768, 1024});
}

// Both flags are written on each call, so going from one layout to another leaves nothing set from
// the one before.
void WardrobeFixture::useLayout(const DeviceLayout& layout) {
    isIPhone = layout.iPhone;
    isIPhone5 = layout.iPhone5;
}

// The director takes ownership of the view, and a later call hands it a new one.
void WardrobeFixture::useDesignSize(engine::Size design) {
    auto view = std::make_unique<engine::GLView>("belvia", design);
    view->setDesignResolutionSize(design.width, design.height, engine::ResolutionPolicy::ExactFit);
    host_->director().setOpenGLView(std::move(view));
}

// Built art keeps its own size, so a test that depends on exact boxes needs forcePicture instead.
void WardrobeFixture::standInPicture(const std::string& file, int width, int height) {
    if (engine::fileUtils().assetExists(file)) return;
    forcePicture(file, width, height);
}

// The picture goes into the texture cache under its file name; nothing is written to the asset
// folder.
void WardrobeFixture::forcePicture(const std::string& file, int width, int height) {
    engine::textureCache().add(file, width, height, plainPixels(width, height));
}

// Covers up to 140 thumbnails (7 categories, 10 items, 2 screens), 14 category icons, 3 frames and
// 4 arrows. The names keep their odd spelling because a picture is looked up by its exact name.
void WardrobeFixture::standInPanelPictures() {
    const char* makeUpPrefixes[] = {"MakeUp_Hair_",    "MakeUp_Lence_",   "MakeUp_EyeShadow_",
                                    "MakeUp_EyeLash_", "MakeUp_Blusher_", "MakeUp_Lips_",
                                    "MakeUp_Earing_"};
    const char* dressUpPrefixes[] = {"DressUp_Hair_",     "DressUp_Earing_", "DressUp_Neckless_",
                                     "DressUp_Bracelet_", "DressUp_Dress_",  "DressUp_Soks_",
                                     "DressUp_Shoe_"};
    for (int c = 0; c < 7; ++c) {
        for (int i = 1; i <= 10; ++i) {
            standInPicture(numbered("%sThumb_%d.png", makeUpPrefixes[c], i), 110, 110);
            standInPicture(numbered("%sTh_%d.png", dressUpPrefixes[c], i), 120, 120);
        }
        // The prefix arrays count from 0 but the icon files from 1, hence c + 1.
        standInPicture(numbered("%sBottamPanel_%d.png", "MakeUp_", c + 1), 110, 110);
        standInPicture(numbered("%sleftpanel_th_On%d.png", "dressup_", c + 1), 90, 90);
    }
    // The chooser's frames, for the round trips through it.
    for (int i = 1; i <= 3; ++i)
        standInPicture(numbered("%s%d.png", "selection frame_", i), 300, 200);
    for (const char* arrow :
         {"Spa_Up_Arrow.png", "Spa_Down_Arrow.png", "Spa_Left_Arrow.png", "Spa_Right_Arrow.png"}) {
        standInPicture(arrow, 60, 60);
    }
}

// Compares the node with the button the host finds at that point, so a node covered by another
// button gives false.
bool WardrobeFixture::takesTouch(const engine::Node* node) const {
    const engine::Vec2 centre = headless::HeadlessHost::worldCentre(node);
    return host_->buttonAt(centre.x, centre.y) == node;
}

// Gives up without a word after eight steps, so callers check takesTouch again themselves. With
// `bar` true the screen must be a MakeUp, since its bar and side arrows are used without a null
// check.
void WardrobeFixture::tapArrowUntilInView(WardrobeScreen* screen, const engine::Node* target,
                                          bool bar) {
    auto* makeUp = dynamic_cast<MakeUp*>(screen);
    for (int step = 0; step < 8 && !takesTouch(target); ++step) {
        const engine::Vec2 centre = headless::HeadlessHost::worldCentre(target);
        engine::ImageButton* arrow = nullptr;
        if (bar) {
            const engine::Rect view = makeUp->categoryScroll->worldViewRect();
            arrow = centre.x < view.midX() ? makeUp->leftArrow : makeUp->rightArrow;
        } else {
            const engine::Rect view = screen->itemScroll[screen->currentCategory]->worldViewRect();
            // y grows upwards, so a thumbnail above the middle of the list needs the up arrow.
            arrow = centre.y > view.midY() ? screen->upArrow : screen->downArrow;
        }
        host_->tapNode(arrow);
        // stepScroll ignores a press while the list or either arrow still moves; without this wait
        // the next tap would be lost and a step wasted.
        host_->advance(kSettle);
    }
}

// A failed ASSERT leaves only this function, so a caller that must stop too has to check
// HasFatalFailure().
void WardrobeFixture::pressCategory(WardrobeScreen* screen, int c) {
    if (dynamic_cast<MakeUp*>(screen)) tapArrowUntilInView(screen, screen->categoryButton[c], true);
    ASSERT_TRUE(takesTouch(screen->categoryButton[c])) << "category " << c << " out of reach";
    host_->tapNode(screen->categoryButton[c]);
    host_->advance(1.6);  // the panel's slide (first time) and the list's roll-in
}

void WardrobeFixture::pressItem(WardrobeScreen* screen, int n) {
    // A value below 1 means no category has been pressed yet, so there is no list to tap in.
    const int c = screen->currentCategory;
    ASSERT_GE(c, 1);
    engine::ImageButton* thumbnail = screen->itemButton[c][n];
    if (!takesTouch(thumbnail)) {
        // Arrows pulse for 0.4 s; wait for both lists and arrows to be still.
        host_->advance(kSettle);
        tapArrowUntilInView(screen, thumbnail, false);
    }
    ASSERT_TRUE(takesTouch(thumbnail)) << "item " << n << " of category " << c << " out of reach";
    host_->tapNode(thumbnail);
}

void WardrobeFixture::chooseItem(WardrobeScreen* screen, int c, int n) {
    // The chosen category's button pulses without end and onCategoryPressed ignores it while it
    // does, so it is not pressed again.
    if (screen->currentCategory != c) pressCategory(screen, c);
    pressItem(screen, n);
    host_->advance(0.6);
}

// Goes over the text twice: once to find the section's line numbers, then to parse the whole file,
// so that each command's line counts from the top of the file. `error` is written only on failure,
// so pass in an empty string.
headless::Script WardrobeFixture::scriptSection(const std::string& file, const std::string& marker,
                                                std::string* error) {
    const std::string path = std::string(BELVIA_TEST_SOURCE_DIR) + "/tools/scripts/" + file;
    std::ifstream in(path);
    if (!in) {
        *error = "cannot read " + path;
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    int from = 0, to = 0, line = 0;
    std::istringstream lines(text.str());
    for (std::string l; std::getline(lines, l);) {
        ++line;
        // The marker is tested first because it may itself begin with "# ---" and must not end its
        // own section.
        if (l.rfind(marker, 0) == 0) {
            from = line;
        } else if (from && !to && l.rfind("# ---", 0) == 0) {
            to = line;
        }
    }
    std::istringstream again(text.str());
    headless::Script script = headless::parseScript(again);
    if (!script.ok()) *error = script.error;
    // Replaces any parse error. `from` is 0 here, so the commands are not trimmed at the front;
    // look at `error` before playing the script.
    if (!from) *error = path + " has no line \"" + marker + "\"";
    std::erase_if(script.commands,
                  [&](const auto& c) { return c.line <= from || (to && c.line >= to); });
    return script;
}

bool WardrobeFixture::artExists(const std::string& file) {
    std::ifstream in(std::string(BELVIA_TEST_ASSET_DIR) + "/" + file);
    return static_cast<bool>(in);
}

void WardrobeFixture::play(const headless::Script& script) {
    using Op = headless::ScriptCommand::Op;
    for (const headless::ScriptCommand& c : script.commands) {
        const auto& n = c.numbers;
        switch (c.op) {
            case Op::Wait:
                host_->advance(c.seconds);
                break;
            case Op::Tap:
                host_->tap(n[0], n[1]);
                break;
            case Op::Down:
                host_->touchDown(n[0], n[1]);
                break;
            case Op::Move:
                host_->touchMove(n[0], n[1]);
                break;
            case Op::Up:
                host_->touchUp(n[0], n[1]);
                break;
            case Op::Drag:
                host_->drag(n[0], n[1], n[2], n[3], c.count);
                break;
            case Op::Key:
                // The key code travels in the command's count.
                host_->keyRelease(c.count);
                break;
            default:
                break;
        }
    }
}
