// Fill count: how many pixels a draw list makes the GPU shade, blended and not, counted from its
// quads (after clips) rather than by the GPU. Benches call it on a frame's list; drawing never
// does, so it costs nothing unless asked.
#pragma once

#include "engine/math/geometry.h"

namespace engine {

class DrawList;

struct FillCount {
    double blended = 0;  // pixels of quads drawn with blending (read, mix, write)
    double opaque = 0;   // pixels of quads drawn with blending off (write only)
    double cleared = 0;  // the clear that starts the frame
    double shaded() const { return blended + opaque; }
};

// The list drawn with its design area (designSize) stretched over `viewport` pixels; the whole
// target (`target` pixels) is cleared. Quads count only inside their clip and the design area.
FillCount countFill(const DrawList& list, Size designSize, Size viewport, Size target);

}  // namespace engine
