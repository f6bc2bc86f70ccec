/*
 * Shows the collection reward of one camp and quality and lets the player claim it. init() stores
 * the arguments that build() reads, so it must run first. The slots are filled from the reward
 * table, while the claim button follows the atlas record. A claim closes the window at once; the
 * popup with the received items is opened by HandBookReactions when the claimed event arrives.
 */
#include "app/ui/handbook/HandBookRewardUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/baseInfo/BaseInfoData.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/handbook/NewHandBookData.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <string>

HG_REGISTER_WINDOW(HandBookRewardUI);

namespace {
constexpr float kWideRootScale = 0.8f;
constexpr std::int64_t kTextCount = 110229;
}  // namespace

void HandBookRewardUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void HandBookRewardUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    auto* root = binder.need<engine::ui::ImageView>("//ImageView_762");
    if (GlobalFun::isWideScene()) {
        root->setScale(kWideRootScale);
    }
    binder.onClick<engine::ui::Button>("//closebtn", [this] { close(); });
    NewHandBookData& atlas = g_getNewHandBookData();
    const std::vector<gamedata::RewardEntry> rewards = atlas.getRewardConfig(args_.camp, args_.color);
    // Widget names count from 1 and the list from 0. With two rewards, n = 1 and 2 read rewards[0]
    // and rewards[1], and from n = 3 the slots are hidden. Rewards beyond kSlots are not shown.
    for (std::size_t n = 1; n <= kSlots; ++n) {
        const std::string suffix = std::to_string(n);
        auto* slot = binder.need<engine::ui::ImageView>("//ImageView_bouns" + suffix);
        auto* border = binder.need<engine::ui::ImageView>("//ico_" + suffix);
        auto* icon = binder.need<engine::ui::ImageView>("//bouns" + suffix);
        auto* name = binder.need<engine::ui::Text>("//bounsname_" + suffix);
        auto* count = binder.need<engine::ui::Text>("//bounsnum_" + suffix);
        if (n > rewards.size()) {
            slot->setVisible(false);
            continue;
        }
        const gamedata::RewardEntry& reward = rewards[n - 1];
        const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(reward.RewardType, reward.DefineID);
        slot->setVisible(true);
        UIExtends::setImage(slot, baseinfo::qualityBackground(info.color), false);
        UIExtends::setImage(border, GlobalFun::getQuilityBorder(info.color), false);
        UIExtends::setImage(icon, info.icon, false);
        GlobalFun::showFragment(icon, reward.DefineID, reward.RewardType);
        baseinfo::setQualityName(name, info.name, info.color);
        count->setString(GlobalFun::getConsStr(kTextCount, std::to_string(reward.Count)));
    }
    const AtlasInfo info = atlas.getHandBookInfo(args_.camp, args_.color);
    // An unset isreward counts as not claimed.
    const bool claimed = info.isreward.value_or(false);
    widgets_ = Widgets{
        .claim = binder.ref<engine::ui::Button>("//getbounsbtn"),
    };
    // Not collectable and unclaimed gives a visible but disabled button; collectable and unclaimed
    // enables it; claimed hides it.
    widgets_->claim->setVisible(!claimed);
    UIExtends::setBtnStateEnable(widgets_->claim, info.canCollect && !claimed);
    binder.need<engine::ui::ImageView>("//ImageView_AleadyGet")->setVisible(info.canCollect && claimed);
    // close() comes last because the request still reads args_ from this window.
    GlobalFun::BindClickEventWithCtrl(widgets_->claim, [this] {
        g_getNewHandBookData().getReward(args_.camp, args_.color);
        close();
    });
}
