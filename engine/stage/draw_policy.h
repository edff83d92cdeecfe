// Draw policy: which frames are drawn, and the draw lists they are built into.
//
// A frame that is not drawn leaves what was shown on the screen. Frames a capture waits for, and
// the frame after a host asked for a redraw, are drawn whatever the policy.
#pragma once

#include <cstdint>

#include "engine/math/geometry.h"
#include "engine/render/draw_list.h"

namespace engine {

class Renderer;

// When the main loop draws.
enum class DrawPolicy {
    EveryFrame,    // every frame, changed or not (tests reading the renderer after each frame)
    WhenChanged,   // only when the frame's drawing differs from the last one drawn, a capture
                   // waits or the host asked for a redraw (window hosts: idle frames cost nothing)
    CapturesOnly,  // only frames a capture waits for (scripted runs: nobody sees the others)
};

class FrameDrawing {
  public:
    void setPolicy(DrawPolicy policy) { policy_ = policy; }
    DrawPolicy policy() const { return policy_; }
    // The next frame is drawn whatever the policy says; cleared once a frame is drawn.
    void setNeedsRedraw() { redraw_ = true; }
    // A new renderer has shown nothing yet: the next frame is never "unchanged" for it.
    void rendererChanged() { haveShown_ = false; }

    // Whether this frame's list is built at all (scripted runs skip even that: nobody would look
    // at it); `captureWaiting` when a capture waits for this frame.
    bool wantsList(bool captureWaiting) const;
    // The list to build this frame into, emptied (its storage is kept from frame to frame).
    DrawList& freshList();
    // Draws the frame built into freshList() if the policy wants it, and counts the frame as drawn
    // or skipped. True when it was drawn.
    bool present(Renderer& renderer, Size designSize, bool captureWaiting);

    std::uint64_t framesDrawn() const { return drawn_; }
    std::uint64_t framesSkipped() const { return skipped_; }

  private:
    bool wantsDraw(bool captureWaiting) const;

    DrawPolicy policy_ = DrawPolicy::EveryFrame;
    DrawList building_;  // this frame's list
    DrawList shown_;     // the last list drawn (WhenChanged compares against it)
    bool haveShown_ = false;
    bool redraw_ = false;
    std::uint64_t drawn_ = 0, skipped_ = 0;
};

}  // namespace engine
