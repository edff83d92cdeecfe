// Node: the element of the scene tree (transform, z-order, tag, opacity, visibility, actions,
// timers).
//
// Ownership: a parent owns its children (std::unique_ptr). addChild hands back a plain pointer that
// stays valid while the child lives. Destroying a node destroys its children, its actions, its
// timers and its event listeners.
//
// Geometry: position is where the anchor point sits in the parent's space, except for nodes that
// ignore the anchor for positioning (Layer, Scene, Menu): their position is their bottom-left
// corner. Local transform = translate(position) · rotate(clockwise degrees) · scale(x, y) ·
// translate(-anchor in points). Rotation is in degrees, positive clockwise.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/geometry.h"

namespace engine {

class Action;
class ActionManager;
class DrawList;
class NodeStage;
class Scheduler;
class TouchTarget;
class TouchesHandler;
using ActionPtr = std::unique_ptr<Action>;

class Node {
  public:
    static constexpr int kNoTag = -1;
    using TimerCallback = std::function<void(float elapsed)>;

    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    static std::unique_ptr<Node> create();

    // --- tree ---------------------------------------------------------------------------------
    // Adds a child at the child's current z-order (or the one given). A null child is ignored and
    // yields nullptr. Children with equal z-order draw in the order they were added.
    template <class T>
    T* addChild(std::unique_ptr<T> child) {
        T* raw = child.get();
        if (raw) attachChild(std::unique_ptr<Node>(child.release()), raw->localZOrder());
        return raw;
    }
    template <class T>
    T* addChild(std::unique_ptr<T> child, int localZOrder) {
        T* raw = child.get();
        if (raw) attachChild(std::unique_ptr<Node>(child.release()), localZOrder);
        return raw;
    }
    // Detaches and destroys this node (and its subtree). Safe from inside its own callbacks: the
    // destruction is deferred to the end of the current tick when the node is busy.
    void removeFromParent();
    void removeAllChildren();

    Node* parent() const { return parent_; }
    // Children in drawing order: ascending z-order, then insertion order.
    const std::vector<Node*>& children() const;
    Node* childByTag(int tag) const;

    // --- properties ---------------------------------------------------------------------------
    void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    Vec2 position() const { return position_; }
    void setPositionX(float x) { setPosition(x, position_.y); }
    void setPositionY(float y) { setPosition(position_.x, y); }

    // (0, 0) bottom-left .. (1, 1) top-right of the content rectangle.
    void setAnchorPoint(Vec2 anchor);
    Vec2 anchorPoint() const { return anchor_; }
    Vec2 anchorPointInPoints() const;
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool ignoresAnchorPointForPosition() const { return ignoreAnchor_; }

    void setScale(float s) { setScale(s, s); }
    void setScale(float sx, float sy);
    void setScaleX(float sx) { setScale(sx, scaleY_); }
    void setScaleY(float sy) { setScale(scaleX_, sy); }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    // The x scale (the uniform scale when both are equal).
    float scale() const { return scaleX_; }

    void setRotation(float degreesClockwise);
    float rotation() const { return rotation_; }

    // Re-sorts among the siblings; ties keep insertion order.
    void setLocalZOrder(int z);
    int localZOrder() const { return z_; }

    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }

    // 0..255; values outside are clamped. The drawn opacity is the product along the path to the
    // root.
    void setOpacity(int opacity);
    std::uint8_t opacity() const { return opacity_; }

    void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }

    virtual void setContentSize(Size size);
    Size contentSize() const { return contentSize_; }

    // --- geometry -----------------------------------------------------------------------------
    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    // The content rectangle through nodeToParentTransform: the box in the parent's space. Hidden
    // nodes have a box too.
    Rect boundingBox() const;
    // World point (the scene's space, design units) to this node's local space, and back.
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;

    // --- actions ------------------------------------------------------------------------------
    // Starts an action on this node. It advances only while the node is on the stage (running and
    // not frozen); one run before the scene enters waits until then. Returns the action, owned
    // by the engine until it ends or the node dies.
    Action* runAction(ActionPtr action);
    void stopAllActions();
    void stopAction(Action* action);
    // Actions started and not yet finished (waiting ones included).
    int numberOfRunningActions() const;

    // --- timers -------------------------------------------------------------------------------
    // Every tick (interval 0) or every `interval` seconds; replaces a timer with the same key.
    void schedule(TimerCallback callback, const std::string& key, float interval = 0);
    // Once, after `delay` seconds; replaces a pending timer with the same key.
    void scheduleOnce(TimerCallback callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAll();
    bool isScheduled(const std::string& key) const;

    // --- stage --------------------------------------------------------------------------------
    // The stage the node is on (node_stage.h), or nullptr until it joins one: a scene joins the
    // director's when it is run, any other node the stage of the parent it is added to. Until
    // then its actions and timers wait, kept by the top node of its tree.
    NodeStage* stage() const { return stage_; }
    // Joins `stage` with the whole tree it is part of (but the nodes on a stage already); the
    // work the tree kept moves there, each piece at its place in the order it was asked for.
    void joinStage(NodeStage& stage);
    // True while the node belongs to the running scene (or the outgoing one during a transition).
    bool isRunning() const { return running_; }
    // Frozen nodes (the outgoing scene) take no input and run no actions or timers.
    bool isFrozen() const { return frozen_; }
    // Called when the node joins / leaves the stage; overrides must call the base.
    virtual void onEnter();
    virtual void onExit();
    // Freezes or thaws this node and its subtree.
    void setFrozen(bool frozen);

    // --- touches (touch_target.h) -------------------------------------------------------------
    // What this node is to touch routing: a target of single touches (a button, a draggable
    // view), a handler of the touches no target took (a screen's layer), or neither.
    virtual TouchTarget* touchTarget() { return nullptr; }
    virtual TouchesHandler* touchesHandler() { return nullptr; }
    // Whether a touch at this world point may reach the nodes inside this one (a scroll view lets
    // through only its visible area).
    virtual bool letsTouchesThrough(Vec2 /*worldPoint*/) const { return true; }
    // The side of the square around its centre within which this node, a control smaller than a
    // finger, also takes touches (touch_reach.h), in world design units; 0 (the default): none.
    void setTouchReach(float side) { touchReach_ = side; }
    float touchReach() const { return touchReach_; }

    // --- drawing ------------------------------------------------------------------------------
    // Adds this subtree to the draw list: children with z < 0, this node, then the others.
    // Invisible nodes draw nothing, and neither do their children.
    virtual void visit(DrawList& list, const AffineTransform& parentToWorld,
                       float parentOpacity) const;
    // Draws this node alone with its world transform and drawn opacity (0..1).
    virtual void draw(DrawList& list, const AffineTransform& nodeToWorld, float opacity) const;

    // The class name without namespaces ("Sprite", "ImageButton", "Spa"), for dumps and traces.
    std::string typeName() const;

  protected:
    // A child is leaving this node (removed, or all children removed); it is still alive.
    virtual void onChildDetached(Node* /*child*/) {}

  private:
    // The actions and timers of a tree not on a stage yet, kept by its top node.
    struct Waiting;
    // Where this node's actions and timers are: its stage's, or those its tree keeps (made on
    // demand); nullptr when there are none yet.
    ActionManager& actionHome();
    Scheduler& timerHome();
    ActionManager* actionsIfAny() const;
    Scheduler* timersIfAny() const;
    Node* top() const;  // the top of this node's tree
    // This node and its subtree leave a tree not on a stage: their kept work goes (they die).
    void dropKeptWork();
    void attachChild(std::unique_ptr<Node> child, int localZOrder);
    std::unique_ptr<Node> detachChild(Node* child);
    void sortChildren() const;

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> owned_;
    mutable std::vector<Node*> ordered_;
    mutable bool orderDirty_ = false;
    std::uint64_t arrival_ = 0;  // insertion counter, for stable z ties

    Vec2 position_;
    Vec2 anchor_;
    bool ignoreAnchor_ = false;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    int z_ = 0;
    int tag_ = kNoTag;
    std::uint8_t opacity_ = 255;
    bool visible_ = true;
    Size contentSize_;
    bool running_ = false;
    bool frozen_ = false;
    float touchReach_ = 0;
    NodeStage* stage_ = nullptr;
    std::unique_ptr<Waiting> waiting_;

    friend class ActionManager;
    friend class Scheduler;
};

// Makes a node of type T and runs its bool init(); nothing when init fails.
template <class T, class... Args>
std::unique_ptr<T> createInitialized(Args&&... args) {
    auto node = std::make_unique<T>(std::forward<Args>(args)...);
    if (!node->init()) return nullptr;
    return node;
}

}  // namespace engine
