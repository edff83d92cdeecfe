// SlideHold: the pictures a slide waits for, and the ones got ready ahead of a scene change.
//
// Where pictures are decoded ahead (TextureCache::setDecodeAhead) and a renderer draws, a slide
// first waits until the atlas pages its incoming scene shows at rest are decoded and uploaded, so
// no frame of the slide stalls on a decode or an upload; it waits at most kMaxHoldSeconds of the
// host's frame time, whatever the frame rate, after which the frames that need a page wait for it
// instead. Ahead of a scene change (a button's
// leave pulse is playing) the pages of the picture groups the next screen shows are got ready in
// the frames before it, so its slide need not wait at all.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/geometry.h"

namespace engine {

class Renderer;
class Scene;
struct TexturePage;

class SlideHold {
  public:
    // The longest a slide waits for its pictures.
    static constexpr double kMaxHoldSeconds = 0.75;

    // Starts holding a slide to `incoming` (a window of `win`) when it shows pages that may not be
    // ready yet: only where pictures are decoded ahead and a renderer is set. True when it holds.
    bool begin(const Scene& incoming, const Renderer* renderer, Size win);
    bool active() const { return active_; }
    // One frame of holding, `frameSeconds` of the host's time since the last: a bounded step of
    // getting the pages ready. True when the hold is over (all ready, or its time is up); the
    // caller then lets the slide begin.
    bool frame(Renderer* renderer, float frameSeconds);
    void end();

    // Pages of these picture groups are got ready in the frames to come (a later call replaces
    // an earlier one), within each frame's upload share. Only where pictures are decoded ahead and
    // a renderer is set.
    void prepareAhead(const std::vector<std::string>& groups, const Renderer* renderer);
    // A scene change came: lets go of what was got ready ahead (the pages its scene shows stay
    // held by the scene itself).
    void dropAhead();
    // One frame of getting ahead pages ready, when nothing is held.
    void frameAhead(Renderer* renderer);

  private:
    bool active_ = false;
    double heldSeconds_ = 0;
    std::vector<const TexturePage*> incoming_;
    // Kept alive until the scene change they are for.
    std::vector<std::shared_ptr<TexturePage>> aheadPages_;
    std::vector<const TexturePage*> ahead_;
};

}  // namespace engine
