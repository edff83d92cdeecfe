// Event dispatch: routes touches to buttons, draggable scroll views or the screens' layers, and
// key releases to listeners bound to live, unfrozen nodes.
#include "engine/stage/event_dispatcher.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>

#include "engine/base/log.h"
#include "engine/node/callback_scope.h"
#include "engine/stage/director.h"
#include "engine/stage/scene.h"
#include "engine/ui/image_button.h"
#include "engine/ui/menu.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

bool onStage(const Node* node) { return node && node->isRunning() && !node->isFrozen(); }

// Whether a button would take a touch at this world point now: enabled in an enabled menu, shown
// (with every ancestor), inside every scroll view around it, and the point on its scaled box.
bool takesPoint(const ImageButton* button, Vec2 p) {
    if (!button->isEnabled() || !onStage(button)) return false;
    const auto* menu = dynamic_cast<const Menu*>(button->parent());
    if (!menu || !menu->isEnabled()) return false;
    for (const Node* n = button; n; n = n->parent()) {
        if (!n->isVisible()) return false;
        if (n != button) {
            if (const auto* view = dynamic_cast<const ScrollView*>(n)) {
                if (!view->worldViewRect().containsPoint(p)) return false;
            }
        }
    }
    const Size size = button->contentSize();
    // A collapsed button (scale 0, or no picture) covers no area and takes nothing.
    if (!button->nodeToWorldTransform().apply(Rect(Vec2(), size)).containsPoint(p)) return false;
    return Rect(Vec2(), size).containsPoint(button->convertToNodeSpace(p));
}

bool dragsAt(const ScrollView* view, Vec2 p) {
    if (!view->isTouchEnabled() || !onStage(view)) return false;
    for (const Node* n = view; n; n = n->parent()) {
        if (!n->isVisible()) return false;
        if (const auto* outer = dynamic_cast<const ScrollView*>(n)) {
            if (!outer->worldViewRect().containsPoint(p)) return false;
        }
    }
    return true;
}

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

}  // namespace

struct EventDispatcher::Impl {
    struct KeyListener {
        std::uint64_t id;
        Node* owner;
        KeyCallback callback;
    };
    struct TouchTarget {
        ImageButton* button = nullptr;
        ScrollView* scroll = nullptr;
        std::vector<Layer*> layers;  // topmost first
        bool taken = false;          // by a button or a scroll view, even if it died since
    };

    NodeStage* stage = nullptr;
    std::vector<KeyListener> keys;
    KeyCallback keyObserver;
    std::uint64_t nextKeyId = 1;
    std::map<int, TouchTarget> touches;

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

    static ScrollView* scrollAt(Vec2 p) {
        Director* d = Director::current();
        if (!d || !d->runningScene()) return nullptr;
        ScrollView* found = nullptr;
        forEachInDrawOrder(
            d->runningScene(),
            [&](Node* n) {
                if (auto* view = dynamic_cast<ScrollView*>(n); view && dragsAt(view, p))
                    found = view;
            },
            true);
        return found;
    }

    static std::vector<Layer*> touchLayers() {
        std::vector<Layer*> layers;
        Director* d = Director::current();
        if (!d || !d->runningScene()) return layers;
        forEachInDrawOrder(
            d->runningScene(),
            [&](Node* n) {
                if (auto* layer = dynamic_cast<Layer*>(n)) layers.push_back(layer);
            },
            false);
        std::reverse(layers.begin(), layers.end());
        std::erase_if(layers, [](Layer* l) { return !l->isTouchEnabled() || !onStage(l); });
        return layers;
    }

    // Touches grouped by the layers that took them, in the order the layers were found.
    std::vector<std::pair<Layer*, Touches>> groupForLayers(const Touches& list) {
        std::vector<std::pair<Layer*, Touches>> groups;
        for (const Touch& t : list) {
            auto it = touches.find(t.id);
            if (it == touches.end() || it->second.taken) continue;
            for (Layer* layer : it->second.layers) {
                auto g = std::find_if(groups.begin(), groups.end(),
                                      [layer](const auto& e) { return e.first == layer; });
                if (g == groups.end()) {
                    groups.emplace_back(layer, Touches{});
                    g = groups.end() - 1;
                }
                g->second.push_back(t);
            }
        }
        return groups;
    }

    template <class Handler>
    static void deliver(std::vector<std::pair<Layer*, Touches>>& groups, Handler handler) {
        for (auto& [layer, list] : groups) {
            if (layer->isTouchEnabled() && onStage(layer)) (layer->*handler)(list);
        }
    }

    void forgetAll(const Touches& list) {
        for (const Touch& t : list) touches.erase(t.id);
    }

    // Lets go of each touch: its button stops showing pressed, its drag ends, and it is
    // forgotten. Returns the buttons it was released inside (the ones a lift would activate).
    std::vector<ImageButton*> release(const Touches& list) {
        std::vector<ImageButton*> inside;
        for (const Touch& t : list) {
            auto it = touches.find(t.id);
            if (it == touches.end()) continue;
            if (ImageButton* b = it->second.button) {
                if (takesPoint(b, t.location)) inside.push_back(b);
                b->setHighlighted(false);
            }
            if (ScrollView* v = it->second.scroll) v->dragEnded();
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
    for (auto& [id, target] : impl_->touches) {
        if (target.button == owner) target.button = nullptr;
        if (target.scroll == owner) target.scroll = nullptr;
        std::erase_if(target.layers, [owner](Layer* l) { return static_cast<Node*>(l) == owner; });
    }
}

ImageButton* EventDispatcher::buttonAt(Vec2 worldPoint) const {
    Director* d = Director::current();
    if (!d || !d->runningScene()) return nullptr;
    ImageButton* found = nullptr;
    forEachInDrawOrder(
        d->runningScene(),
        [&](Node* n) {
            if (auto* b = dynamic_cast<ImageButton*>(n); b && takesPoint(b, worldPoint)) found = b;
        },
        true);
    return found;
}

void EventDispatcher::touchesBegan(const Touches& list) {
    if (Impl::inputBlocked() || list.empty()) return;
    CallbackScope scope;
    Touches forLayers;
    std::vector<Layer*> layers;
    bool layersFound = false;
    for (const Touch& t : list) {
        Impl::TouchTarget target;
        if (ImageButton* button = buttonAt(t.location)) {
            button->setHighlighted(true);
            target.button = button;
            target.taken = true;
        } else if (ScrollView* view = Impl::scrollAt(t.location)) {
            view->dragBegan(t.location);
            target.scroll = view;
            target.taken = true;
        } else {
            if (!layersFound) {
                layers = Impl::touchLayers();
                layersFound = true;
            }
            target.layers = layers;
            forLayers.push_back(t);
        }
        impl_->touches[t.id] = std::move(target);
    }
    if (forLayers.empty()) return;
    for (Layer* layer : layers) {
        // Skips layers that an earlier handler switched off or removed.
        if (layer->isTouchEnabled() && onStage(layer)) layer->onTouchesBegan(forLayers);
    }
}

void EventDispatcher::touchesMoved(const Touches& list) {
    if (Impl::inputBlocked() || list.empty()) return;
    CallbackScope scope;
    for (const Touch& t : list) {
        auto it = impl_->touches.find(t.id);
        if (it == impl_->touches.end()) continue;
        if (ImageButton* b = it->second.button) b->setHighlighted(takesPoint(b, t.location));
        if (ScrollView* v = it->second.scroll; v && onStage(v)) v->dragMoved(t.location);
    }
    auto groups = impl_->groupForLayers(list);
    Impl::deliver(groups, &Layer::onTouchesMoved);
}

void EventDispatcher::touchesEnded(const Touches& list) {
    if (list.empty()) return;
    if (Impl::inputBlocked()) {
        impl_->forgetAll(list);
        return;
    }
    CallbackScope scope;
    auto groups = impl_->groupForLayers(list);
    for (ImageButton* b : impl_->release(list)) {
        // An earlier callback may have disabled or removed this one.
        if (b->isEnabled() && onStage(b)) b->activate();
    }
    Impl::deliver(groups, &Layer::onTouchesEnded);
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
    Impl::deliver(groups, &Layer::onTouchesCancelled);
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
        if (heldBack ? !Impl::inScene(it->owner, heldBack) : !onStage(it->owner)) continue;
        KeyCallback callback = it->callback;
        callback(keyCode);
    }
}

}  // namespace engine
