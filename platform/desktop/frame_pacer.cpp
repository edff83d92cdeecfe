// Frame deadlines for the desktop loop.
#include "platform/desktop/frame_pacer.h"

namespace desktop {

void FramePacer::restart(double now) {
    due_ = now;
    started_ = true;
}

double FramePacer::waitAfterFrame(double now) {
    if (!started_) restart(now);
    due_ += period_;
    if (due_ + period_ < now) due_ = now;  // stalled (a long frame, a debugger): no catching up
    return due_ > now ? due_ - now : 0.0;
}

}  // namespace desktop
