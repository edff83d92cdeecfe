// WorkQueue: the entries of the action manager or the scheduler, in the order their work was
// asked for, walked once a tick.
//
// Every entry carries its place in that order: a number drawn when the work was asked for, from
// one count shared by every queue. A node off any stage keeps its work in queues of its own; when
// it joins a stage, that work joins the stage's queue at its place, so it runs exactly where it
// would have run had the node been on the stage from the start: work asked for before a walk
// began and joining behind the walk's position is still visited by that walk, anything else waits
// for the next one.
//
// Entries are never destroyed during a walk: stopping marks an entry dead and the end of the walk
// sweeps it. Outside walks dead entries are swept once they are as many as the live ones, so
// destroying a tree of n nodes costs O(n), not a pass over every entry per node.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// The next place in the order work was asked for (every queue draws from it).
std::uint64_t nextWorkOrder();

// Entry needs `std::uint64_t order` and `bool dead`.
template <class Entry>
class WorkQueue {
  public:
    using Entries = std::vector<std::unique_ptr<Entry>>;

    // Called for each dead entry just before it is destroyed.
    void setOnSweep(std::function<void(Entry&)> onSweep) { onSweep_ = std::move(onSweep); }

    // Adds work asked for now: its place is the last.
    Entry& push(std::unique_ptr<Entry> entry) {
        entry->order = nextWorkOrder();
        entries_.push_back(std::move(entry));
        return *entries_.back();
    }
    // Stops an entry: it is skipped from now on and destroyed at the next sweep.
    void kill(Entry& entry) {
        if (entry.dead) return;
        entry.dead = true;
        ++deadCount_;
        if (holds_ == 0) sweepIfCrowded();
    }
    // Kills several entries at once with one sweep at the end, not one per entry.
    template <class F>
    void killEach(F&& eachKill) {
        ++holds_;
        eachKill();
        --holds_;
        if (holds_ == 0) sweepIfCrowded();
    }
    // Every entry, live or dead, in order (for lookups; do not keep the reference across calls).
    const Entries& entries() const { return entries_; }

    // Takes over the live entries of other queues, each at its place in the order.
    void adopt(std::vector<Entries>&& others) {
        Entries joining;
        for (Entries& other : others) {
            for (auto& entry : other) {
                if (entry && !entry->dead) joining.push_back(std::move(entry));
            }
            other.clear();
        }
        if (joining.empty()) return;
        std::sort(joining.begin(), joining.end(), byOrder);
        if (walks_ == nullptr) {
            // Mostly the joining work is newer than all there is: then it only goes at the end.
            const bool after = entries_.empty() || entries_.back()->order < joining.front()->order;
            const auto middle = static_cast<std::ptrdiff_t>(entries_.size());
            for (auto& entry : joining) entries_.push_back(std::move(entry));
            if (!after)
                std::inplace_merge(entries_.begin(), entries_.begin() + middle, entries_.end(),
                                   byOrder);
            return;
        }
        for (auto& entry : joining) insertDuringWalk(std::move(entry));
    }
    // Hands the entries over (to be adopted by another queue).
    Entries release() {
        Entries out = std::move(entries_);
        entries_.clear();
        deadCount_ = 0;
        return out;
    }

    // Visits, in order, the live entries there when the walk began (and, as said above, work
    // joining behind the walk that was asked for before it began). Entries added meanwhile wait
    // for the next walk. Dead entries are swept at the end.
    template <class F>
    void walk(F&& visit) {
        Walk walk{0, entries_.size(), nextOrderAtWalk(), walks_};
        walks_ = &walk;
        ++holds_;
        for (; walk.cursor < walk.limit; ++walk.cursor) {
            Entry& entry = *entries_[walk.cursor];
            if (!entry.dead) visit(entry);
        }
        --holds_;
        walks_ = walk.outer;
        if (holds_ == 0) sweep();
    }

  private:
    struct Walk {
        std::size_t cursor;
        std::size_t limit;
        std::uint64_t began;  // orders below this were asked for before the walk began
        Walk* outer;
    };
    static constexpr std::size_t kSweepAtLeast = 32;

    static bool byOrder(const std::unique_ptr<Entry>& a, const std::unique_ptr<Entry>& b) {
        return a->order < b->order;
    }
    static std::uint64_t nextOrderAtWalk() {
        // Draws a number: everything asked for from now on comes after it.
        return nextWorkOrder();
    }

    void insertDuringWalk(std::unique_ptr<Entry> entry) {
        const auto at = std::upper_bound(entries_.begin(), entries_.end(), entry, byOrder);
        const auto place = static_cast<std::size_t>(at - entries_.begin());
        const std::uint64_t order = entry->order;
        entries_.insert(at, std::move(entry));
        for (Walk* w = walks_; w; w = w->outer) {
            if (place <= w->cursor) {
                ++w->cursor;  // already passed: it waits for the next walk, as it would have
                ++w->limit;
            } else if (order < w->began) {
                ++w->limit;  // still ahead of the walk, which would have reached it
            }
        }
    }

    void sweepIfCrowded() {
        if (deadCount_ >= kSweepAtLeast && deadCount_ * 2 >= entries_.size()) sweep();
    }
    // Dead entries leave the queue before they are destroyed, so one whose destruction reaches
    // back into the manager (a callback capturing a node) finds it consistent.
    void sweep() {
        if (deadCount_ == 0) return;
        deadCount_ = 0;
        Entries graveyard;
        std::size_t kept = 0;
        for (auto& entry : entries_) {
            if (!entry->dead) {
                entries_[kept++] = std::move(entry);
                continue;
            }
            if (onSweep_) onSweep_(*entry);
            graveyard.push_back(std::move(entry));
        }
        entries_.resize(kept);
        graveyard.clear();
    }

    Entries entries_;
    std::function<void(Entry&)> onSweep_;
    int holds_ = 0;  // walks and killEach under way: no sweeping meanwhile
    std::size_t deadCount_ = 0;
    Walk* walks_ = nullptr;
};

}  // namespace engine
