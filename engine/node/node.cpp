// Node: tree bookkeeping, transforms, and its actions and timers: handed to its stage, or kept
// until it joins one.
#include "engine/node/node.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "engine/base/log.h"
#include "engine/node/action_manager.h"
#include "engine/node/callback_scope.h"
#include "engine/node/node_stage.h"
#include "engine/node/scheduler.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

// Keeps a tree in which each parent owns its children, and carries placement, drawing and timed
// work through it. Attaching hands the child the parent's stage and frozen state, then enters it
// if the parent is running. Actions and timers go to the stage's managers, or, off the stage, to
// managers held by the tree's top node until joinStage moves them over. Transforms are worked out
// afresh on each call, while the sorted child list is cached behind orderDirty_. Removal unlinks a
// node first, then runs onExit, then passes it to retireNode.
std::uint64_t nextArrival() {
    static std::uint64_t counter = 0;
    return ++counter;
}

}  // namespace

// Made on first need by actionHome or timerHome, each filling in its own half, so either pointer
// may be null.
struct Node::Waiting {
    std::unique_ptr<ActionManager> actions;
    std::unique_ptr<Scheduler> timers;
};

Node::Node() = default;

// Children are destroyed after this body, along with owned_, and each takes leave of the stage
// through its own destructor.
Node::~Node() {
    if (stage_) stage_->forgetNode(this);
}

std::unique_ptr<Node> Node::create() { return std::make_unique<Node>(); }

// --- tree ---------------------------------------------------------------------------------------

void Node::attachChild(std::unique_ptr<Node> child, int localZOrder) {
    Node* raw = child.get();
    raw->parent_ = this;
    raw->z_ = localZOrder;
    // A fresh number on every attach: a child taken out and put back sorts after the siblings that
    // share its z.
    raw->arrival_ = nextArrival();
    owned_.push_back(std::move(child));
    orderDirty_ = true;
    if (frozen_) raw->setFrozen(true);
    if (stage_) {
        // Must come before onEnter below, so that work started there lands in the stage's
        // managers.
        if (!raw->stage_) raw->joinStage(*stage_);
    } else if (raw->waiting_) {
        // A tree off the stage keeps its work at its top: the child's joins this tree's.
        std::unique_ptr<Waiting> kept = std::move(raw->waiting_);
        // The kept managers stay alive in this local while their entries move to the managers at
        // this tree's top; the emptied ones go when it leaves scope.
        if (kept->actions) actionHome().adopt({kept->actions.get()});
        if (kept->timers) timerHome().adopt({kept->timers.get()});
    }
    if (running_) raw->onEnter();
}

// Only unlinks: the node gets no onExit here and keeps its stage, so removeFromParent does the
// rest. Null when the node is not a direct child.
std::unique_ptr<Node> Node::detachChild(Node* child) {
    auto it = std::find_if(owned_.begin(), owned_.end(),
                           [child](const std::unique_ptr<Node>& n) { return n.get() == child; });
    if (it == owned_.end()) return nullptr;
    std::unique_ptr<Node> node = std::move(*it);
    owned_.erase(it);
    orderDirty_ = true;
    // Cleared before the hook, which therefore sees a node already without a parent.
    node->parent_ = nullptr;
    onChildDetached(node.get());
    return node;
}

void Node::removeFromParent() {
    if (!parent_) return;
    // Has to precede the detaching: off the stage, kept work is found by climbing to the top, and
    // a detached node would be its own top.
    dropKeptWork();
    std::unique_ptr<Node> self = parent_->detachChild(this);
    if (!self) return;
    if (self->running_) self->onExit();
    // Outside a callback scope this destroys the node at once, so nothing may touch its members
    // afterwards.
    retireNode(std::move(self));
}

void Node::removeAllChildren() {
    for (const auto& child : owned_) child->dropKeptWork();
    std::vector<std::unique_ptr<Node>> taken;
    // Emptying owned_ first lets the hooks and onExit overrides add children without disturbing
    // the loop over the removed ones.
    taken.swap(owned_);
    orderDirty_ = true;
    for (auto& child : taken) {
        child->parent_ = nullptr;
        onChildDetached(child.get());
        if (child->running_) child->onExit();
    }
    // A second loop, so that every removed sibling still exists while the onExit calls run.
    for (auto& child : taken) retireNode(std::move(child));
}

void Node::sortChildren() const {
    if (!orderDirty_) return;
    ordered_.clear();
    ordered_.reserve(owned_.size());
    for (const auto& child : owned_) ordered_.push_back(child.get());
    // Lowest z first, then earliest arrival: z 0, 0 and -1 with arrivals 5, 7 and 9 come out as
    // arrivals 9, 5, 7.
    std::stable_sort(ordered_.begin(), ordered_.end(), [](const Node* l, const Node* r) {
        if (l->z_ != r->z_) return l->z_ < r->z_;
        return l->arrival_ < r->arrival_;
    });
    orderDirty_ = false;
}

// The reference is to the cache, which the next call after a change rebuilds in place; loops that
// run overridable callbacks copy it first.
const std::vector<Node*>& Node::children() const {
    sortChildren();
    return ordered_;
}

Node* Node::childByTag(int tag) const {
    for (Node* child : children()) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

// --- properties ---------------------------------------------------------------------------------

void Node::setPosition(Vec2 p) { position_ = p; }
void Node::setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }

// The anchor is a fraction of the content size: (0.5, 0.5) on 80 by 40 gives (40, 20).
Vec2 Node::anchorPointInPoints() const {
    return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }

void Node::setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
}

void Node::setRotation(float degreesClockwise) { rotation_ = degreesClockwise; }

void Node::setLocalZOrder(int z) {
    if (z == z_) return;
    z_ = z;
    // The arrival number stays, so among its new equals the node sorts by when it was attached.
    if (parent_) parent_->orderDirty_ = true;
}

void Node::setOpacity(int opacity) {
    // Clamped before narrowing: 300 becomes 255, where a bare cast would wrap to 44.
    opacity_ = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

void Node::setContentSize(Size size) { contentSize_ = size; }

// --- geometry -----------------------------------------------------------------------------------

AffineTransform Node::nodeToParentTransform() const {
    // With size 100 by 50, anchor (0.5, 0.5), scale 2 and position (200, 100), the pivot is (50,
    // 25) and the corner (0, 0) goes to (-50, -25), (-100, -50), then (100, 50). If the anchor is
    // ignored, it ends at (150, 75).
    const Vec2 pivot = anchorPointInPoints();
    // Nodes that ignore the anchor are placed by their corner but still turn and scale about it.
    const Vec2 place = ignoreAnchor_ ? position_ + pivot : position_;
    AffineTransform t = AffineTransform::translation(-pivot.x, -pivot.y);
    // Scaling precedes rotation, so unequal scales stretch along the node's own axes, not the
    // parent's.
    if (scaleX_ != 1 || scaleY_ != 1) t = t.then(AffineTransform::scaling(scaleX_, scaleY_));
    if (rotation_ != 0) t = t.then(AffineTransform::rotationClockwise(rotation_));
    return t.then(AffineTransform::translation(place.x, place.y));
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) t = t.then(p->nodeToParentTransform());
    return t;
}

AffineTransform Node::worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }

Rect Node::boundingBox() const { return nodeToParentTransform().apply(Rect(Vec2(), contentSize_)); }

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

// --- actions and timers -------------------------------------------------------------------------

Node* Node::top() const {
    const Node* node = this;
    while (node->parent_) node = node->parent_;
    return const_cast<Node*>(node);
}

// Creates the manager when there is none, so it serves adding work; stopping and counting go
// through actionsIfAny, which creates nothing and may return null.
ActionManager& Node::actionHome() {
    if (stage_) return stage_->actionManager();
    Node* keeper = top();
    if (!keeper->waiting_) keeper->waiting_ = std::make_unique<Waiting>();
    auto& actions = keeper->waiting_->actions;
    if (!actions) actions = std::make_unique<ActionManager>();
    return *actions;
}

Scheduler& Node::timerHome() {
    if (stage_) return stage_->scheduler();
    Node* keeper = top();
    if (!keeper->waiting_) keeper->waiting_ = std::make_unique<Waiting>();
    auto& timers = keeper->waiting_->timers;
    if (!timers) timers = std::make_unique<Scheduler>();
    return *timers;
}

ActionManager* Node::actionsIfAny() const {
    if (stage_) return &stage_->actionManager();
    const Node* keeper = top();
    return keeper->waiting_ ? keeper->waiting_->actions.get() : nullptr;
}

Scheduler* Node::timersIfAny() const {
    if (stage_) return &stage_->scheduler();
    const Node* keeper = top();
    return keeper->waiting_ ? keeper->waiting_->timers.get() : nullptr;
}

Action* Node::runAction(ActionPtr action) {
    if (!action) return nullptr;
    return actionHome().add(std::move(action), this);
}

void Node::stopAllActions() {
    if (ActionManager* actions = actionsIfAny()) actions->removeAllFor(this);
}

void Node::stopAction(Action* action) {
    if (ActionManager* actions = action ? actionsIfAny() : nullptr) actions->remove(action);
}

int Node::numberOfRunningActions() const {
    const ActionManager* actions = actionsIfAny();
    return actions ? actions->countFor(this) : 0;
}

void Node::schedule(TimerCallback callback, const std::string& key, float interval) {
    timerHome().schedule(std::move(callback), this, key, interval, 0, 0);
}

void Node::scheduleOnce(TimerCallback callback, float delay, const std::string& key) {
    timerHome().schedule(std::move(callback), this, key, 0, 1, delay);
}

void Node::unschedule(const std::string& key) {
    if (Scheduler* timers = timersIfAny()) timers->unschedule(key, this);
}

void Node::unscheduleAll() {
    if (Scheduler* timers = timersIfAny()) timers->unscheduleAllFor(this);
}

bool Node::isScheduled(const std::string& key) const {
    const Scheduler* timers = timersIfAny();
    return timers && timers->isScheduled(key, this);
}

// --- stage --------------------------------------------------------------------------------------

void Node::joinStage(NodeStage& stage) {
    // A node already on a stage stays there, even if a different one is passed.
    if (stage_) return;
    // The whole tree joins, from its top (a node on a stage has only such nodes below it). Only
    // its top keeps work; it moves over in one go, each piece at its place in the order.
    Node* joining = this;
    while (joining->parent_ && !joining->parent_->stage_) joining = joining->parent_;
    std::vector<std::unique_ptr<Waiting>> kept;
    std::vector<Node*> pending{joining};
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        if (node->stage_) continue;
        node->stage_ = &stage;
        // Held here because the pointer lists below refer into these managers until adopt is done.
        if (node->waiting_) kept.push_back(std::move(node->waiting_));
        for (const auto& child : node->owned_) pending.push_back(child.get());
    }
    std::vector<ActionManager*> actions;
    std::vector<Scheduler*> timers;
    for (const auto& waiting : kept) {
        if (waiting->actions) actions.push_back(waiting->actions.get());
        if (waiting->timers) timers.push_back(waiting->timers.get());
    }
    // Adopted in one call after the walk, when every node of the tree already has its stage.
    if (!actions.empty()) stage.actionManager().adopt(actions);
    if (!timers.empty()) stage.scheduler().adopt(timers);
}

// Off the stage a node's destructor has nobody to tell, so the top's manager would keep actions
// pointing at a destroyed node. On a stage, forgetNode is called at destruction instead.
void Node::dropKeptWork() {
    if (stage_) return;
    ActionManager* actions = actionsIfAny();
    Scheduler* timers = timersIfAny();
    if (!actions && !timers) return;
    std::vector<Node*> pending{this};
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        if (actions) actions->removeAllFor(node);
        if (timers) timers->unscheduleAllFor(node);
        for (const auto& child : node->owned_) pending.push_back(child.get());
    }
}

void Node::onEnter() {
    // Overrides further down may remove siblings; they must outlive this walk.
    CallbackScope scope;
    // Set before the children enter, so that a child attached during the walk is entered by
    // attachChild.
    running_ = true;
    // A copy: an overridden onEnter may add children, which then enter through attachChild.
    const std::vector<Node*> list = children();
    for (Node* child : list) {
        if (!child->running_) child->onEnter();
    }
}

void Node::onExit() {
    // Keeps nodes removed by onExit overrides alive until the copied list has been walked.
    CallbackScope scope;
    // Cleared first, so a child attached to this node during the walk is not entered.
    running_ = false;
    const std::vector<Node*> list = children();
    for (Node* child : list) {
        if (child->running_) child->onExit();
    }
}

// Overwrites the flag of every descendant; unfreezing a parent also unfreezes a child that was
// frozen separately.
void Node::setFrozen(bool frozen) {
    frozen_ = frozen;
    for (const auto& child : owned_) child->setFrozen(frozen);
}

// --- drawing ------------------------------------------------------------------------------------

void Node::visit(DrawList& list, const AffineTransform& parentToWorld, float parentOpacity) const {
    if (!visible_) return;
    const AffineTransform toWorld = nodeToParentTransform().then(parentToWorld);
    // Opacity multiplies down the tree: 128 under a parent also at 128 draws at about 0.25.
    const float drawn = parentOpacity * static_cast<float>(opacity_) / 255.0f;
    const std::vector<Node*>& kids = children();
    std::size_t i = 0;
    // Relies on the sorted order: children with z below 0 are drawn behind this node's own
    // content, and those from 0 up over it.
    for (; i < kids.size() && kids[i]->z_ < 0; ++i) kids[i]->visit(list, toWorld, drawn);
    draw(list, toWorld, drawn);
    for (; i < kids.size(); ++i) kids[i]->visit(list, toWorld, drawn);
}

void Node::draw(DrawList&, const AffineTransform&, float) const {}

std::string Node::typeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : mangled;
    // The demangler allocates its result with malloc, so it is freed here once copied; freeing
    // null after a failure does nothing.
    std::free(demangled);
    // Keeps what follows the last scope mark: "engine::Node" becomes "Node".
    const std::size_t cut = name.rfind("::");
    if (cut != std::string::npos) name = name.substr(cut + 2);
    return name;
}

}  // namespace engine
