/*
 * Binds the widgets of one reward place and fills them from a reward record. The references are
 * collected once by bind; show can then run again with another reward or with none, and the cell
 * remembers what it was last given.
 */
#include "app/ui/shenjinzhidi/SJZDRewardCell.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/config/TextTable.h"

#include <algorithm>

namespace {

constexpr std::int64_t kRewardCellCountText = 110229;

}  // namespace

SjzdRewardCell SjzdRewardCell::bind(engine::ui::Widget& panel, WidgetBinder parts) {
    return {.panel = panel,
            .bg = parts.ref<engine::ui::ImageView>("//Image_bg"),
            .icon = parts.ref<engine::ui::ImageView>("//Image_icon"),
            .frame = parts.ref<engine::ui::ImageView>("//Image_frame"),
            .name = parts.ref<engine::ui::Text>("//Label_name"),
            .count = parts.ref<engine::ui::Text>("//Label_count"),
            .reward = std::nullopt};
}

void SjzdRewardCell::show(const std::optional<gamedata::RewardRecord>& shown, Style style) {
    // Stored before the empty check, so hiding a place also forgets its former reward.
    reward = shown;
    panel->setVisible(shown.has_value());
    if (!shown) {
        return;
    }
    const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(shown->enctype, shown->id);
    // Quality 1-8 becomes index 0-7 for both the background and the colour array. A colour of 0 is
    // raised to 1 and one of 12 lowered to 8, giving index 0 and 7.
    const auto quality = static_cast<std::size_t>(std::clamp<std::int64_t>(info.color, 1, 8) - 1);
    bg->loadTexture(std::string(GlobaVar::icon_equip_bg[quality]));
    icon->loadTexture(info.icon);
    if (style == Style::Display) {
        // The frame takes the unclamped colour. Mind the argument order: id before type here, but
        // type before id in getRewardUiInfo.
        GlobalFun::setFrameImg(frame, info.color,
                               GlobalFun::rewardType2ItemShowType(shown->id, shown->enctype).second);
    } else {
        GlobalFun::showFragment(icon, shown->id, shown->enctype);
        frame->loadTexture(GlobalFun::getQuilityBorder(info.color));
    }
    name->setString(info.name);
    const auto& c = GlobaVar::COLOR_ARRAY[quality];
    name->setTextColor({c.r, c.g, c.b, 255});
    count->setString(style == Style::Display ? gamedata::getConsStr(kRewardCellCountText, {shown->num})
                                             : std::to_string(shown->num));
}
