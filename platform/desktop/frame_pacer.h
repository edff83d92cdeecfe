// FramePacer: keeps a loop that has no vsync to wait on at a steady frame rate.
//
// Frames start on deadlines one period apart, counted from the first frame rather than from when
// the last sleep happened to end, so coarse or late wake-ups do not add up: the loop runs at the
// asked rate on average instead of at whatever whole-millisecond sleeps round it to.
#pragma once

namespace desktop {

class FramePacer {
  public:
    explicit FramePacer(double periodSeconds) : period_(periodSeconds) {}

    // The loop (re)starts at `now` (seconds on a steady clock): its first frame is due at once.
    void restart(double now);
    // A frame's work ended at `now`: the seconds to wait before the next frame starts (0 when it
    // is already due). A loop more than a period behind starts afresh from now instead of
    // hurrying through the frames it missed.
    double waitAfterFrame(double now);

  private:
    double period_;
    double due_ = 0;  // when the current frame was due
    bool started_ = false;
};

}  // namespace desktop
