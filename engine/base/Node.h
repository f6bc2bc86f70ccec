#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Scheduler.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Action;

enum class NodeEvent { Enter, Exit, Cleanup };

// A scene-graph node. Nodes are always held by shared_ptr (create them with Node::create or
// std::make_shared): a parent owns its children, and the engine holds a node alive while one of its callbacks
// runs, so a window may remove itself from inside its own handler.
class Node : public std::enable_shared_from_this<Node> {
  public:
    using Ptr = std::shared_ptr<Node>;

    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    static Ptr create() { return std::make_shared<Node>(); }

    // The layout type name ("Node", "Button", ...), used by lookups and dumps.
    virtual std::string typeName() const { return "Node"; }

    // Identity.
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::any& getUserData() const { return userData_; }
    void setUserData(std::any data) { userData_ = std::move(data); }

    // Hierarchy. Children are drawn and hit-tested in (local z-order, arrival) order.
    void addChild(const Ptr& child);
    void addChild(const Ptr& child, int localZOrder);
    void addChild(const Ptr& child, int localZOrder, int tag);
    void addChild(const Ptr& child, int localZOrder, const std::string& name);
    void removeFromParent(bool cleanup = true);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByName(std::string_view name, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    Node* getParent() const { return parent_; }
    const std::vector<Ptr>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    // Children in draw order.
    std::vector<Ptr> sortedChildren() const;
    Node* getChildByName(std::string_view name) const;
    Node* getChildByTag(int tag) const;
    // Depth-first search below this node (this node excluded).
    Node* findDescendant(std::string_view name) const;
    bool isAncestorOf(const Node* node) const;
    Ptr sharedPtr() { return shared_from_this(); }

    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }
    std::uint64_t getOrderOfArrival() const { return orderOfArrival_; }

    // Geometry.
    void setPosition(Vec2 position) { position_ = position; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    Vec2 getPosition() const { return position_; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }
    Vec2 getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
    virtual void setContentSize(Size size) { size_ = size; }
    Size getContentSize() const { return size_; }
    void setScale(float scale) { scaleX_ = scaleY_ = scale; }
    void setScaleX(float scale) { scaleX_ = scale; }
    void setScaleY(float scale) { scaleY_ = scale; }
    // The x scale; the common scale when both are equal.
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees, clockwise.
    void setRotation(float degrees) { rotation_ = degrees; }
    float getRotation() const { return rotation_; }

    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    // Runs before every world-space query: a layout that waits for its next reader (a filled list) puts
    // its nodes in place first.
    static void setBeforeWorldQuery(void (*hook)());
    AffineTransform worldToNodeTransform() const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    // Relative to the anchor point instead of the lower left corner.
    Vec2 convertToWorldSpaceAR(Vec2 nodePoint) const;
    Vec2 convertToNodeSpaceAR(Vec2 worldPoint) const;
    // In the parent's space.
    Rect getBoundingBox() const;
    // In world space.
    Rect getWorldBoundingBox() const;

    // Look.
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    // Visible itself and through every ancestor.
    bool isVisibleInTree() const;
    void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    std::uint8_t getOpacity() const { return opacity_; }
    std::uint8_t getDisplayedOpacity() const;
    void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setColor(Color3B color) { color_ = color; }
    Color3B getColor() const { return color_; }
    Color3B getDisplayedColor() const;
    void setCascadeColorEnabled(bool enabled) { cascadeColor_ = enabled; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }

    // Lifecycle. A node is running while it is attached to the running scene.
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();
    // Stops this node's actions and schedules and runs its cleanup hooks, then its children's.
    virtual void cleanup();
    // Node events ("enter", "exit", "cleanup"); a handler may remove the node.
    void addNodeEventListener(std::function<void(NodeEvent)> listener);
    void addCleanupHook(std::function<void()> hook);

    // Actions die with the node: they stop at cleanup and pause while the node is not running.
    Action* runAction(std::shared_ptr<Action> action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;
    // Holds this node's own actions and schedules where they are (not its children's) until resume().
    void pause();
    void resume();

    // Schedules bound to the node: skipped while it is not running, dropped at cleanup or when it dies.
    Scheduler::Handle scheduleUpdate(std::function<void(double)> update);
    Scheduler::Handle schedule(std::function<void(double)> callback, double interval, int repeat = -1,
                               double delay = 0);
    Scheduler::Handle scheduleOnce(std::function<void()> callback, double delay);
    void unschedule(Scheduler::Handle handle);
    void unscheduleAll();

    // A copy of this node and its subtree: properties and names, no actions, schedules or listeners.
    Ptr clone() const;

  protected:
    // Subclasses make an empty node of their own type and copy their own properties.
    virtual Ptr createCloneInstance() const { return create(); }
    virtual void copyPropertiesFrom(const Node& source);
    void dispatchNodeEvent(NodeEvent event);

  private:
    void attachChild(const Ptr& child, int localZOrder);
    void detachChild(std::size_t index, bool cleanup);

    std::string name_;
    int tag_ = -1;
    std::any userData_;
    Node* parent_ = nullptr;
    std::vector<Ptr> children_;
    int localZOrder_ = 0;
    std::uint64_t orderOfArrival_ = 0;

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;

    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    bool cascadeOpacity_ = false;
    Color3B color_;
    bool cascadeColor_ = false;

    bool running_ = false;
    std::vector<std::function<void(NodeEvent)>> eventListeners_;
    std::vector<std::function<void()>> cleanupHooks_;
    std::vector<Scheduler::Handle> schedules_;
};

}  // namespace engine
