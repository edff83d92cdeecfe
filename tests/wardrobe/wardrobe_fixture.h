// What the makeup and dress-up suites share: a headless stage with the built assets, stand-in
// pictures where an asset is missing, and presses made as a finger would make them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/math/geometry.h"
#include "engine/stage/director.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/script.h"
#include "wardrobe/wardrobe_screen.h"

// The layouts the girl is drawn for: the 3:4 tablet, the 2:3 phone and the tall phone (their
// device flags; the design size is 768 x 1024 on all of them).
struct DeviceLayout {
    const char* name;
    bool iPhone, iPhone5;
};
inline constexpr DeviceLayout kDeviceLayouts[] = {
    {"768x1024", false, false}, {"640x960", true, false}, {"640x1136", false, true}};

class WardrobeFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    headless::HeadlessHost& host() { return *host_; }

    // A new screen of type T as the running scene (its first frame run), or nullptr.
    template <class T>
    T* open() {
        ensureView();
        host_->runScene(T::createScene());
        host_->frames(1);
        return host_->screenAs<T>();
    }
    // Sets the device flags of `layout` (after resetSharedState, before the screen opens).
    static void useLayout(const DeviceLayout& layout);
    // A view whose design size is `design`, so that the scale factors are design / (768, 1024).
    void useDesignSize(engine::Size design);

    // Adds a plain picture of this size under this name when the asset folder lacks it, so the
    // panels have real boxes to tap before the art exists.
    static void standInPicture(const std::string& file, int width, int height);
    // Replaces (or adds) a picture of exactly this size, whatever the asset folder holds.
    static void forcePicture(const std::string& file, int width, int height);
    // Stand-ins for every thumbnail, category icon and arrow of both screens.
    static void standInPanelPictures();

    // True when a touch at the node's centre is taken by that very node.
    bool takesTouch(const engine::Node* node) const;
    // Steps the makeup bar (or nothing, for the fixed dress-up column) until category c's button
    // is in view, then taps it and lets the panel and the list settle.
    void pressCategory(WardrobeScreen* screen, int c);
    // Scrolls the shown list until thumbnail n is in view, taps it; no time passes afterwards.
    void pressItem(WardrobeScreen* screen, int n);
    // Category c, then item n, then the flight's landing.
    void chooseItem(WardrobeScreen* screen, int c, int n);

    // The commands of tools/scripts/`file` that follow the line starting with `marker`, up to the
    // next section line ("# ---"); `error` says what went wrong.
    static headless::Script scriptSection(const std::string& file, const std::string& marker,
                                          std::string* error);
    // True when the built art holds this picture (scripts aim at the real pictures' sizes).
    static bool artExists(const std::string& file);
    // Plays the input and waits of a script; pictures and dumps are the command line's business.
    void play(const headless::Script& script);

    static float distance(engine::Vec2 a, engine::Vec2 b) { return (a - b).length(); }

    std::unique_ptr<headless::HeadlessHost> host_;

  private:
    void ensureView();
    void tapArrowUntilInView(WardrobeScreen* screen, const engine::Node* target, bool bar);
};
