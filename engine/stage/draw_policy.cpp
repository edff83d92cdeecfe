// Draw policy: the per-frame decision to draw, and the comparison of two frames' drawings.
#include "engine/stage/draw_policy.h"

#include <algorithm>
#include <utility>

#include "engine/render/renderer.h"

namespace engine {
namespace {

// Compares exactly, with no tolerance, so the smallest difference in one field makes the whole
// drawing count as changed.
bool sameVertex(const Vertex& a, const Vertex& b) {
    return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && a.color == b.color;
}

// firstVertex matters for both kinds; beyond it, a quad batch ignores clip, and a batch of another
// kind is judged by clip alone.
bool sameBatch(const DrawBatch& a, const DrawBatch& b) {
    if (a.kind != b.kind || a.firstVertex != b.firstVertex) return false;
    if (a.kind == DrawBatch::Kind::Quads)
        return a.page == b.page && a.blend == b.blend && a.opaque == b.opaque &&
               a.quadCount == b.quadCount;
    return a.clip == b.clip;
}

// Two lists draw the same pixels when every quad, clip and picture is the same, in order.
bool sameDrawing(const DrawList& a, const DrawList& b) {
    return std::equal(a.vertices().begin(), a.vertices().end(), b.vertices().begin(),
                      b.vertices().end(), sameVertex) &&
           std::equal(a.batches().begin(), a.batches().end(), b.batches().begin(),
                      b.batches().end(), sameBatch);
}

}  // namespace

// WhenChanged needs the list even for a frame that ends up skipped, since wantsDraw() compares it
// with shown_.
bool FrameDrawing::wantsList(bool captureWaiting) const {
    return policy_ != DrawPolicy::CapturesOnly || captureWaiting || redraw_;
}

// After a drawn frame the swap in present() leaves an older list here, so without the clear its
// quads would mix with the new ones.
DrawList& FrameDrawing::freshList() {
    building_.clear();
    return building_;
}

bool FrameDrawing::wantsDraw(bool captureWaiting) const {
    if (captureWaiting || redraw_) return true;
    switch (policy_) {
        case DrawPolicy::EveryFrame:
            return true;
        case DrawPolicy::CapturesOnly:
            return false;
        case DrawPolicy::WhenChanged:
            // haveShown_ is tested first because rendererChanged() leaves the old list in shown_,
            // and an equal frame would otherwise never reach the new renderer.
            return !haveShown_ || !sameDrawing(building_, shown_);
    }
    return true;
}

bool FrameDrawing::present(Renderer& renderer, Size designSize, bool captureWaiting) {
    if (!wantsList(captureWaiting) || !wantsDraw(captureWaiting)) {
        ++skipped_;
        return false;
    }
    renderer.drawFrame(building_, designSize);
    // Swapping keeps the drawn list for the next comparison without copying it.
    std::swap(building_, shown_);
    haveShown_ = true;
    redraw_ = false;
    ++drawn_;
    return true;
}

}  // namespace engine
