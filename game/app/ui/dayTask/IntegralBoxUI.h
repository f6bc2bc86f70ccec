#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/dayTask/DayTaskData.h"
#include "app/ui/dayTask/DayTaskEvents.h"

#include "engine/base/Geometry.h"
#include "engine/ui/Text.h"

#include <array>
#include <functional>
#include <optional>

// The score-box window `IntegralBoxUI` (`UI_IntegralBox`): grows out of the touched box, lists the box's
// rewards and claims it. With a callback (the line-draw tower's boxes) the claim runs the callback and
// closes at once; without one it sends the claim and waits for `DAYTASK_UPDATE_BTNSTATE`.
class IntegralBoxUI : public GameUI {
  public:
    static constexpr const char* kLayout = "dailytask_boxLayer.csb";
    static constexpr std::size_t kSlots = 5;
    static constexpr double kGrowSeconds = 0.3;

    using Args = IntegralBoxArgs;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void claim();
    bool claimEnabled() const;

  private:
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::Node> mask;
        WidgetRef<engine::Node> got;
        WidgetRef<engine::ui::Text> desc;
        WidgetRef<engine::ui::Widget> claimButton;
        std::array<WidgetRef<engine::Node>, kSlots> slots;
    };
    void build() override;
    void fill();
    void closeBack();
    void onClaimed(const evt::DAYTASK_UPDATE_BTNSTATE& claimed);

    Args args_;
    std::optional<Widgets> widgets_;
    engine::Vec2 endPlace_{};
};
