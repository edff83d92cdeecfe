// PictureDecoder: decodes pictures off the frame loop.
//
// Two worker threads turn queued PNG bytes into pixels (a screen's pages decode side by side);
// asking, collecting and using the pixels all happen on the main thread, so the game itself stays
// single-threaded. Builds without threads (the web) decode queued pictures on the main thread
// instead, one per `decodeSome` call, so a frame that calls it once pays for at most one picture.
#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/file_utils.h"
#include "engine/pictures/picture_decode.h"

namespace engine {

class PictureDecoder {
  public:
#ifdef __EMSCRIPTEN__
    static constexpr bool kThreadsAvailable = false;
#else
    static constexpr bool kThreadsAvailable = true;
#endif
    explicit PictureDecoder(bool useThread = kThreadsAvailable);
    // Stops the workers; decodes not taken yet are dropped.
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // Queues the file's bytes to be decoded under `name`; a name already queued, being decoded
    // or decoded and not taken yet is left as it is.
    void queue(const std::string& name, Bytes bytes);
    // Queued, being decoded, or decoded and waiting to be taken.
    bool has(const std::string& name) const;
    // Decoded and waiting to be taken: take() will not wait.
    bool isDone(const std::string& name) const;
    // The decoded picture for `name`, waiting for it when it is still on its way (decoding it here
    // when the worker has not started on it). Nothing when it was never queued (or was dropped).
    std::optional<PictureDecodeResult> take(const std::string& name);
    // Forgets one name, or everything (queued, finished); a decode under way finishes unseen.
    void drop(const std::string& name);
    void dropAll();
    // Without workers: decodes the oldest queued picture now. With them: nothing to do.
    void decodeSome();
    // Pictures decoded so far (by either thread), for tests and benchmarks.
    int decodedCount() const;

  private:
    struct Job {
        std::string name;
        Bytes bytes;
    };
    void work();
    // Decodes one job with the lock released; files the result unless it was dropped meanwhile.
    void decodeUnlocked(Job job, std::unique_lock<std::mutex>& lock);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> queued_;
    std::map<std::string, PictureDecodeResult> done_;
    bool decoding(const std::string& name) const;  // under way and still wanted
    std::map<std::string, bool> decoding_;         // names under way -> dropped meanwhile
    bool stopping_ = false;
    int decoded_ = 0;
    std::vector<std::thread> workers_;
};

}  // namespace engine
