/*
 * Shows the stock held in ShenHeDataPool as goods panels and turns clicks into buy and refresh
 * requests. One slot number, counted from 0, ties it together: it indexes the pool's showgoods,
 * the widgets in slots_ and, through shenHeShopRowAt, the config row. Sending a request redraws
 * nothing; the window repaints from the pool when its registered events arrive. A purchase goes
 * straight out, or for coupon prices through a dialog that ends in purchaseRemembered. Both ways
 * store the row id in the pool before sending, because the success event needs it to show the
 * award.
 */
#include "app/ui/shenHe/ShenHeShopUI.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/ShopUnbindPurchaseUI.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shenHe/ShenHeDataPool.h"
#include "app/ui/shenHe/ShenHeEvents.h"
#include "app/ui/shenHe/ShenHeMsg.h"
#include "app/ui/shenHe/ShenHeTables.h"
#include "app/ui/shenHe/ShenHeWindowParts.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"

HG_REGISTER_WINDOW(ShenHeShopUI);

namespace {

// Null means that no stock is stored, that the slot lies past the end of showgoods, or that the
// config lacks the row; only the last is logged. A non-null result therefore also proves that
// showgoods[slot] can be indexed, which buy and drawSlot use.
const gamedata::ShenHeShopRow* shenHeShopRowAt(std::size_t slot) {
    const auto& stock = ShenHeDataPool::get().getShenHeShopBaseData();
    if (!stock || slot >= stock->showgoods.size()) {
        return nullptr;
    }
    const auto* row = gamedata::loader().row<gamedata::ShenHeShopRow>(stock->showgoods[slot].defineid);
    if (row == nullptr) {
        engine::log::error("ShenHeShopUI: the stock names shop row {} that shenheshop lacks",
                           stock->showgoods[slot].defineid);
    }
    return row;
}

// The currencies the balance checks know; a row priced in another is refused with a log, not sent.
bool shenHeShopPriceable(std::int64_t moneytype) {
    return moneytype == RewardType::unbind || moneytype == RewardType::bind || moneytype == RewardType::jh ||
           moneytype == RewardType::sh || moneytype == RewardType::soulcrystal ||
           moneytype == RewardType::xuefen || moneytype == RewardType::liquan;
}

}  // namespace

// The text row supplies the wording and formatSection the parts: 3725 seconds fill it with 1, 2
// and 5. Zero still prints a time.
std::string ShenHeShopUI::countdownText(std::int64_t seconds) {
    if (seconds < 0) {
        return "";
    }
    const GlobalFun::Section section = GlobalFun::formatSection(seconds);
    return gamedata::getConsStr(kTextCountdown, {section.hours, section.minutes, section.seconds});
}

void ShenHeShopUI::init(const UIArgs& args) {
    GameUI::init(args);
    // A new stock can put other goods in any slot, so the whole window is redrawn.
    registEvent(EVT::SHENHE_SHOP_UPDATE_DATA, EventHandler([this](const EventArgs&) { drawAll(); }), this);
    registEvent(
        EventHandler([this](const evt::SHENHE_SHOP_BUY_SUC& bought) {
            // The event counts positions from 1, so position 3 is slot 2. The max keeps a position
            // of 0 or less from wrapping to a huge unsigned slot; one that is too large is ignored
            // by drawSlot.
            const std::size_t slot = static_cast<std::size_t>(std::max(bought.position, 1) - 1);
            drawSlot(slot);
            ShenHeDataPool& pool = ShenHeDataPool::get();
            // Only the position is taken from the event. The rewards come from the config row of
            // the id stored before the request was sent, and without a stored id no award is
            // shown.
            if (const auto id = pool.getCurBuyItemDefineid()) {
                if (const auto* row = gamedata::loader().row<gamedata::ShenHeShopRow>(*id)) {
                    CommonAwardTips::Args award;
                    for (const gamedata::ShenHeShopItem& item : row->Item) {
                        award.rewards.push_back(CommonAwardTips::make(
                            static_cast<int>(item.RewardType), static_cast<int>(item.DefineID), item.Count));
                    }
                    showUI(eUI::UI_CommonAwardTips, award);
                }
            }
            // Forgetting the id keeps a later success event from showing this award again.
            pool.setCurBuyItemDefineid(std::nullopt);
            drawCounters();
        }),
        this);
    // These two events repaint the counters only; the goods and their sold marks stay as last
    // drawn.
    registEvent(EVT::UPDATE_PRO, EventHandler([this](const EventArgs&) { drawCounters(); }), this);
    registEvent(EVT::SHENHE_UPDATE_DATA, EventHandler([this](const EventArgs&) { drawCounters(); }), this);
}

// Fills w_ and slots_, which the draw methods use unchecked, so it must have run before any of
// them.
void ShenHeShopUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    w_ = Widgets{
        .top = binder.ref<engine::Node>("//ProjectNode_top"),
        .hunjing = binder.ref<engine::ui::Text>("//Label_hunjing"),
        .refreshes = binder.ref<engine::ui::Text>("//Label_refresh"),
        .countdown = binder.ref<engine::ui::Text>("//Label_time"),
    };
    binder.need<engine::ui::ImageView>("//Image_hunjing")
        ->loadTexture(GlobalFun::getMoneyTypeMiniIcon(RewardType::soulcrystal, 0));
    for (std::size_t i = 0; i < kSlots; ++i) {
        auto& panel = binder.ref<engine::Node>("//Panel_goods" + std::to_string(i + 1));
        // The goods panels repeat the same child names, so each gets its own binder that searches
        // below that panel.
        WidgetBinder cell = binderFor(panel, std::string(kLayout) + " goods");
        slots_.push_back(Slot{
            .panel = panel,
            .onSale = cell.ref<engine::Node>("//Image_onSale"),
            .bought = cell.ref<engine::Node>("//Image_bought"),
            .buy = cell.onClickRef("//Button_buy", [this, i] { buy(i); }),
            .urgent = cell.ref<engine::Node>("//Image_urgent"),
            .need = cell.ref<engine::Node>("//Image_need"),
        });
        // The row is looked up at the click, not when the window is built, so the info shown
        // follows the current stock. The slot is captured by value because the loop variable is
        // gone by then.
        GlobalFun::minMoveClick(cell.need<engine::ui::Widget>("//Image_icon"), [i](engine::ui::Widget*) {
            if (const auto* row = shenHeShopRowAt(i); row != nullptr && !row->Item.empty()) {
                const auto shown =
                    GlobalFun::rewardType2ItemShowType(row->Item[0].DefineID, row->Item[0].RewardType);
                GlobalFun::showInfo(shown.first, shown.second);
            }
        });
    }
    binder.onClick("//Button_hunjing", [this] { showUI(eUI::UI_SHENHE_BAGUI); });
    binder.onClick("//Button_back", [this] { close(); });
    binder.onClick("//Button_refresh", [this] { refresh(); });
}

void ShenHeShopUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(w_->top, this, 4, false);
    drawAll();
}

void ShenHeShopUI::drawAll() {
    const bool stocked = ShenHeDataPool::get().getShenHeShopBaseData().has_value();
    for (std::size_t i = 0; i < kSlots; ++i) {
        // A slot without a usable row is hidden whole, so a short stock leaves its last panels
        // out.
        slots_[i].panel->setVisible(stocked && shenHeShopRowAt(i) != nullptr);
        if (slots_[i].panel->isVisible()) {
            WidgetBinder cell = binderFor(*slots_[i].panel, std::string(kLayout) + " goods");
            // Not null here: the panel is visible only if this same lookup just succeeded.
            const auto* row = shenHeShopRowAt(i);
            if (!row->Item.empty()) {
                const gamedata::ShenHeShopItem& first = row->Item[0];
                shenhe::drawItem(cell, first.RewardType, first.DefineID);
                cell.need<engine::ui::Text>("//Label_count")
                    ->setString(gamedata::getConsStr(shenhe::kTextCount, {first.Count}));
            }
            cell.need<engine::ui::ImageView>("//Image_money")
                ->loadTexture(GlobalFun::getMoneyTypeMiniIcon(row->moneytype, 0));
            cell.need<engine::ui::Text>("//Label_price")->setString(std::to_string(row->moneynumber));
            drawSlot(i);
        }
    }
    drawCounters();
}

// Redraws what a purchase changes, the sold state and the need marks; icon, price and count are
// left to drawAll.
void ShenHeShopUI::drawSlot(std::size_t slot) {
    const auto& stock = ShenHeDataPool::get().getShenHeShopBaseData();
    const auto* row = shenHeShopRowAt(slot);
    if (!stock || row == nullptr || slot >= kSlots) {
        return;
    }
    const bool bought = stock->showgoods[slot].flag > 0;
    slots_[slot].onSale->setVisible(!bought);
    slots_[slot].bought->setVisible(bought);
    slots_[slot].buy->setEnabled(!bought);
    slots_[slot].buy->setBright(!bought);
    // The marks exclude each other: 0 shows neither, 1 or 2 the needed mark, 3 and up the urgent
    // one. A row without items counts as 0.
    const std::int64_t need =
        row->Item.empty() ? 0 : ShenHeDataPool::get().getShenHeItemIsUrgentNeed(row->Item[0].DefineID);
    slots_[slot].urgent->setVisible(need >= 3);
    slots_[slot].need->setVisible(need >= 1 && need <= 2);
}

void ShenHeShopUI::drawCounters() {
    const ShenHeDataPool& pool = ShenHeDataPool::get();
    w_->hunjing->setString(std::to_string(static_cast<std::int64_t>(pool.getHunJing())));
    // A negative count is shown as 0, matching refresh, which treats 0 and below as used up.
    w_->refreshes->setString(std::to_string(std::max<std::int64_t>(pool.getFreeRefreshTime(), 0)));
    w_->countdown->setString(pool.getShenHeShopBaseData() ? countdownText(pool.getFreshTime()) : "");
}

// The checks run from the slot itself to the bag and then the balance, and a failed one ends the
// purchase before anything is stored or sent.
void ShenHeShopUI::buy(std::size_t slot) {
    const auto* row = shenHeShopRowAt(slot);
    const auto& stock = ShenHeDataPool::get().getShenHeShopBaseData();
    // The row is tested first, since it vouches for the index into showgoods.
    if (row == nullptr || !stock || stock->showgoods[slot].flag > 0) {
        return;
    }
    if (!row->Item.empty() && GlobalFun::bagIsFullByRewardType(row->Item[0].DefineID, row->Item[0].RewardType,
                                                               row->Item[0].Count)) {
        return;
    }
    if (row->moneytype == PrivateShopCostType::UnBind) {
        if (!PlayerData::get().isGoodsEnough(RewardType::unbind, static_cast<double>(row->moneynumber))) {
            return;
        }
        // The dialog calls back without a slot, so the slot is kept here until purchaseRemembered
        // takes it. Opening the dialog for another slot overwrites it.
        couponSlot_ = slot;
        const gamedata::ShenHeShopItem first = row->Item.empty() ? gamedata::ShenHeShopItem{} : row->Item[0];
        const UnbindPurchaseRecord record =
            ShopUnbindPurchaseUI::makeData(first.RewardType, first.DefineID,
                                           std::vector<PurchaseCost>{PurchaseCost{
                                               RewardType::unbind, 0, static_cast<double>(row->moneynumber)}},
                                           std::nullopt, std::nullopt, first.Count);
        // One host object serves every opening; the window it should act on travels in the extras
        // as a weak pointer, so an open dialog does not keep a closed shop alive.
        static const PurchaseHost::Ptr host = std::make_shared<RememberedPurchaseHost<ShenHeShopUI>>();
        showUI(eUI::UI_ShopUnbindPurchase,
               ShopUnbindPurchaseUI::Args{.host = host,
                                          .record = record,
                                          .extras = PurchaseExtras(std::weak_ptr<GameUI>(weak_from_this()))});
        return;
    }
    if (!shenHeShopPriceable(row->moneytype)) {
        engine::log::error("ShenHeShopUI: shop row {} is priced in reward type {}, which has no balance",
                           row->defineid, row->moneytype);
        return;
    }
    if (!PlayerData::get().isGoodsEnough(row->moneytype, static_cast<double>(row->moneynumber))) {
        return;
    }
    // Must precede the send, as the success handler reads this id.
    ShenHeDataPool::get().setCurBuyItemDefineid(row->defineid);
    sendMasterShopBuy(row->defineid);
}

void ShenHeShopUI::purchaseRemembered() {
    if (!couponSlot_) {
        return;
    }
    const std::size_t slot = *couponSlot_;
    // Cleared before the purchase, so a second confirmation of the same dialog sends nothing.
    couponSlot_.reset();
    // The row is read again because the stock may have changed while the dialog was open; the slot
    // then buys what it holds now.
    if (const auto* row = shenHeShopRowAt(slot)) {
        ShenHeDataPool::get().setCurBuyItemDefineid(row->defineid);
        sendMasterShopBuy(row->defineid);
    }
}

// With no refresh left, a player below the top VIP level is offered the recharge window and one at
// the top only gets a tip. The count is not lowered here; it changes on screen when an event
// redraws the counters.
void ShenHeShopUI::refresh() {
    if (ShenHeDataPool::get().getFreeRefreshTime() <= 0) {
        if (PlayerData::get().getVipLevel() < GlobaVar::kGlobalVar_MaxVipLevel()) {
            showUI(
                eUI::UI_CommonUIMsgBox,
                CommonUIMsBox::Args{.text = "英雄，刷新次数已用完，提升VIP等级可提升刷新次数，是否前往充值？",
                                    .kind = 2,
                                    .confirm = [] { openWindow(eUI::UI_CHARGE); }});
        } else {
            GlobalFun::showErroTips("英雄，今日刷新次数已用完，请明日再来！");
        }
        return;
    }
    sendMasterShopRefresh();
}
