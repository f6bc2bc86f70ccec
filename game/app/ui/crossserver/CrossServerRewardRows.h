#pragma once

// What the two contest reward dialogs share: the dialog with its list of rows, a row that reacts to a touch
// that did not move, or moved at most 30 on each axis, and the reward icon with its quality frame, fragment
// badge and count.

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/GameUI/WidgetRef.h"
#include "app/ui/helper/ClonedRows.h"
#include "app/ui/helper/GlobalFunEffects.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace crossserver {

inline constexpr float kRowTapSlack = 30;

// The row keeps the list scrolling (it does not swallow) and runs `onTap` for a touch that stayed put.
inline void bindRowTap(engine::ui::Widget* row, std::function<void()> onTap) {
    row->setTouchEnabled(true);
    row->setSwallowTouches(false);
    auto moved = std::make_shared<bool>(false);
    row->addTouchEventListener([moved, onTap = std::move(onTap)](engine::ui::Widget* widget,
                                                                 engine::ui::TouchEventType type) {
        switch (type) {
            case engine::ui::TouchEventType::Began:
                *moved = false;
                break;
            case engine::ui::TouchEventType::Moved:
                *moved = true;
                break;
            case engine::ui::TouchEventType::Ended: {
                const engine::Vec2 start = widget->getTouchBeganPosition();
                const engine::Vec2 end = widget->getTouchEndPosition();
                const bool still =
                    std::abs(end.x - start.x) <= kRowTapSlack && std::abs(end.y - start.y) <= kRowTapSlack;
                if (!*moved || still) {
                    onTap();
                }
                break;
            }
            case engine::ui::TouchEventType::Canceled:
                break;
        }
    });
}

struct RewardIconParts {
    WidgetRef<engine::ui::ImageView> background;
    WidgetRef<engine::ui::ImageView> icon;
    WidgetRef<engine::ui::ImageView> frame;
    WidgetRef<engine::ui::Text> count;
};

// A row's reward: its icon and the claimed and claimable stamps.
struct RewardMarks {
    WidgetRef<engine::Node> claimed;
    WidgetRef<engine::Node> claimable;
    RewardIconParts icon;
};

inline RewardMarks bindReward(WidgetBinder& row) {
    return {row.ref<engine::Node>("//Image_claimed"),
            row.ref<engine::Node>("//Image_claimable"),
            {row.ref<engine::ui::ImageView>("//Image_iconBg"), row.ref<engine::ui::ImageView>("//Image_icon"),
             row.ref<engine::ui::ImageView>("//Image_frame"), row.ref<engine::ui::Text>("//Text_count")}};
}

// A tap on the row claims its reward, one on the icon shows what the reward is.
inline void onRowTaps(WidgetBinder& row, std::function<void()> claim, std::function<void()> show) {
    bindRowTap(dynamic_cast<engine::ui::Widget*>(&row.root()), std::move(claim));
    row.onClick("//Image_icon", std::move(show));
}

// The dialog: its centre panel (returned), which the open and close animations move and `Button_close`
// closes, over the list of `Panel_row` clones in `Panel_list`.
template <class Row>
engine::Node& buildRewardDialog(GameUI& window, WidgetBinder& binder, ClonedRows<Row>& rows,
                                typename ClonedRows<Row>::Hooks hooks) {
    engine::Node& content = binder.ref<engine::Node>("//Panel_center");
    binder.onClick("//Button_close", [&window, &content] { GlobalFun::closeMsgBoxAni(&window, &content); });
    engine::Node& row = binder.ref<engine::Node>("//Panel_row");
    engine::Node::Ptr model = row.sharedPtr();
    row.removeFromParent(false);
    rows.create(window, binder.ref<engine::Node>("//Panel_list"), std::move(model), std::move(hooks));
    return content;
}

inline void drawRewardIcon(const RewardIconParts& parts, std::int64_t rewardType, std::int64_t defineId,
                           std::int64_t count) {
    const GlobalFun::ShowInfo shown = GlobalFun::getRewardUiInfo(rewardType, defineId);
    const std::size_t quality =
        shown.color >= 1 && shown.color <= 8 ? static_cast<std::size_t>(shown.color - 1) : 0;
    parts.background->loadTexture(std::string(GlobaVar::icon_equip_bg[quality]));
    parts.icon->loadTexture(shown.icon);
    parts.frame->loadTexture(GlobalFun::getQuilityBorder(shown.color));
    GlobalFun::showFragment(parts.icon, defineId, rewardType);
    parts.count->setString(std::to_string(count));
    parts.count->enableOutline({0, 0, 0, 255});
}

}  // namespace crossserver
