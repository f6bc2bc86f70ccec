#pragma once

// Pieces the shop and quick-use dialogs share: binding a layout's click handlers through the binder, and
// painting an item head (quality background, icon, fragment mark, quality frame) and a name in its quality
// colour.

#include "app/global/EventArgs.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/GameUI/WidgetRef.h"

#include "engine/base/Node.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace DialogParts {

// The count text "x%s" under a reward or beside a bundle.
inline constexpr std::int64_t kTextCount = 110229;

// Runs fn when a touch ends on the widget (with the click sound), turning its touch on; nothing for a null
// widget.
void onClick(engine::ui::Widget* widget, std::function<void()> fn);
// The same for the named widget of a layout, which the binder needs; the widget comes back.
engine::ui::Widget* onClick(WidgetBinder& binder, std::string_view name, std::function<void()> fn);
void setVisible(engine::Node* node, bool visible);
void setText(engine::ui::Text* label, const std::string& text);

// The three pictures of an item head; any may be null.
struct ItemHead {
    MadeWidget<engine::ui::ImageView> background = nullptr;
    MadeWidget<engine::ui::ImageView> icon = nullptr;
    MadeWidget<engine::ui::ImageView> frame = nullptr;
};
// What a reward shows as: the listed id and kind (`rewardType2ItemShowType`), icon, name and quality.
struct ItemLook {
    std::int64_t defineid = 0;
    std::optional<std::int64_t> showType;
    std::string icon;
    std::string name;
    std::int64_t color = 0;
};
ItemLook lookOf(std::int64_t rewardType, std::int64_t defineid);
// Paints the head of a reward; the fragment mark follows the reward type and id given.
void paintHead(const ItemHead& head, const ItemLook& look, std::int64_t rewardType, std::int64_t defineid);
// A reward slot as the ranking and reward lists draw it: the quality background, the icon with its fragment
// mark, the quality border (`getQuilityBorder`), the count as `kTextCount` in the ten-thousand form
// (`numberChange`) in white, outlined in black when asked, and a tap on the icon opening the item's info
// window. Any widget may be null.
void paintReward(const ItemHead& head, engine::ui::Text* count, std::int64_t rewardType,
                 std::int64_t defineid, double num, bool outlined);
// A reward slot made in code for lists that have no row layout: a node of `kRewardHeadSize` holding
// "Image_iconbg", "Image_icon" (80 by 80), "Image_color" and "Label_num", painted as `paintReward` does.
inline constexpr engine::Size kRewardHeadSize{100, 110};
engine::Node::Ptr rewardHead(std::int64_t rewardType, std::int64_t defineid, double num);
// A list row's reward slot and name, bound once when the row is made: "Image_iconbg", "Image_icon",
// "Image_color", "Label_num" and "Label_name" at any depth.
struct RewardSlot {
    WidgetRef<engine::ui::ImageView> background;
    WidgetRef<engine::ui::ImageView> icon;
    WidgetRef<engine::ui::ImageView> frame;
    WidgetRef<engine::ui::Text> num;
    WidgetRef<engine::ui::Text> name;
};
RewardSlot bindRewardSlot(WidgetBinder& binder);
// The name in the quality colour (white for a colour outside 1 to 8).
void paintName(engine::ui::Text* label, const std::string& name, std::int64_t color);
std::string qualityBackground(std::int64_t color);

// A plain number: whole values without a decimal point.
std::string plainNumber(double value);

}  // namespace DialogParts
