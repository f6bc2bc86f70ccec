#pragma once

// The scroll menu: a ring of items of which three show at a time, the selected one large in the middle,
// bobbing with a glow behind it, its neighbours small and gray. A horizontal swipe of 20 points or more turns
// the ring one step in a 0.3 s slide; a shorter touch on a shown item reports it. The menu takes touches
// without swallowing them, so widgets under it still get the same touches.

#include "app/ui/GameUI/WidgetRef.h"

#include "engine/base/Node.h"
#include "engine/ui/TouchDispatcher.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

enum class Direction { NONE = 0, LEFT = 1, RIGHT = 2 };

namespace engine {
class Armature;
}  // namespace engine

class CCScrollMenu : public engine::Node {
  public:
    using Ptr = std::shared_ptr<CCScrollMenu>;

    struct Event {
        // "touchBegan", "selected" or "scroll_end".
        std::string name;
        MadeWidget<engine::Node> target = nullptr;
    };
    using Listener = std::function<void(const Event&)>;

    static constexpr float kSwipeTravel = 20;
    static constexpr double kBobSeconds = 1;
    static constexpr float kBobHeight = 15;
    static constexpr const char* kEffectName = "effect_frontstage";
    static constexpr const char* kEffectFile = "uieffect/effect_frontstage/effect_frontstage.ExportJson";

    static Ptr create();
    CCScrollMenu();
    std::string typeName() const override { return "CCScrollMenu"; }

    void addMenuItem(const engine::Node::Ptr& item);
    // Gives the item its glow effect, named "animation", behind its own content.
    engine::Node::Ptr createItemModel(const engine::Node::Ptr& item);
    engine::Armature* effectOf(const engine::Node& item) const;
    void startAni();
    void addAniOverEventListener(Listener listener) { aniOverEventListener_ = std::move(listener); }
    engine::Node* getCurrentItem() const { return middleItem_.get(); }
    // Frees the glow's animation data when the menu leaves the scene.
    void regOnEnterOrExit();

    // Hooks for windows: the end of the left, middle and right item's slide.
    virtual void LeftItemAnimationEnd() {}
    virtual void MiddleItemAnimationEnd() {}
    virtual void RightItemAnimationEnd() {}

    const std::vector<engine::Node::Ptr>& getItems() const { return items_; }
    engine::Node* getLeftItem() const { return leftItem_.get(); }
    engine::Node* getRightItem() const { return rightItem_.get(); }
    int getSelectPos() const { return selectpos_; }
    bool isMoving() const { return isMoving_; }
    float getOrgScale() const { return orgScale_; }
    double animationDuration = 0.3;

  protected:
    engine::Node::Ptr createCloneInstance() const override { return create(); }

  private:
    void init();
    bool onTouchBegan(const engine::ui::Touch& touch);
    void onTouchend(const engine::ui::Touch& touch);
    void handleReleaseLogic(engine::Vec2 location);
    void onTouchItem(engine::Vec2 location);
    int getEnterItemIdx() const;
    void startScrollAnimation();
    void ScrollAnimationEnd();
    void updatePosition();
    void startAnimation(engine::Node& item);
    void stopAnimation(engine::Node& item);
    void actionEndCallBack(const Event& event);

    void placeMiddle(engine::Node& item);
    void placeSide(engine::Node& item, bool left);
    void placeWaiting(engine::Node& item);
    engine::Vec2 middleSlot() const;
    float leftSlotX(const engine::Node& item) const;
    float rightSlotX(const engine::Node& item) const;
    void runSlide(engine::Node& item, engine::Vec2 target, const float* scale, void (CCScrollMenu::*hook)());

    std::vector<engine::Node::Ptr> items_;
    engine::Node::Ptr leftItem_;
    engine::Node::Ptr middleItem_;
    engine::Node::Ptr rightItem_;
    int selectpos_ = 1;
    engine::Node::Ptr enterItem_;
    engine::Node::Ptr tempItem_;
    // Each item's glow, added with it; the item owns it.
    std::map<const engine::Node*, std::weak_ptr<engine::Armature>> effects_;
    Direction direction_ = Direction::NONE;
    bool isMoving_ = false;
    bool scrolling_ = false;
    engine::Vec2 startposition_;
    engine::Vec2 endposition_;
    float orgScale_ = 0;
    bool orgScaleSet_ = false;
    Listener aniOverEventListener_;
    engine::ui::TouchDispatcher::ListenerId atteLayerListener_ = 0;
    bool exitHookInstalled_ = false;
};
