/*
 * Fills a reward strip by cloning one template icon per reward, after sizing the strip's
 * scrollable area from the summed icon widths and gaps.
 */
#include "app/ui/genericArena/GenericArenaRewardIcons.h"

#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/common/shop/DialogParts.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace GenericArenaRewardIcons {

// Gaps lie only between icons, so three icons of width 80 need 3 * 80 + 2 * 10 = 260. Zero is
// answered first because count - 1 would wrap round on an unsigned count.
float rowWidth(float itemWidth, std::size_t count) {
    if (count == 0) {
        return 0;
    }
    return itemWidth * static_cast<float>(count) + kGap * static_cast<float>(count - 1);
}

void lay(GameUI& window, engine::ui::ScrollView& panel, const engine::Node& item,
         const std::vector<gamedata::RewardRecord>& rewards, float threshold) {
    panel.removeAllChildren();
    const float width = item.getContentSize().width;
    const float total = rowWidth(width, rewards.size());
    const engine::Size own = panel.getContentSize();
    // A row that fits gets the panel's own size back, so a panel filled before does not keep the
    // wider area of its last row.
    panel.setInnerContainerSize(total > threshold ? engine::Size{total, own.height} : own);
    float x = 0;
    for (const gamedata::RewardRecord& reward : rewards) {
        engine::Node::Ptr icon = item.clone();
        icon->setVisible(true);
        icon->setPosition({x, icon->getPosition().y});
        x += width + kGap;
        WidgetBinder parts(window, *icon, "genericArena reward icon");
        DialogParts::paintReward({parts.need<engine::ui::ImageView>("//Image_bg"),
                                  parts.need<engine::ui::ImageView>("//Image_icon"),
                                  parts.need<engine::ui::ImageView>("//Image_border")},
                                 parts.need<engine::ui::Text>("//Label_count"), reward.enctype, reward.id,
                                 static_cast<double>(reward.num), true);
        panel.addChild(icon);
    }
}

}  // namespace GenericArenaRewardIcons
