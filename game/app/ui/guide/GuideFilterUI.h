#pragma once

// The touch filter `UI_GuideFilter` lies over the screen while a guide step is on screen. For a finger step
// it finds the target widget of the target window, lets only touches that begin on it through, puts the
// finger on it and shows the hint above or below it; for a story step it swallows every touch below the
// story talk. After the target was tapped it blocks every touch for a second, so that a second tap cannot
// reach the screen while the guide moves on.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/guide/GuideEvents.h"

#include "engine/base/Geometry.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class GuideFilterUI : public GameUI {
  public:
    static constexpr const char* kLayout = "guide_FilterLayer.csb";
    static constexpr const char* kFingerEffect =
        "uieffect/effect_guild_finger/effect_guild_finger.ExportJson";
    // Seconds every touch is blocked after the target was tapped.
    static constexpr double kLockSeconds = 1;
    // Seconds after a touch ends before touches are swallowed again.
    static constexpr double kSwallowBackSeconds = 0.1;
    // Taps on the target that leave the step up before the step is given up.
    static constexpr int kFruitlessTaps = 3;
    // Looks, kCoveredLookSeconds apart, at a target that something lies over before the step is given up.
    static constexpr int kCoveredLooks = 6;
    static constexpr double kCoveredLookSeconds = 0.5;

    void build() override;
    void teardown() override;
    void heartbeat(double seconds) override;

    // Runs fn after the delay as an action of the touch layer, so that closing the window cancels it.
    void runAfter(double seconds, std::function<void()> fn);

    // Read-outs: the target rectangle in screen coordinates (none while every touch is swallowed), the lock
    // time left, and the held widget.
    const std::optional<engine::Rect>& targetRect() const { return rect_; }
    double lockTimeLeft() const { return lockTimer_; }
    const engine::Node* lockedWidget() const { return widget_.get(); }
    engine::Node* finger() const { return widgets_->hand; }
    engine::Node* hintPanel() const { return widgets_->hintPanel; }
    // The mask's stencil; null before the mask was first shown.
    const engine::ui::ClippingNode* mask() const { return mask_.get(); }

  private:
    struct Widgets {
        WidgetRef<engine::ui::Widget> root;
        WidgetRef<engine::Node> hand;
        WidgetRef<engine::Node> hintPanel;
        WidgetRef<engine::ui::Text> hintText;
    };
    void onNodeStart(const evt::GUIDE_NODESTART& step);
    void onNodeStop(const EventArgs& args);
    void onNodeHide(const EventArgs& args);
    void locate(WindowId windowId, const std::string& locator, const std::string& hint, bool hand);
    void giveUp();
    // Why a tap on the target's centre would not reach it (what covers it); "" when it would.
    std::string unreachable(const engine::Node& target) const;
    void hideAll();
    void showMask();
    void showHint(const std::string& hint);
    // The finger and the hint as the step wants them, both hidden while a story talk is up.
    void showCues();
    void onRootTouch(engine::ui::Widget* root, engine::ui::TouchEventType type);
    void startLock();

    std::optional<Widgets> widgets_;
    engine::ui::ClippingNode::Ptr mask_;
    engine::Node::Ptr touchMarker_;
    std::optional<engine::Rect> rect_;
    std::optional<engine::Rect> savedRect_;
    engine::Node::Ptr widget_;
    bool fingerWanted_ = false;
    bool hintWanted_ = false;
    bool talking_ = false;
    double lockTimer_ = 0;
    bool beganInside_ = false;
    int fruitlessTaps_ = 0;
    int coveredLooks_ = 0;
};
