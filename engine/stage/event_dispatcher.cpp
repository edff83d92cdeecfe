// Event dispatch: routes touches to buttons, draggable scroll views or the screens' layers, and
// key releases to listeners bound to live, unfrozen nodes.
#include "engine/stage/event_dispatcher.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>

#include "engine/base/log.h"
#include "engine/node/callback_scope.h"
#include "engine/node/touch_reach.h"
#include "engine/node/touch_target.h"
#include "engine/stage/director.h"
#include "engine/stage/scene.h"

namespace engine {
namespace {

// Every node of the subtree in drawing order (children below zero, the node, the others).
template <class F>
void forEachInDrawOrder(Node* node, F&& f, bool skipHidden) {
    if (skipHidden && !node->isVisible()) return;
    // Pure queries run here (no callbacks), so the child list cannot change under the walk.
    const std::vector<Node*>& kids = node->children();
    std::size_t i = 0;
    for (; i < kids.size() && kids[i]->localZOrder() < 0; ++i)
        forEachInDrawOrder(kids[i], f, skipHidden);
    f(node);
    for (; i < kids.size(); ++i) forEachInDrawOrder(kids[i], f, skipHidden);
}

// A node and the hook it answers touches through.
template <class Hook>
struct Hooked {
    Node* node = nullptr;
    Hook* hook = nullptr;
    explicit operator bool() const { return node != nullptr; }
};
using Target = Hooked<TouchTarget>;
using Handler = Hooked<TouchesHandler>;

}  // namespace

struct EventDispatcher::Impl {
    struct KeyListener {
        std::uint64_t id;
        Node* owner;
        KeyCallback callback;
    };
    struct TouchRoute {
        Target target;                // a button or a scroll view that took the touch
        std::vector<Handler> layers;  // topmost first
        bool taken = false;           // by a target, even if it died since
    };

    NodeStage* stage = nullptr;
    std::vector<KeyListener> keys;
    KeyCallback keyObserver;
    std::uint64_t nextKeyId = 1;
    std::map<int, TouchRoute> touches;

    static bool inputBlocked() {
        Director* d = Director::current();
        return !d || !d->runningScene() || d->isInTransition();
    }

    // While a slide waits for its pictures nothing has moved yet: the scene still showing, else
    // nullptr.
    static const Scene* heldBackScene() {
        Director* d = Director::current();
        return d && d->isHoldingSlide() ? d->outgoingScene() : nullptr;
    }

    static bool inScene(const Node* node, const Scene* scene) {
        if (!node || !node->isRunning()) return false;
        for (const Node* n = node; n; n = n->parent())
            if (n == scene) return true;
        return false;
    }

    // The topmost target of this kind that takes a touch at the point.
    static Target targetAt(Vec2 p, TouchTarget::Kind kind) {
        Director* d = Director::current();
        if (!d || !d->runningScene()) return {};
        Target found;
        forEachInDrawOrder(
            d->runningScene(),
            [&](Node* n) {
                TouchTarget* t = n->touchTarget();
                if (t && t->touchKind() == kind && t->takesTouchAt(p)) found = {n, t};
            },
            true);
        return found;
    }

    // The button a touch at the point reaches by its touch reach alone (touch_reach.h).
    static Target reachedAt(Vec2 p) {
        Director* d = Director::current();
        if (!d || !d->runningScene()) return {};
        Node* reached = reachedControlAt(*d->runningScene(), p);
        TouchTarget* t = reached ? reached->touchTarget() : nullptr;
        if (!t || t->touchKind() != TouchTarget::Kind::Press) return {};
        return {reached, t};
    }

    static std::vector<Handler> touchLayers() {
        std::vector<Handler> layers;
        Director* d = Director::current();
        if (!d || !d->runningScene()) return layers;
        forEachInDrawOrder(
            d->runningScene(),
            [&](Node* n) {
                if (TouchesHandler* h = n->touchesHandler()) layers.push_back({n, h});
            },
            false);
        std::reverse(layers.begin(), layers.end());
        std::erase_if(layers, [](const Handler& l) {
            return !l.hook->isTouchEnabled() || !takesInput(*l.node);
        });
        return layers;
    }

    // Touches grouped by the layers that took them, in the order the layers were found.
    std::vector<std::pair<Handler, Touches>> groupForLayers(const Touches& list) {
        std::vector<std::pair<Handler, Touches>> groups;
        for (const Touch& t : list) {
            auto it = touches.find(t.id);
            if (it == touches.end() || it->second.taken) continue;
            for (const Handler& layer : it->second.layers) {
                auto g = std::find_if(groups.begin(), groups.end(),
                                      [&](const auto& e) { return e.first.node == layer.node; });
                if (g == groups.end()) {
                    groups.emplace_back(layer, Touches{});
                    g = groups.end() - 1;
                }
                g->second.push_back(t);
            }
        }
        return groups;
    }

    static void deliver(std::vector<std::pair<Handler, Touches>>& groups,
                        void (TouchesHandler::*handler)(const Touches&)) {
        for (auto& [layer, list] : groups) {
            if (layer.hook->isTouchEnabled() && takesInput(*layer.node))
                (layer.hook->*handler)(list);
        }
    }

    void forgetAll(const Touches& list) {
        for (const Touch& t : list) touches.erase(t.id);
    }

    // Lets go of each touch: its button stops showing pressed, its drag ends, and it is
    // forgotten. Returns the targets it was released inside (the ones a lift would activate).
    std::vector<TouchTarget*> release(const Touches& list) {
        std::vector<TouchTarget*> inside;
        for (const Touch& t : list) {
            auto it = touches.find(t.id);
            if (it == touches.end()) continue;
            if (TouchTarget* target = it->second.target.hook) {
                if (target->touchReleased(t.location)) inside.push_back(target);
            }
        }
        forgetAll(list);
        return inside;
    }
};

EventDispatcher::EventDispatcher(NodeStage* stage) : impl_(std::make_unique<Impl>()) {
    impl_->stage = stage;
}
EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::addKeyReleasedListener(Node* owner, KeyCallback onReleased) {
    if (!owner || !onReleased) {
        logEngineWarning("key listener without an owner or a callback ignored");
        return;
    }
    if (impl_->stage && !owner->stage()) owner->joinStage(*impl_->stage);
    impl_->keys.push_back({impl_->nextKeyId++, owner, std::move(onReleased)});
}

void EventDispatcher::setKeyReleaseObserver(KeyCallback observer) {
    impl_->keyObserver = std::move(observer);
}

void EventDispatcher::removeListenersFor(Node* owner) {
    std::erase_if(impl_->keys, [owner](const Impl::KeyListener& l) { return l.owner == owner; });
    for (auto& [id, route] : impl_->touches) {
        if (route.target.node == owner) route.target = {};
        std::erase_if(route.layers, [owner](const Handler& l) { return l.node == owner; });
    }
}

Node* EventDispatcher::buttonAt(Vec2 worldPoint) const {
    if (Target own = Impl::targetAt(worldPoint, TouchTarget::Kind::Press)) return own.node;
    if (Impl::targetAt(worldPoint, TouchTarget::Kind::Drag)) return nullptr;
    return Impl::reachedAt(worldPoint).node;
}

void EventDispatcher::touchesBegan(const Touches& list) {
    if (Impl::inputBlocked() || list.empty()) return;
    CallbackScope scope;
    Touches forLayers;
    std::vector<Handler> layers;
    bool layersFound = false;
    for (const Touch& t : list) {
        Impl::TouchRoute route;
        Target target = Impl::targetAt(t.location, TouchTarget::Kind::Press);
        if (!target) target = Impl::targetAt(t.location, TouchTarget::Kind::Drag);
        if (!target) target = Impl::reachedAt(t.location);
        if (target) {
            target.hook->touchBegan(t.location);
            route.target = target;
            route.taken = true;
        } else {
            if (!layersFound) {
                layers = Impl::touchLayers();
                layersFound = true;
            }
            route.layers = layers;
            forLayers.push_back(t);
        }
        impl_->touches[t.id] = std::move(route);
    }
    if (forLayers.empty()) return;
    for (const Handler& layer : layers) {
        // Skips layers that an earlier handler switched off or removed.
        if (layer.hook->isTouchEnabled() && takesInput(*layer.node))
            layer.hook->onTouchesBegan(forLayers);
    }
}

void EventDispatcher::touchesMoved(const Touches& list) {
    if (Impl::inputBlocked() || list.empty()) return;
    CallbackScope scope;
    for (const Touch& t : list) {
        auto it = impl_->touches.find(t.id);
        if (it == impl_->touches.end()) continue;
        if (TouchTarget* target = it->second.target.hook) target->touchMoved(t.location);
    }
    auto groups = impl_->groupForLayers(list);
    Impl::deliver(groups, &TouchesHandler::onTouchesMoved);
}

void EventDispatcher::touchesEnded(const Touches& list) {
    if (list.empty()) return;
    if (Impl::inputBlocked()) {
        impl_->forgetAll(list);
        return;
    }
    CallbackScope scope;
    auto groups = impl_->groupForLayers(list);
    for (TouchTarget* target : impl_->release(list)) target->touchLifted();
    Impl::deliver(groups, &TouchesHandler::onTouchesEnded);
}

void EventDispatcher::touchesCancelled(const Touches& list) {
    if (list.empty()) return;
    if (Impl::inputBlocked()) {
        impl_->forgetAll(list);
        return;
    }
    CallbackScope scope;
    auto groups = impl_->groupForLayers(list);
    impl_->release(list);  // a cancelled touch activates nothing
    Impl::deliver(groups, &TouchesHandler::onTouchesCancelled);
}

void EventDispatcher::keyReleased(int keyCode) {
    if (impl_->keyObserver) {
        CallbackScope scope;
        impl_->keyObserver(keyCode);
    }
    // A key while a slide holds goes to the screen still showing, as it would have a moment
    // before: its back key then leads elsewhere in place of the held slide (one scene change).
    if (!Impl::heldBackScene() && Impl::inputBlocked()) return;
    CallbackScope scope;
    std::vector<std::uint64_t> ids;
    for (const auto& l : impl_->keys) ids.push_back(l.id);
    for (std::uint64_t id : ids) {
        auto it = std::find_if(impl_->keys.begin(), impl_->keys.end(),
                               [id](const Impl::KeyListener& l) { return l.id == id; });
        // Gone (its owner died), or its owner left the stage or froze during an earlier callback.
        if (it == impl_->keys.end()) continue;
        const Scene* heldBack = Impl::heldBackScene();
        if (heldBack ? !Impl::inScene(it->owner, heldBack) : !takesInput(*it->owner)) continue;
        KeyCallback callback = it->callback;
        callback(keyCode);
    }
}

}  // namespace engine
