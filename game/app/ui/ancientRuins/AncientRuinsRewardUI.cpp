/*
 * Shows what the next reward box can hold and lets the player open it. The window keeps no box
 * number of its own: nextBox derives it from the pool's count of opened boxes, and updateInfo
 * redraws the items, hint and button from it. openBox checks the price and sends the request; the
 * display changes when the reward box event arrives.
 */
#include "app/ui/ancientRuins/AncientRuinsRewardUI.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/ancientRuins/AncientRuinsDataPool.h"
#include "app/ui/ancientRuins/AncientRuinsEvents.h"
#include "app/ui/ancientRuins/AncientRuinsMsg.h"
#include "app/ui/common/shop/ShopGoldNotEnoughUI.h"
#include "app/ui/helper/GlobalFunEffects.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <string>

HG_REGISTER_WINDOW(AncientRuinsRewardUI);

// Picks one of four hints: 1 for a claimable first box, 2 for a claimable later box, 3 when no box
// is left and 4 when the next box is not claimable yet. With five boxes, nextBox 6 gives 3 even if
// the claimable flag is set, because the second test fails on the count.
int AncientRuinsRewardUI::hintOf(bool canGetReward, std::int64_t nextBox) {
    if (canGetReward && nextBox == 1) {
        return 1;
    }
    if (canGetReward && nextBox <= AncientRuinsDataPool::kBoxCount) {
        return 2;
    }
    if (nextBox > AncientRuinsDataPool::kBoxCount) {
        return 3;
    }
    return 4;
}

void AncientRuinsRewardUI::init(const UIArgs& args) {
    GameUI::init(args);
    registEvent(EVT::ANCIENT_UPDATE_REWARDBOX, EventHandler([this](const EventArgs&) { updateInfo(); }),
                this);
    // The table is normally loaded on entering the main city; this fills it if that has not
    // happened, since updateInfo takes the items and the price from it.
    if (AncientRuinsDataPool::get().getCfgRewardData().empty()) {
        AncientRuinsDataPool::get().initCfgData();
    }
}

void AncientRuinsRewardUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // The click handlers capture the window and look up widgets_ at the time of the click, because
    // it is still being built here.
    widgets_ = Widgets{
        .content = binder.onClickRef<engine::ui::Widget>(
            "//Panel_content", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->content); }),
        .list = binder.ref<engine::ui::ListView>("//ListView_items"),
        .itemModel = binder.ref<engine::Node>("//Panel_itemModel"),
        .hint = binder.ref<engine::Node>("//Panel_content//Image_continue"),
        .hints = refsOf<engine::Node, 4>([&](std::size_t i) -> engine::Node& {
            return binder.ref<engine::Node>("//Panel_content//Panel_hint" + std::to_string(i + 1));
        }),
        .open = binder.onClickRef("//Button_open", [this] { openBox(); }),
        .cost = binder.ref<engine::ui::Text>("//Panel_content//Text_cost"),
        .times = binder.ref<engine::ui::Text>("//Panel_content//Text_times"),
    };
    binder.onClick("//Button_close", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
    // Only its clones are shown, each made visible in updateInfo.
    widgets_->itemModel->setVisible(false);
    updateInfo();
}

void AncientRuinsRewardUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
    GlobalFun::clickContinueAni(widgets_->hint);
}

// With 0 boxes opened this is 1; with all of them opened it is one past the last box, which hintOf
// reads as nothing left.
std::int64_t AncientRuinsRewardUI::nextBox() const {
    return AncientRuinsDataPool::get().getLocalInfo().rewardBoxCount + 1;
}

// Runs once from build and again on each reward box event, so it replaces the former contents
// instead of adding to them.
void AncientRuinsRewardUI::updateInfo() {
    // The event is registered before the layout is bound.
    if (!widgets_) {
        return;
    }
    const AncientRuinsDataPool& pool = AncientRuinsDataPool::get();
    const std::int64_t box = nextBox();
    const gamedata::VoidBattleFieldRow* row = pool.getCfgRewardByID(box);
    // Past the last box, or without a table row, the old items are left in the list; past the last
    // box the list is then hidden below.
    if (box <= AncientRuinsDataPool::kBoxCount && row != nullptr) {
        widgets_->list->removeAllItems();
        for (const gamedata::VoidBattleFieldBoxReward& reward : row->BoxReward) {
            engine::Node::Ptr item = widgets_->itemModel->clone();
            item->setVisible(true);
            WidgetBinder cell = binderFor(*item, std::string(kLayout) + " item");
            const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(reward.enctype, reward.id);
            // Qualities 1 to 8 become indexes 0 to 7, and others use the first background.
            const std::size_t quality =
                info.color >= 1 && info.color <= 8 ? static_cast<std::size_t>(info.color) - 1 : 0;
            cell.need<engine::ui::ImageView>("//Image_bg")
                ->loadTexture(std::string(GlobaVar::icon_equip_bg[quality]));
            auto* icon = cell.need<engine::ui::ImageView>("//Image_icon");
            icon->loadTexture(info.icon);
            GlobalFun::showFragment(icon, reward.id, reward.enctype);
            auto* count = cell.need<engine::ui::Text>("//Text_count");
            count->setString(fmt::format("{}~{}", reward.nummin, reward.nummax));
            count->enableOutline({0, 0, 0, 255});
            cell.need<engine::ui::ImageView>("//Image_frame")
                ->loadTexture(GlobalFun::getQuilityBorder(info.color));
            const auto shown = GlobalFun::rewardType2ItemShowType(reward.id, reward.enctype);
            // Plain copies for the click handler, which runs long after this loop's variables are
            // gone.
            const std::int64_t shownId = shown.first;
            const std::optional<std::int64_t> shownType = shown.second;
            icon->setTouchEnabled(true);
            icon->addClickEventListener(
                [shownId, shownType](engine::ui::Widget*) { GlobalFun::showInfo(shownId, shownType); });
            widgets_->list->pushBackCustomItem(item);
        }
    }
    const int hint = hintOf(pool.getLocalInfo().isCanGetReward, box);
    // The hint numbers count from 1 and match the panels' order, so exactly one panel stays
    // visible.
    for (std::size_t i = 0; i < widgets_->hints.size(); ++i) {
        widgets_->hints[i]->setVisible(static_cast<int>(i) + 1 == hint);
    }
    // A box that is not claimable yet keeps its list on view as a preview but offers no button.
    widgets_->open->setVisible(hint == 1 || hint == 2);
    widgets_->list->setVisible(hint != 3);
    // Only a later box states its price and the openings left: with five boxes and box 2 next, 5 +
    // 1 - 2 = 4.
    if (hint == 2 && row != nullptr) {
        widgets_->cost->setString(std::to_string(row->Price));
        widgets_->times->setString("(还可以开启" + std::to_string(AncientRuinsDataPool::kBoxCount + 1 - box) +
                                   "次)");
    }
}

// Works out the box afresh at the click. Without a table row there is no price to check, so
// nothing is sent.
void AncientRuinsRewardUI::openBox() {
    const std::int64_t box = nextBox();
    const gamedata::VoidBattleFieldRow* row = AncientRuinsDataPool::get().getCfgRewardByID(box);
    if (row == nullptr) {
        return;
    }
    // A balance equal to the price is enough; only a smaller one leads to the shortfall window,
    // and the request is then not sent.
    if (static_cast<double>(row->Price) > PlayerData::get().getUnbind()) {
        // The boxes cost coupons: the window of a coupon shortfall, which leads to the recharge, not the one
        // for diamonds.
        showUI(eUI::UI_ShopGoldNotEnough, ShopGoldNotEnoughUI::Args{.title = std::string(kShortTitle)});
        return;
    }
    AncientRuinsMsg::sendVoidBattleFieldGetBoxRewardEvent(box);
}
