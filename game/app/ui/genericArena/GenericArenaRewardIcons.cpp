#include "app/ui/genericArena/GenericArenaRewardIcons.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace GenericArenaRewardIcons {
namespace {

constexpr std::int64_t kTextCount = 110229;

std::string backdrop(std::int64_t quality) {
    const auto index =
        static_cast<std::size_t>(std::clamp<std::int64_t>(quality, 1, GlobaVar::kQualityCount) - 1);
    return std::string(GlobaVar::icon_equip_bg[index]);
}

}  // namespace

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
    panel.setInnerContainerSize(total > threshold ? engine::Size{total, own.height} : own);
    float x = 0;
    for (const gamedata::RewardRecord& reward : rewards) {
        engine::Node::Ptr icon = item.clone();
        icon->setVisible(true);
        icon->setPosition({x, icon->getPosition().y});
        x += width + kGap;
        WidgetBinder parts(window, *icon, "genericArena reward icon");
        const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(reward.enctype, reward.id);
        UIExtends::setImage(parts.need<engine::ui::ImageView>("//Image_bg"), backdrop(info.color), false);
        auto* picture = parts.need<engine::ui::ImageView>("//Image_icon");
        UIExtends::setImage(picture, info.icon, false);
        GlobalFun::showFragment(picture, reward.id, reward.enctype);
        UIExtends::setImage(parts.need<engine::ui::ImageView>("//Image_border"),
                            GlobalFun::getQuilityBorder(info.color), false);
        auto* count = parts.need<engine::ui::Text>("//Label_count");
        count->setString(
            GlobalFun::getConsStr(kTextCount, GlobalFun::numberChange(static_cast<double>(reward.num))));
        count->setTextColor({255, 255, 255, 255});
        count->enableOutline({0, 0, 0, 255});
        const std::int64_t type = reward.enctype;
        const std::int64_t id = reward.id;
        picture->setTouchEnabled(true);
        GlobalFun::BindClickEventWithCtrl(picture, [type, id] {
            const auto [shownId, showType] = GlobalFun::rewardType2ItemShowType(id, type);
            GlobalFun::showInfo(shownId, showType);
        });
        panel.addChild(icon);
    }
}

}  // namespace GenericArenaRewardIcons
