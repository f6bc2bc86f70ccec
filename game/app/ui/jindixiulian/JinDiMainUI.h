#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/jindixiulian/JinDiData.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <array>
#include <optional>
#include <vector>

// The map of the six training lands `JinDiMainUI` (`UI_JinDiMainUI`): the own lands or a friend's, each in
// its state, found under a touch by its polygon; opened only by `openJinDiUI`, which redraws it at once.
class JinDiMainUI : public GameUI {
  public:
    static constexpr const char* kLayout = "city_MainLayer.csb";
    static constexpr float kDragDistance = 10;
    static constexpr float kDesignWidth = 640;
    static constexpr float kDesignHeight = 960;
    static constexpr std::int64_t kSkillFunction = 64;
    static constexpr std::int64_t kFriendLandTip = 110043;

    // Each land's hit polygon in the design space, y counted from the bottom, in land order.
    static const std::array<std::vector<engine::Vec2>, JinDiData::kLandCount>& landPolygons();
    // A touch on a visible size of width × height, moved back by the centring offset (scaled by 0.8 on wide
    // screens) into the design space.
    static engine::Vec2 designPoint(engine::Vec2 touch, float width, float height, bool wide);
    // The first land, in land order, whose polygon holds the design point.
    static std::optional<int> landAtDesign(engine::Vec2 point);

    void onShow(const UIArgs& args) override;
    bool isTouched() const { return isTouched_; }
    std::optional<int> pressedLand() const { return pressed_; }
    bool countdownRuns(int land) const;

  private:
    struct Land {
        WidgetRef<engine::ui::Widget> panel;
        WidgetRef<engine::ui::ImageView> image;
        WidgetRef<engine::Node> lock;
        WidgetRef<engine::Node> challengeIcon;
        WidgetRef<engine::Node> add;
        WidgetRef<engine::ui::Text> countdown;
        WidgetRef<engine::Node> riot;
        WidgetRef<engine::Node> hunting;
        WidgetRef<engine::Node> bubble;
        WidgetRef<engine::Node> finished;
    };
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::Node> userName;
        WidgetRef<engine::ui::Text> userNameLabel;
        WidgetRef<engine::ui::Text> helpAmount;
        WidgetRef<engine::ui::Button> backCity;
        WidgetRef<engine::ui::Button> collectAll;
        WidgetRef<engine::ui::Button> oneKey;
        WidgetRef<engine::ui::Button> skill;
        WidgetRef<engine::Node> skillRed;
        std::vector<Land> lands;
    };
    struct Countdown {
        JinDiData::CountdownEntry entry = 0;
        double left = 0;
    };

    void build() override;
    void teardown() override;
    void refreshAll();
    void drawLand(int index);
    void drawCollectAll();
    void drawOneKey();
    void startCountdown(int index);
    void stopCountdown(int index);
    void stopAllCountdowns();
    void onTouch(engine::ui::Widget* layer, engine::ui::TouchEventType type);
    std::optional<int> landUnder(engine::Vec2 touch) const;
    void tapLand(int index);
    void tip(const std::string& text);

    std::optional<Widgets> w_;
    // The challenge mark each land shows while it may be conquered.
    std::array<engine::Node::Ptr, JinDiData::kLandCount> challengeMarks_{};
    std::array<std::optional<Countdown>, JinDiData::kLandCount> countdowns_{};
    std::optional<int> pressed_;
    engine::Vec2 touchStart_{};
    bool dragging_ = false;
    bool isTouched_ = false;
};
