/*
 * Two windows split a sweep into asking and doing. The confirm window keeps a fight count, prices
 * it, checks that the energy is enough and then hands opponent, count and auto-use choice to the
 * fight window through one event. The fight window works as a chain: a request goes out, its reply
 * adds a row, and a timer starts the next request, so fights do not overlap. When energy falls
 * short, that chain either stops or waits for a change of the energy item to pick it up again.
 */
#include "app/ui/arena/ArenaFightConfirmUI.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/arena/ArenaMsg.h"
#include "app/ui/arena/ArenaWindowIds.h"
#include "app/ui/common/CommonServices.h"
#include "app/ui/common/quickuse/QuickUseTypeOneUI.h"
#include "app/ui/common/shop/ShopPurchasePowerUI.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"

#include <algorithm>

HG_REGISTER_WINDOW(ArenaFightConfirmUI);
HG_REGISTER_WINDOW(ArenaConFightUI);

namespace {

constexpr std::int64_t kTextFightNumber = 110230;
constexpr std::int64_t kTextMaxLevel = 110241;
constexpr std::int64_t kEnergyPerItem = 10;
const engine::Color4B kShortColour{255, 0, 0, 255};
const engine::Color4B kCostColour{32, 62, 50, 255};

// Turns a quality of 1 to 8 into an index of 0 to 7 for the colour and texture arrays. Anything
// outside that range, such as 0 or 9, falls back to index 0, so the lookup stays in bounds.
std::size_t colourIndex(std::int64_t colour) {
    return colour >= 1 && colour <= 8 ? static_cast<std::size_t>(colour - 1) : 0;
}

// The number of energy items owned. The lookup of the item's kind may come back empty, in which
// case the item is counted as an ordinary commodity.
std::int64_t energyItems() {
    const std::int64_t kind =
        GlobalFun::getShowTypeWithCommodity(ITEM_ID_JLD).value_or(ItemShowType::nomalcom);
    return static_cast<std::int64_t>(GlobalFun::getGoodsCount(kind, ITEM_ID_JLD));
}

// A change that carries no record does not count as one of the energy item, so both windows ignore
// it.
bool isEnergyItem(const evt::USE_ITEM_CHANGED& changed) {
    return changed.record != nullptr && changed.record->data.defineid == ITEM_ID_JLD;
}

}  // namespace

// ---- the confirm window ----

void ArenaFightConfirmUI::init(const UIArgs& args) {
    GameUI::init(args);
    object_ = readArgs<Args>(args).object;
    registMember<&ArenaFightConfirmUI::onItemChanged>();
}

void ArenaFightConfirmUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Panel_wind"),
        .autoBox = binder.ref<engine::ui::CheckBox>("//CheckBox_auto"),
        .count = binder.ref<engine::ui::Text>("//Label_count"),
        .cost = binder.ref<engine::ui::Text>("//Label_cost"),
    };
    const std::size_t colour = colourIndex(object_.color);
    binder.need<engine::ui::ImageView>("//Image_diban")
        ->loadTexture(std::string(GlobaVar::icon_equip_bg[colour]));
    binder.need<engine::ui::ImageView>("//Image_icon")
        ->loadTexture(GlobalFun::getKnightHead(std::to_string(object_.icon)));
    binder.need<engine::ui::ImageView>("//Image_frame")
        ->loadTexture(std::string(GlobaVar::hero_color[colour]));
    auto* name = binder.need<engine::ui::Text>("//Label_name");
    name->setString(object_.name);
    const auto& c = GlobaVar::COLOR_ARRAY[colour];
    name->setTextColor({c.r, c.g, c.b, 255});
    name->enableOutline({0, 0, 0, 255});
    binder.need<engine::ui::Text>("//Label_num")
        ->setString(std::to_string(static_cast<std::int64_t>(object_.fight)));
    // The touch area over the box and its words turns it; the box itself takes no press of its own.
    widgets_->autoBox->setTouchEnabled(false);
    binder.onClick("//Image_touch",
                   [this] { widgets_->autoBox->setSelected(!widgets_->autoBox->isSelected()); });
    binder.onClick("//Button_close", [this] { close(); });
    binder.onClick("//Button_cancel", [this] { close(); });
    binder.onClick("//Button_min10", [this] { checkInfo(-10); });
    binder.onClick("//Button_min1", [this] { checkInfo(-1); });
    binder.onClick("//Button_add1", [this] { checkInfo(1); });
    // Adding 99 to a count of 1 or more passes the limit, and checkInfo clamps it back, so this
    // always lands on 99.
    binder.onClick("//Button_addmax", [this] { checkInfo(kMaxCount); });
    binder.onClick("//Button_buy", [this] { confirm(); });

    // A stored "0" clears the box; nothing stored, or anything else, sets it.
    const std::string stored = GlobalFun::GetKey(kAutoKey);
    widgets_->autoBox->setSelected(stored != "0");
    // The starting count comes from the text set in the layout. Text that is not a number reads as
    // 0 and becomes 1.
    count_ = std::clamp(std::atoi(widgets_->count->getString().c_str()), kMinCount, kMaxCount);
    checkInfo(0);
}

void ArenaFightConfirmUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}

bool ArenaFightConfirmUI::isAuto() const {
    return widgets_->autoBox->isSelected();
}

// The clamp keeps the count within its limits whatever the step: 5 moved by -10 gives -5 and ends
// at 1. A step of 0 leaves the count alone and redraws it, which is how build and onItemChanged
// refresh the cost. The colour compares the cost with present energy only, so a red cost can still
// be accepted by confirm when auto-use covers the gap.
void ArenaFightConfirmUI::checkInfo(int delta) {
    count_ = std::clamp(count_ + delta, kMinCount, kMaxCount);
    widgets_->count->setString(std::to_string(count_));
    widgets_->cost->setString(std::to_string(cost()));
    widgets_->cost->setTextColor(PlayerData::get().getJingLi() < cost() ? kShortColour : kCostColour);
}

void ArenaFightConfirmUI::onItemChanged(const evt::USE_ITEM_CHANGED& changed) {
    if (isEnergyItem(changed)) {
        checkInfo(0);
    }
}

void ArenaFightConfirmUI::confirm() {
    const bool automatic = isAuto();
    const std::int64_t items = energyItems();
    // Items count towards the energy only when the box is set. With 5 energy, 2 items and 10
    // fights at 2 each, the cost is 20: auto-use gives 5 + 2 * 10 = 25 and passes, while without
    // it the 5 is short.
    const std::int64_t available = PlayerData::get().getJingLi() + (automatic ? items * kEnergyPerItem : 0);
    if (available < cost()) {
        // With auto-use the items are already counted in, so buying is all that is left. Without
        // it, a player who still owns items is offered to use them first. Either way this window
        // stays open and keeps its count.
        if (automatic || items == 0) {
            showUI(eUI::UI_ShopPurchasePower, ShopPurchasePowerUI::Args{.defineid = ITEM_ID_JLD});
        } else {
            showUI(eUI::UI_QuickUseTypeOne, QuickUseTypeOneUI::Args{.defineid = ITEM_ID_JLD});
        }
        return;
    }
    // The fight window listens before it is told what to fight.
    showUI(eUI::UI_ArenaConFightUI);
    EventManager::sendEvent(evt::ARENA_SETFIGHTINFO{object_, count_, automatic});
    // The choice is stored only once the sweep goes ahead; cancelling or running into the shortage
    // above leaves the stored value as it was.
    GlobalFun::SaveKey(kAutoKey, automatic ? "1" : "0");
    close();
}

// ---- the consecutive fights ----

void ArenaConFightUI::init(const UIArgs& args) {
    GameUI::init(args);
    registMember<&ArenaConFightUI::setFightInfo>();
    registMember<&ArenaConFightUI::showFightReward>();
    registMember<&ArenaConFightUI::onItemChanged>();
}

void ArenaConFightUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .list = binder.ref<engine::ui::ListView>("//ListView_list"),
        .model = binder.ref<engine::ui::Widget>("//Panel_model"),
        .finish = binder.onClickRef<engine::ui::Button>("//Button_finish", [this] { close(); }),
    };
    // The model stays hidden as the pattern that addRow clones, which is why each clone has to be
    // made visible again.
    widgets_->model->setVisible(false);
    widgets_->finish->setVisible(false);
    widgets_->finish->setTouchEnabled(false);
}

void ArenaConFightUI::setFightInfo(const evt::ARENA_SETFIGHTINFO& info) {
    object_ = info.object;
    maxNum_ = info.count;
    isAuto_ = info.isAuto;
    // The opponent, limit and auto-use flag must be set before this call, since startFight reads
    // all three.
    startFight();
    // The finish button appears half a second after the start, not after the last fight, so the
    // player can leave while fights are still running.
    widgets_->finish->runAction(engine::Sequence::create(engine::DelayTime::create(kFinishDelay),
                                                         engine::CallFunc::create([this] { endFight(); })));
}

void ArenaConFightUI::endFight() {
    widgets_->finish->setVisible(true);
    widgets_->finish->setTouchEnabled(true);
}

void ArenaConFightUI::startFight() {
    // index_ is the number of the fight to come, counted from 1. For 3 fights it reaches 4 after
    // the last reply, and this test ends the chain.
    if (stopped_ || index_ > maxNum_) {
        return;
    }
    if (PlayerData::get().getJingLi() < ArenaDataPool::kFightCost) {
        if (!isAuto_) {
            showUI(eUI::UI_ShopPurchasePower, ShopPurchasePowerUI::Args{.defineid = ITEM_ID_JLD});
            // Without auto-use the shortage is final for this window: no later call gets past the
            // test at the top, even if energy is bought.
            stopped_ = true;
            return;
        }
        if (energyItems() == 0) {
            showUI(eUI::UI_ShopPurchasePower, ShopPurchasePowerUI::Args{.defineid = ITEM_ID_JLD});
        } else {
            CommonServices::inventory().sendUseItem(ITEM_ID_JLD, 0, 1, false);
        }
        // Whether an item was just sent for use or the shop was opened, the fight waits here for
        // the next change of the energy item. A purchase leads back to startFight, which then
        // finds an item to use, and that use leads back once more.
        useItem_ = true;
        return;
    }
    // The opponent is saved in the pool before the request goes out, so it is already there when
    // the reply comes.
    ArenaDataPool::get().saveTarObject(object_);
    ArenaMsg::sendArenaBattleEvent(object_.guid, object_.isRobot, true);
}

void ArenaConFightUI::onItemChanged(const evt::USE_ITEM_CHANGED& changed) {
    // Item changes that nobody waits for are ignored, as they would send a second request beside
    // the running chain. The flag is cleared before startFight because that call may set it again.
    if (isEnergyItem(changed) && useItem_) {
        useItem_ = false;
        startFight();
    }
}

void ArenaConFightUI::showFightReward(const evt::ARENA_RESULTFIGHT& result) {
    if (stopped_ || index_ > maxNum_) {
        return;
    }
    // A refused fight adds no row and is sent again, as long as the window is open.
    if (result.reply.errorcode == 0) {
        // The row takes its number from index_, so it has to be added before the index moves on.
        addRow(result.reply);
        widgets_->list->refreshView();
        widgets_->list->jumpToBottom();
        ++index_;
    }
    // Taken and refused fights both continue here after one second. A refusal has left index_
    // unchanged, so the same fight number is tried again, with the energy checked anew.
    GlobalFun::delayPerform(
        frameNode.get(), [this] { startFight(); }, kNextFightDelay);
}

void ArenaConFightUI::addRow(const pkt::S2C_ArenaEnterBattle& reply) {
    engine::Node::Ptr row = widgets_->model->clone();
    row->setVisible(true);
    widgets_->list->pushBackCustomItem(row);
    // A row is drawn once, when the fight's reply makes it.
    WidgetBinder cell = binderFor(*row, std::string(kLayout) + " row");
    const bool won = reply.WinFlag != 0;
    cell.need<engine::Node>("//Panel_icon")->setVisible(won);
    cell.need<engine::Node>("//Image_shibai")->setVisible(!won);
    cell.need<engine::ui::Text>("//Label_time")->setString(gamedata::getConsStr(kTextFightNumber, {index_}));
    cell.need<engine::Node>("//Text_double")
        ->setVisible(CommonServices::features().inActivity(ActivityType::ArenaFanBei));
    // Each known reward type has its own label, so the order of the list does not matter. Other
    // types are skipped, and a second entry of the same type replaces the first instead of adding
    // to it.
    for (const pkt::ArenaRewardItem& reward : reply.Reward) {
        const std::string count = std::to_string(reward.Count);
        if (reward.RewardType == static_cast<std::uint32_t>(RewardType::sw)) {
            cell.need<engine::ui::Text>("//Label_prestige")->setString(count);
        } else if (reward.RewardType == static_cast<std::uint32_t>(RewardType::bind)) {
            cell.need<engine::ui::Text>("//Label_money")->setString(count);
        } else if (reward.RewardType == static_cast<std::uint32_t>(RewardType::exp)) {
            // At the highest player level a fixed text takes the place of the experience amount.
            cell.need<engine::ui::Text>("//Label_exp")
                ->setString(GlobalFun::isMaxPlayerLevel() ? gamedata::getConsStr(kTextMaxLevel) : count);
        }
    }
    // Without a card the row keeps the card widgets as the model has them. With several, only the
    // first is drawn.
    if (reply.Cardreward.empty()) {
        return;
    }
    const pkt::Arena_CardReward& card = reply.Cardreward.front();
    const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(card.rewardtype, card.rewardid);
    const std::size_t colour = colourIndex(info.color);
    cell.need<engine::ui::ImageView>("//Image_bg")->loadTexture(std::string(GlobaVar::icon_equip_bg[colour]));
    auto* icon = cell.need<engine::ui::ImageView>("//Image_item");
    icon->loadTexture(info.icon);
    GlobalFun::showFragment(icon, card.rewardid, card.rewardtype);
    cell.need<engine::ui::ImageView>("//Image_color")->loadTexture(GlobalFun::getQuilityBorder(info.color));
    auto* name = cell.need<engine::ui::Text>("//Label_name");
    name->setString(info.name);
    const auto& c = GlobaVar::COLOR_ARRAY[colour];
    name->setTextColor({c.r, c.g, c.b, 255});
    cell.need<engine::ui::Text>("//Label_size")->setString(std::to_string(card.count));
}
