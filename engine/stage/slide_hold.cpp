// SlideHold: collects the pages an incoming scene shows and gets them, or the pages of the next
// screen's groups, ready a bounded step per frame.
#include "engine/stage/slide_hold.h"

#include <algorithm>
#include <cmath>

#include "engine/pictures/texture.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/stage/scene.h"

namespace engine {

bool SlideHold::begin(const Scene& incoming, const Renderer* renderer, Size win) {
    active_ = false;
    if (!renderer || !textureCache().decodingAhead()) return false;
    // The pages of the incoming scene as it will rest on the screen.
    DrawList atRest;
    atRest.setCullRect(Rect(Vec2(), win));
    incoming.visit(atRest, AffineTransform::identity(), 1.0f);
    incoming_.clear();
    for (const DrawBatch& batch : atRest.batches()) {
        if (batch.page &&
            std::find(incoming_.begin(), incoming_.end(), batch.page) == incoming_.end())
            incoming_.push_back(batch.page);
    }
    active_ = !incoming_.empty();
    return active_;
}

bool SlideHold::frame(Renderer* renderer, float frameSeconds) {
    if (std::isfinite(frameSeconds) && frameSeconds > 0) heldSeconds_ += frameSeconds;
    const bool ready = !renderer || renderer->preparePages(incoming_);
    return ready || heldSeconds_ + 1e-4 >= kMaxHoldSeconds;
}

void SlideHold::end() {
    active_ = false;
    heldSeconds_ = 0;
    incoming_.clear();
}

void SlideHold::prepareAhead(const std::vector<std::string>& groups, const Renderer* renderer) {
    dropAhead();
    if (!renderer || !textureCache().decodingAhead()) return;
    for (const std::string& group : groups) {
        for (std::shared_ptr<TexturePage>& page : textureCache().pagesOf(group)) {
            ahead_.push_back(page.get());
            aheadPages_.push_back(std::move(page));
        }
    }
}

void SlideHold::dropAhead() {
    aheadPages_.clear();
    ahead_.clear();
}

void SlideHold::frameAhead(Renderer* renderer) {
    if (!ahead_.empty() && renderer) renderer->preparePages(ahead_);
}

}  // namespace engine
