// Screen capture: requests waiting for the next drawn frame, each answered exactly once.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Renderer;

class CaptureQueue {
  public:
    using Callback = std::function<void(bool succeeded, const std::string& path)>;

    void add(Callback callback, const std::string& path);
    bool waiting() const { return !pending_.empty(); }
    // After a frame: every waiting capture is written from it (when it was drawn) and called
    // back with success or failure. Requests made by those callbacks wait for the next frame.
    void serve(bool frameDrawn, Renderer* renderer);
    // Drops the requests unanswered (whoever asked for them is gone).
    void drop() { pending_.clear(); }

  private:
    std::vector<std::pair<Callback, std::string>> pending_;
};

}  // namespace engine
