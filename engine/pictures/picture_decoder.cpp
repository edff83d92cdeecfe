// The decode worker: a queue of picture files, one thread decoding them in order, and the main
// thread taking results (or waiting for the one a frame needs now).
#include "engine/pictures/picture_decoder.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
// Jobs move from queued_ through decoding_ to done_, where take() collects the result; one mutex
// guards all three and is released while pixels are decoded. Workers wait on changed_ for jobs and
// take() waits on it for a result, so changes are announced with notify_all. In decoding_, false
// means still wanted and true means dropped; a dropped decode runs to its end and its result is
// discarded. Without workers, decodeSome() and take() decode on the calling thread.
constexpr int kWorkers = 2;
}  // namespace

PictureDecoder::PictureDecoder(bool useThread) {
    if (!useThread) return;
    for (int i = 0; i < kWorkers; ++i) workers_.emplace_back([this] { work(); });
}

// Reads decoding_ without locking, so callers must already hold mutex_, which cannot be locked
// twice by one thread.
bool PictureDecoder::decoding(const std::string& name) const {
    auto it = decoding_.find(name);
    return it != decoding_.end() && !it->second;
}

PictureDecoder::~PictureDecoder() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the mutex, so a worker cannot test its wait condition, miss this change and
        // then sleep through the notification.
        stopping_ = true;
        queued_.clear();
    }
    changed_.notify_all();
    // A worker in the middle of a decode finishes it first and needs the mutex to do so, hence the
    // lock is released before joining.
    for (std::thread& worker : workers_) worker.join();
}

void PictureDecoder::queue(const std::string& name, Bytes bytes) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) return;
        const bool known = decoding(name) || done_.count(name) ||
                           std::any_of(queued_.begin(), queued_.end(),
                                       [&](const Job& job) { return job.name == name; });
        if (known) return;
        queued_.push_back({name, std::move(bytes)});
    }
    changed_.notify_all();
}

bool PictureDecoder::has(const std::string& name) const {
    std::lock_guard<std::mutex> lock(mutex_);
    if (decoding(name) || done_.count(name)) return true;
    return std::any_of(queued_.begin(), queued_.end(),
                       [&](const Job& job) { return job.name == name; });
}

bool PictureDecoder::isDone(const std::string& name) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return done_.count(name) > 0;
}

std::optional<PictureDecodeResult> PictureDecoder::take(const std::string& name) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        if (auto found = done_.find(name); found != done_.end()) {
            PictureDecodeResult result = std::move(found->second);
            done_.erase(found);
            return result;
        }
        if (decoding(name)) {
            // After waking, the loop looks again from the top, because the wake may concern
            // another name.
            changed_.wait(lock);
            continue;
        }
        auto job = std::find_if(queued_.begin(), queued_.end(),
                                [&](const Job& j) { return j.name == name; });
        if (job == queued_.end()) return std::nullopt;
        // Not started: quicker to decode it here than to wait for the pictures ahead of it.
        Bytes bytes = std::move(job->bytes);
        // Removed before the lock is released, so no worker can start on the same job.
        queued_.erase(job);
        lock.unlock();
        PictureDecodeResult result = decodePicture(bytes, name);
        lock.lock();
        ++decoded_;
        return result;
    }
}

void PictureDecoder::drop(const std::string& name) {
    std::lock_guard<std::mutex> lock(mutex_);
    done_.erase(name);
    std::erase_if(queued_, [&](const Job& job) { return job.name == name; });
    if (auto it = decoding_.find(name); it != decoding_.end()) it->second = true;
}

void PictureDecoder::dropAll() {
    std::lock_guard<std::mutex> lock(mutex_);
    done_.clear();
    queued_.clear();
    for (auto& entry : decoding_) entry.second = true;
}

void PictureDecoder::decodeSome() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!workers_.empty() || queued_.empty()) return;
    Job job = std::move(queued_.front());
    queued_.pop_front();
    decodeUnlocked(std::move(job), lock);
}

int PictureDecoder::decodedCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return decoded_;
}

void PictureDecoder::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
        if (stopping_) return;
        Job job = std::move(queued_.front());
        queued_.pop_front();
        decodeUnlocked(std::move(job), lock);
    }
}

void PictureDecoder::decodeUnlocked(Job job, std::unique_lock<std::mutex>& lock) {
    decoding_[job.name] = false;
    lock.unlock();
    PictureDecodeResult result = decodePicture(job.bytes, job.name);
    job.bytes = Bytes();  // the file's bytes go before the pixels are filed
    lock.lock();
    // Counts failed and dropped decodes too.
    ++decoded_;
    // Read only once the lock is back, since drop() may have set it during the decode.
    const bool dropped = decoding_[job.name];
    decoding_.erase(job.name);
    if (!dropped && !stopping_) done_.emplace(job.name, std::move(result));
    lock.unlock();
    changed_.notify_all();
    // The caller's lock must be held again on return: work() goes straight back to waiting with
    // it.
    lock.lock();
}

}  // namespace engine
