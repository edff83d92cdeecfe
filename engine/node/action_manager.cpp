// ActionManager: owns every running action and advances those whose node is on the stage.
//
// Entries are never destroyed while an update walks them (work_queue.h). That keeps a callback
// that stops its own action (or destroys its node) from pulling the action out from under the
// code that is running it.
#include "engine/node/action_manager.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/node/node.h"
#include "engine/node/work_queue.h"

namespace engine {

struct ActionManager::Impl {
    struct Entry {
        std::uint64_t order = 0;
        bool dead = false;
        ActionPtr action;
        Node* target = nullptr;
        bool started = false;
    };
    NodeStage* stage = nullptr;
    WorkQueue<Entry> queue;
    std::unordered_map<const Node*, std::vector<Entry*>> byTarget;

    Impl() {
        queue.setOnSweep([this](Entry& entry) {
            auto found = byTarget.find(entry.target);
            if (found == byTarget.end()) return;
            std::erase(found->second, &entry);
            if (found->second.empty()) byTarget.erase(found);
        });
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

ActionManager::ActionManager(NodeStage* stage) : impl_(std::make_unique<Impl>()) {
    impl_->stage = stage;
}
ActionManager::~ActionManager() = default;

Action* ActionManager::add(ActionPtr action, Node* target) {
    if (!action) return nullptr;
    if (!target) {
        logEngineWarning("an action was run without a node; it is dropped");
        return nullptr;
    }
    if (impl_->stage && !target->stage()) target->joinStage(*impl_->stage);
    auto entry = std::make_unique<Impl::Entry>();
    entry->action = std::move(action);
    entry->target = target;
    Impl::Entry& added = impl_->queue.push(std::move(entry));
    impl_->byTarget[target].push_back(&added);
    return added.action.get();
}

void ActionManager::remove(Action* action) {
    if (!action) return;
    for (const auto& entry : impl_->queue.entries()) {
        if (entry->action.get() == action && !entry->dead) {
            impl_->queue.kill(*entry);
            return;
        }
    }
}

void ActionManager::removeAllFor(Node* target) {
    auto found = impl_->byTarget.find(target);
    if (found == impl_->byTarget.end()) return;
    impl_->queue.killEach([&] {
        for (Impl::Entry* entry : found->second) impl_->queue.kill(*entry);
    });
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

void ActionManager::adopt(const std::vector<ActionManager*>& others) {
    std::vector<WorkQueue<Impl::Entry>::Entries> kept;
    for (ActionManager* other : others) {
        if (!other || other == this) continue;
        // Each node's list moves over whole (the dead entries stay behind with their queue).
        auto& theirs = other->impl_->byTarget;
        while (!theirs.empty()) {
            auto list = theirs.extract(theirs.begin());
            std::erase_if(list.mapped(), [](const Impl::Entry* entry) { return entry->dead; });
            if (list.mapped().empty()) continue;
            auto placed = impl_->byTarget.insert(std::move(list));
            if (!placed.inserted) {
                auto& mine = placed.position->second;
                mine.insert(mine.end(), placed.node.mapped().begin(), placed.node.mapped().end());
            }
        }
        kept.push_back(other->impl_->queue.release());
    }
    impl_->queue.adopt(std::move(kept));
}

bool ActionManager::hasActionsThatEnd() const {
    const auto& entries = impl_->queue.entries();
    return std::any_of(entries.begin(), entries.end(), [](const auto& entry) {
        const Node* target = entry->target;
        const Action& action = *entry->action;
        return !entry->dead && target->running_ && !target->frozen_ && !action.isDone() &&
               !action.isAmbient() && std::isfinite(action.duration());
    });
}

void ActionManager::update(float dt) {
    impl_->queue.walk([&](Impl::Entry& entry) {
        Node* target = entry.target;
        if (!target->running_ || target->frozen_) return;
        const Stepping outer = g_stepping;
        g_stepping = {&entry.dead, target};
        if (!entry.started) {
            entry.started = true;
            entry.action->start(target);
        }
        if (!entry.dead) entry.action->step(dt);
        g_stepping = outer;
        if (!entry.dead && entry.action->isDone()) impl_->queue.kill(entry);
    });
}

}  // namespace engine
