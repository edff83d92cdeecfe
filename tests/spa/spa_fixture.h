// The spa on the headless host, played as a player would: pick a tool by touching where its tray
// picture is drawn, drag it over the face in design units, let go.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/node/node.h"
#include "platform/headless/headless_host.h"
#include "spa/spa.h"

struct SpaOptions {
    bool iPhone = false;
    bool iPhone5 = false;
    std::uint64_t seed = 1;
};

class SpaTest : public ::testing::Test {
  protected:
    void SetUp() override { open({}); }
    void TearDown() override;

    // A fresh host and a fresh spa (the previous ones are gone); one frame has run.
    void open(SpaOptions options);

    // --- the player's hand --------------------------------------------------------------
    // Pages the tray with the arrows until `page` shows (each slide waited out).
    void goToPage(int page);
    // Where the player sees a tray picture: the centre of its box on the screen.
    engine::Vec2 trayPoint(int step, int part = 0) const;
    // Pages to the step, puts the finger on its main picture and keeps it there.
    void pick(int step);
    // Puts the finger on cucumber slice 1 or 2 (page 5 must show).
    void pickSlice(int part);
    void touchDown(engine::Vec2 at);
    // One move event, then one frame.
    void moveTo(engine::Vec2 at);
    // `count` moves at `at` (nudged by a point each time, as a finger trembles).
    void rub(engine::Vec2 at, int count);
    // Lifts the finger where it last was, then one frame.
    void release();
    void wait(double seconds) { host->advance(seconds); }

    // --- where things are on the screen -------------------------------------------------
    static engine::Vec2 centreOf(const engine::Node* node);
    engine::Vec2 faceCentre() const { return centreOf(spa->creamMask2); }
    // The finger position that puts the shower's spray at `target`.
    engine::Vec2 showerFingerFor(engine::Vec2 target) const;
    // The finger position that puts the remover's (10) or the tweezers' (11) tip at `target`.
    engine::Vec2 tipFingerFor(int step, engine::Vec2 target) const;

    // --- whole steps --------------------------------------------------------------------
    // Plays step `step` to its end as a player would (picking, rubbing, laying, releasing) and
    // waits out the flights. Fails the test when the step does not finish.
    void finishStep(int step);
    // Plays every step in treatment order.
    void playWholeTreatment();

    // --- what was heard ------------------------------------------------------------------
    int played(const std::string& file) const { return host->countEffect(file); }
    // Files of the effects stopped since the start (an empty name: an id that was never played).
    std::vector<std::string> stoppedEffects() const;

    // Fails with a clear message when the art is missing (pictures of size zero).
    static void requireArt(const engine::Node* node, const char* what);

    std::unique_ptr<headless::HeadlessHost> host;
    Spa* spa = nullptr;
    engine::Vec2 finger;
};

namespace engine {
// Readable failure messages for points and boxes.
inline void PrintTo(const Vec2& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
inline void PrintTo(const Size& s, std::ostream* os) { *os << s.width << " x " << s.height; }
}  // namespace engine
