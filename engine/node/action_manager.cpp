// ActionManager: owns every running action and advances those whose node is on the stage.
//
// Entries are never destroyed while an update walks them: stopping marks an entry dead and the end
// of the update sweeps it. That keeps a callback that stops its own action (or destroys its node)
// from pulling the action out from under the code that is running it.
#include "engine/node/action_manager.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/node/node.h"

namespace engine {

struct ActionManager::Impl {
    struct Entry {
        ActionPtr action;
        Node* target = nullptr;
        bool started = false;
        bool dead = false;
    };
    std::vector<std::unique_ptr<Entry>> entries;
    std::unordered_map<const Node*, std::vector<Entry*>> byTarget;
    static constexpr std::size_t kSweepAtLeast = 32;
    int updating = 0;
    std::size_t deadCount = 0;

    void kill(Entry& entry) {
        if (entry.dead) return;
        entry.dead = true;
        ++deadCount;
        if (updating == 0) sweepIfCrowded();
    }

    // Dead entries leave the lists before they are destroyed, so an action whose destruction
    // reaches back into the manager (a callback capturing a node) finds it consistent.
    // Outside an update dead ones are swept only once they are as many as the live ones, so
    // destroying a tree of n nodes costs O(n), not one pass over every action per node.
    void sweepIfCrowded() {
        if (deadCount >= kSweepAtLeast && deadCount * 2 >= entries.size()) sweep();
    }

    void sweep() {
        if (deadCount == 0) return;
        deadCount = 0;
        std::vector<std::unique_ptr<Entry>> graveyard;
        std::size_t kept = 0;
        for (auto& entry : entries) {
            if (!entry->dead) {
                entries[kept++] = std::move(entry);
                continue;
            }
            auto found = byTarget.find(entry->target);
            if (found != byTarget.end()) {
                std::erase(found->second, entry.get());
                if (found->second.empty()) byTarget.erase(found);
            }
            graveyard.push_back(std::move(entry));
        }
        entries.resize(kept);
        graveyard.clear();
    }
};

namespace {
// What Action::halted() looks at: the entry being advanced.
struct Stepping {
    const bool* dead = nullptr;
    const Node* target = nullptr;
};
Stepping g_stepping;
}  // namespace

// A callback may stop the action, destroy its node (checked first: the node may be gone), take the
// node off the stage or freeze it (a scene replacement). Either way the rest of the step waits.
bool Action::halted() {
    if (!g_stepping.dead) return false;
    return *g_stepping.dead || !g_stepping.target->isRunning() || g_stepping.target->isFrozen();
}

ActionManager::ActionManager() : impl_(std::make_unique<Impl>()) {}
ActionManager::~ActionManager() = default;

Action* ActionManager::add(ActionPtr action, Node* target) {
    if (!action) return nullptr;
    if (!target) {
        logEngineWarning("an action was run without a node; it is dropped");
        return nullptr;
    }
    auto entry = std::make_unique<Impl::Entry>();
    entry->action = std::move(action);
    entry->target = target;
    Action* raw = entry->action.get();
    impl_->byTarget[target].push_back(entry.get());
    impl_->entries.push_back(std::move(entry));
    return raw;
}

void ActionManager::remove(Action* action) {
    if (!action) return;
    for (auto& entry : impl_->entries) {
        if (entry->action.get() == action && !entry->dead) {
            impl_->kill(*entry);
            return;
        }
    }
}

void ActionManager::removeAllFor(Node* target) {
    auto found = impl_->byTarget.find(target);
    if (found == impl_->byTarget.end()) return;
    ++impl_->updating;  // one sweep at the end, not one per entry
    for (Impl::Entry* entry : found->second) impl_->kill(*entry);
    --impl_->updating;
    if (impl_->updating == 0) impl_->sweepIfCrowded();
}

int ActionManager::countFor(const Node* target) const {
    auto found = impl_->byTarget.find(target);
    if (found == impl_->byTarget.end()) return 0;
    return static_cast<int>(std::count_if(
        found->second.begin(), found->second.end(),
        [](const Impl::Entry* entry) { return !entry->dead && !entry->action->isDone(); }));
}

std::vector<const Node*> ActionManager::targets() const {
    std::vector<const Node*> nodes;
    for (const auto& [target, entries] : impl_->byTarget) {
        if (std::any_of(entries.begin(), entries.end(), [](const Impl::Entry* entry) {
                return !entry->dead && !entry->action->isDone();
            }))
            nodes.push_back(target);
    }
    return nodes;
}

void ActionManager::update(float dt) {
    Impl& impl = *impl_;
    ++impl.updating;
    // Actions added by callbacks during this update wait for the next tick.
    const std::size_t count = impl.entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Impl::Entry& entry = *impl.entries[i];
        if (entry.dead) continue;
        Node* target = entry.target;
        if (!target->running_ || target->frozen_) continue;
        const Stepping outer = g_stepping;
        g_stepping = {&entry.dead, target};
        if (!entry.started) {
            entry.started = true;
            entry.action->start(target);
        }
        if (!entry.dead) entry.action->step(dt);
        g_stepping = outer;
        if (!entry.dead && entry.action->isDone()) impl.kill(entry);
    }
    --impl.updating;
    if (impl.updating == 0) impl.sweep();
}

}  // namespace engine
