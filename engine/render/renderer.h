// Renderer: executes a frame's draw list; may read the frame back for screen capture.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/geometry.h"

namespace engine {

class DrawList;
struct TexturePage;

class Renderer {
  public:
    virtual ~Renderer() = default;
    // Draws one frame: the design area (designSize) stretched over the target's frame (the whole
    // target unless the renderer is told otherwise); quads beyond the design area land around it.
    virtual void drawFrame(const DrawList& list, Size designSize) = 0;
    // Writes the last drawn frame as an opaque PNG at `path`; false when it cannot (no pixels,
    // unwritable path). Never throws.
    virtual bool captureLastFrame(const std::string& path) = 0;
    // Gets pages ready to be drawn before they are needed, a bounded step per call (a few
    // milliseconds of uploading at most, never waiting for a decode); true once all are ready.
    // Renderers with nothing to upload are always ready.
    virtual bool preparePages(const std::vector<const TexturePage*>& /*pages*/) { return true; }
};

// Records what would be drawn (tests); captures fail ("pictures need the renderer").
class RecordingRenderer : public Renderer {
  public:
    void drawFrame(const DrawList& list, Size designSize) override;
    bool captureLastFrame(const std::string& path) override;

    int framesDrawn() const { return frames_; }
    // A copy of the last frame's list.
    const DrawList& lastFrame() const;

  private:
    int frames_ = 0;
    std::shared_ptr<DrawList> last_;  // shared_ptr: DrawList is incomplete here
};

}  // namespace engine
