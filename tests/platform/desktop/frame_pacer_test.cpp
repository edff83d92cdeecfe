// The desktop loop's pacing: frames on deadlines, whatever the sleeps do.
#include "platform/desktop/frame_pacer.h"

#include <gtest/gtest.h>

namespace {

constexpr double kPeriod = 1.0 / 60.0;

// Runs `frames` frames whose work takes `work` seconds and whose sleeps wake `late` seconds
// after the asked time; returns the seconds they took.
double run(int frames, double work, double late) {
    desktop::FramePacer pacer(kPeriod);
    double now = 0;
    pacer.restart(now);
    for (int i = 0; i < frames; ++i) {
        now += work;
        const double wait = pacer.waitAfterFrame(now);
        EXPECT_GE(wait, 0.0);
        if (wait > 0) now += wait + late;
    }
    return now;
}

TEST(FramePacer, KeepsSixtyFramesASecondWhateverTheWorkAndTheWakeUps) {
    const struct {
        double work, late;
    } cases[] = {{0.0001, 0}, {0.004, 0.0009}, {0.015, 0.0004}, {0.0, 0.0016}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "work " << c.work << " late " << c.late);
        // Sleeps rounded down to whole milliseconds gave 62.5 frames a second; late wake-ups
        // must not add up either.
        EXPECT_NEAR(run(600, c.work, c.late), 10.0, 0.01);
    }
}

TEST(FramePacer, AStallStartsAfreshInsteadOfRushing) {
    desktop::FramePacer pacer(kPeriod);
    pacer.restart(0);
    EXPECT_NEAR(pacer.waitAfterFrame(0.001), kPeriod - 0.001, 1e-9);
    // A one-second frame: the next one starts a period later, not sixty frames at once.
    EXPECT_EQ(pacer.waitAfterFrame(1.0), 0.0);
    EXPECT_NEAR(pacer.waitAfterFrame(1.001), kPeriod - 0.001, 1e-9);
    // A frame a little late keeps the rhythm: the next waits only what is left.
    EXPECT_EQ(pacer.waitAfterFrame(1.0 + 2 * kPeriod + 0.002), 0.0);
    EXPECT_NEAR(pacer.waitAfterFrame(1.0 + 2 * kPeriod + 0.003), kPeriod - 0.003, 1e-9);
}

}  // namespace
