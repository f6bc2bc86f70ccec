/*
 * Draws the pass shop from the shop data held in VelkarisDataPool and turns taps into buy and
 * redraw requests. `build` binds the widgets, makes one slot per goods panel and subscribes to the
 * events, and the goods stay blank until an event finds shop data in the pool. `drawGoods` copies
 * each server entry into its slot, and `buy` reads that copy back by slot number. Neither `buy`
 * nor `refresh` changes the display after sending; the events that follow redraw it.
 */
#include "app/ui/velkaris/VelkarisShopUI.h"

#include "app/global/EVT.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/VelkarPacket.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/velkaris/VelkarisDataPool.h"
#include "app/ui/velkaris/VelkarisEvents.h"
#include "app/ui/velkaris/VelkarisMsg.h"

#include <string>

HG_REGISTER_WINDOW(VelkarisShopUI);

namespace {

constexpr std::int64_t kShopAmountText = 110229;

}  // namespace

void VelkarisShopUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .credits = binder.ref<engine::ui::Text>("//Label_xuefen_num"),
        .refreshes = binder.ref<engine::ui::Text>("//Label_freeCount"),
        .refreshPrice = binder.ref<engine::ui::Text>("//Label_cur_refresh_num"),
    };
    binder.onClick("//Button_back", [this] { close(); });
    binder.onClick("//Button_get_essence", [this] {
        // The shop closes only when the pool reports true; otherwise it stays open.
        if (VelkarisDataPool::get().clickMainUIBtn()) {
            close();
        }
    });
    binder.onClick("//Button_Refresh", [this] { refresh(); });
    // A slot's place in `goods_` is its number for `buy`, so the list must start empty here.
    goods_.clear();
    for (std::size_t i = 0; i < kGoods; ++i) {
        // The layout numbers its panels from 1 and `goods_` from 0: i = 0 binds Panel_item1 and i
        // = 5 binds Panel_item6.
        engine::Node* panel = binder.need<engine::Node>("//Panel_content/Panel_item" + std::to_string(i + 1));
        // A binder of its own per panel lets the same widget paths find a different set of widgets
        // each time.
        WidgetBinder part = binderFor(*panel, std::string(kLayout) + " goods " + std::to_string(i + 1));
        Goods& goods = goods_.emplace_back(Goods{
            .head = part.ref<engine::ui::ImageView>("//ImageView_head"),
            .background = part.ref<engine::ui::ImageView>("//ImageView_diban"),
            .icon = part.ref<engine::ui::ImageView>("//ImageView_icon"),
            .frame = part.ref<engine::ui::ImageView>("//ImageView_frame"),
            .name = part.ref<engine::ui::Text>("//Label_item_name"),
            .amount = part.ref<engine::ui::Text>("//Label_item_amount"),
            .price = part.ref<engine::ui::Text>("//Label_price"),
            .priceIcon = part.ref<engine::ui::ImageView>("//ImageView_price"),
            .buy = part.ref<engine::ui::Button>("//Button_buy"),
            .canBuy = part.ref<engine::Node>("//ImageView_buy"),
            .got = part.ref<engine::Node>("//ImageView_got"),
            .entry = std::nullopt,
        });
        // Blank state of a slot without an entry: neither the bought mark nor the buy mark shows,
        // and `buy` ignores a tap.
        goods.name->setString("");
        goods.price->setString("0");
        goods.amount->setString("0");
        goods.canBuy->setVisible(false);
        goods.got->setVisible(false);
        // Captures the number, not a reference to the slot: `goods_` may move its elements while
        // it grows, and the entry is filled in only later.
        DialogParts::onClick(goods.buy, [this, i] { buy(i); });
    }
    registEvent(EVT::VELKARIS_SHOP_UPDAYE, EventHandler([this](const EventArgs&) { drawAll(); }), this);
    registEvent([this](const evt::VELKARIS_SHOP_BUYSUCC&) { drawGoods(); }, this);
    // Only the header depends on the player's balances, through the credits and the colour of the
    // price, so the goods are left alone.
    registEvent(EVT::UPDATE_PRO, EventHandler([this](const EventArgs&) { drawHeader(); }), this);
}

void VelkarisShopUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, 4, false);
    // Save the mark before the red point call, so that anything read under the shop key is already
    // today's.
    GlobalFun::SaveKey(VelkarisDataPool::shopKey(), VelkarisDataPool::todayMark());
    VelkarisDataPool::get().setVelkarisShopRedPoint();
}

void VelkarisShopUI::drawAll() {
    drawHeader();
    drawGoods();
}

void VelkarisShopUI::drawHeader() {
    const auto& shop = VelkarisDataPool::get().getShopData();
    if (!shop) {
        return;
    }
    const PlayerData& player = PlayerData::get();
    widgets_->credits->setString(std::to_string(static_cast<std::int64_t>(player.getXueFen())));
    widgets_->refreshes->setString(std::to_string(shop->upcount));
    widgets_->refreshPrice->setString(std::to_string(refreshCost));
    // A balance equal to the cost is enough: the price turns red only when the player has less
    // than `refreshCost`.
    const bool short_ = player.getUnbind() < static_cast<double>(refreshCost);
    widgets_->refreshPrice->setTextColor(short_ ? engine::Color4B{255, 0, 0, 255}
                                                : engine::Color4B{255, 255, 255, 255});
    widgets_->refreshPrice->disableEffect();
}

void VelkarisShopUI::drawGoods() {
    const auto& shop = VelkarisDataPool::get().getShopData();
    if (!shop) {
        return;
    }
    // Bounded by both lists: with four entries slots 5 and 6 are not touched, and entries past the
    // sixth are ignored.
    for (std::size_t i = 0; i < goods_.size() && i < shop->velkarshoplist.size(); ++i) {
        const pkt::velkargoodslist& entry = shop->velkarshoplist[i];
        const VlkShopRow* row = VelkarisTables::shop(entry.defineid);
        if (row == nullptr) {
            continue;
        }
        Goods& goods = goods_[i];
        // `buy` works from this copy, so a tap refers to the goods last drawn in the slot.
        goods.entry = entry;
        // The converted id and type serve the picture, frame and info popup; the raw config id is
        // still what `showFragment` and the purchase use.
        const auto [shownId, showType] = GlobalFun::rewardType2ItemShowType(row->item.id, row->item.enctype);
        const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(row->item.enctype, shownId);
        goods.background->loadTexture(DialogParts::qualityBackground(info.color));
        goods.icon->loadTexture(info.icon);
        GlobalFun::showFragment(goods.icon, row->item.id, row->item.enctype);
        GlobalFun::setFrameImg(goods.frame, info.color, showType);
        DialogParts::paintName(goods.name, info.name, info.color);
        goods.amount->setString(gamedata::getConsStr(kShopAmountText, {std::to_string(row->item.num)}));
        // Any positive `isbuy` counts as bought. The two marks are opposites, and the button is
        // both dimmed and closed to touch.
        const bool bought = entry.isbuy > 0;
        goods.got->setVisible(bought);
        goods.canBuy->setVisible(!bought);
        goods.buy->setBright(!bought);
        goods.buy->setTouchEnabled(!bought);
        goods.price->setString(std::to_string(row->price.num));
        goods.priceIcon->loadTexture(GlobalFun::getMoneyTypeMiniIcon(row->price.enctype, 0));
        // Set again on each draw because the slot may now hold other goods; id and type are
        // captured by value since the handler outlives this loop.
        DialogParts::onClick(goods.head, [id = shownId, type = showType] { GlobalFun::showInfo(id, type); });
    }
}

// Every check must pass before the message goes out: a drawn entry, its config row, room in the
// bag for the full amount, then the price.
void VelkarisShopUI::buy(std::size_t slot) {
    const Goods& goods = goods_[slot];
    if (!goods.entry) {
        return;
    }
    const VlkShopRow* row = VelkarisTables::shop(goods.entry->defineid);
    if (row == nullptr) {
        return;
    }
    if (GlobalFun::bagIsFullByRewardType(row->item.id, row->item.enctype, row->item.num)) {
        return;
    }
    if (!PlayerData::get().isGoodsEnough(row->price.enctype, static_cast<double>(row->price.num), true)) {
        return;
    }
    sendCS_VelkarShopBuy(goods.entry->defineid, row->item.id);
}

void VelkarisShopUI::refresh() {
    const auto& shop = VelkarisDataPool::get().getShopData();
    if (!shop) {
        return;
    }
    // `upcount` is the number of redraws left. It is tested before the coupons, so a player with
    // none left gets the tip whatever the balance.
    if (shop->upcount == 0) {
        showUI(eUI::UI_CommonUIShowTips, CommonUIShowTips::Args{.text = kNoRefresh});
        return;
    }
    if (!PlayerData::get().isGoodsEnough(RewardType::unbind, static_cast<double>(refreshCost), true)) {
        return;
    }
    sendCS_VelkarShopUp();
}
