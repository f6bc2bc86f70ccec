/*
 * Runs the private shop window, which serves two shops that differ in currency, texts and
 * pictures; kind_ is settled in init() and steers all of it. The goods and counters are read from
 * the record held by ShopMgr each time they are needed, never copied into the window for good.
 * Buying and refreshing only send a request, and the cells change when the matching event arrives.
 * Beside that, a countdown to the next free refresh is set from server time and ticked locally
 * while the free stock is below its cap.
 */
#include "app/ui/shenjiang_shop/ShenJiangShopUI.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/network/NetInit.h"
#include "app/public/HeroStorePacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/baseInfo/BaseInfoData.h"
#include "app/ui/common/shop/ShopUnbindPurchaseUI.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/knight/Knight.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"
#include "app/ui/shenjiang_shop/ShenjiangShopEvents.h"
#include "app/ui/shenjiang_shop/ShopMgr.h"

#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/CommonServices.h"
#include "app/ui/shenjiang_shop/ShenjiangShopWindowIds.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"

#include <algorithm>

HG_REGISTER_WINDOW(ShenJiangShopUI);

namespace {

// One count serves both the number on screen and the refresh decision, so the two agree.
std::int64_t tokensHeld() {
    return InventoryData::get().GetItemCount(ItemShowType::nomalcom, ITEM_ID_SXL);
}

}  // namespace

// Free refreshes fall on even hours. At 13:20:30 the next full hour is 2370 s away and is 14:00,
// so that is the answer; at 14:20:30 another 3600 is added, giving 5970 s until 16:00. Exactly on
// an even hour the result is the full 7200, not 0.
std::int64_t ShenJiangShopUI::secondsToFreeRefresh(int hour, int minute, int second) {
    const std::int64_t toHour = (60 - minute) * 60 - second;
    return hour % 2 == 0 ? toHour + 3600 : toHour;
}

// The order decides: free stock is used first, even when no paid refreshes remain. After that the
// paid limit rules, and only then the means to pay, where one token or enough essence will do.
// With no free stock, 3 paid refreshes left, no tokens and 20 essence against a price of 50, the
// answer is BuyTokens.
ShenJiangShopUI::Refresh ShenJiangShopUI::refreshAction(std::int64_t freetimes, std::int64_t refreshtimes,
                                                        std::int64_t tokens, double essence,
                                                        std::int64_t refreshmoney) {
    if (freetimes > 0) {
        return Refresh::Free;
    }
    if (refreshtimes <= 0) {
        return Refresh::NoneLeft;
    }
    if (tokens > 0 || essence >= static_cast<double>(refreshmoney)) {
        return Refresh::Paid;
    }
    return Refresh::BuyTokens;
}

void ShenJiangShopUI::init(const UIArgs& args) {
    // Anything other than JueXing becomes Normal, so the rest of the window has just two kinds to
    // handle.
    kind_ =
        readArgs<int>(args) == PrivateShopType::JueXing ? PrivateShopType::JueXing : PrivateShopType::Normal;
}

// Points into the record that ShopMgr owns, or is null while there is none. Callers ask again on
// each use instead of keeping the pointer, because the record can be replaced between events.
const pkt::SC_OpenShop* ShenJiangShopUI::shop() const {
    const auto& held = ShopMgr::get().shopdata;
    return held ? &*held : nullptr;
}

double ShenJiangShopUI::essence() const {
    return kind_ == PrivateShopType::JueXing ? PlayerData::get().getSH() : PlayerData::get().getJH();
}

// Must name the same currency that essence() reads: buy() checks the price by this type, while the
// display and the refresh decision use the amount.
std::int64_t ShenJiangShopUI::essenceType() const {
    return kind_ == PrivateShopType::JueXing ? MoneyType::sh : MoneyType::jh;
}

void ShenJiangShopUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//ProjectNode_top"),
        .essenceHeld = binder.ref<engine::ui::Text>("//Text_essence"),
        .freeStock = binder.ref<engine::ui::Text>("//Text_free"),
        .countdown = binder.ref<engine::ui::Text>("//Text_countdown"),
        .stockFull = binder.ref<engine::Node>("//Text_full"),
        .tokens = binder.ref<engine::ui::Text>("//Text_tokens"),
        .paidLeft = binder.ref<engine::ui::Text>("//Text_refreshleft"),
    };
    // Reserved up front so that the cells stay where they are while the loop fills them.
    cells_.reserve(kCells);
    for (std::size_t index = 0; index < kCells; ++index) {
        const std::string panel = "//Panel_goods" + std::to_string(index + 1);
        engine::Node& node = binder.ref<engine::Node>(panel);
        WidgetBinder parts = binderFor(node, binder.layout() + " goods " + std::to_string(index + 1));
        Cell& cell = cells_.emplace_back(Cell{
            .panel = node,
            .icon = parts.ref<engine::ui::ImageView>("//Image_icon"),
            .frame = parts.ref<engine::ui::ImageView>("//Image_frame"),
            .name = parts.ref<engine::ui::Text>("//Text_name"),
            .bundle = parts.ref<engine::ui::Text>("//Text_num"),
            .priceIcon = parts.ref<engine::ui::ImageView>("//Image_money"),
            .price = parts.ref<engine::ui::Text>("//Text_price"),
            .got = parts.ref<engine::Node>("//Image_got"),
            .buyStamp = parts.ref<engine::Node>("//Image_buy"),
            .buy = parts.ref<engine::ui::Button>("//Button_buy"),
            .mark = parts.ref<engine::Node>("//Image_mark"),
            .suggest = parts.ref<engine::Node>("//Image_suggest"),
            .discount = parts.ref<engine::Node>("//Image_discount"),
            .lineup = parts.ref<engine::Node>("//Image_lineup"),
        });
        // The handlers capture the cell's index and not its goods, so after a shop refresh they
        // act on the new goods without being bound again.
        binder.onClick(panel + "//Button_buy", [this, index] { buy(index); });
        // Pictures do not take touches by default, and this one opens the item's details.
        cell.icon->setTouchEnabled(true);
        GlobalFun::minMoveClick(cell.icon, [this, index](engine::ui::Widget*) {
            const pkt::SC_OpenShop* held = shop();
            // Checked at the time of the tap, since the record may be missing or hold fewer goods
            // than there are cells.
            if (held != nullptr && index < held->item.size()) {
                const auto [id, showType] = GlobalFun::rewardType2ItemShowType(held->item[index].defineid,
                                                                               held->item[index].itemtype);
                GlobalFun::showInfo(id, showType);
            }
        });
    }
    // Titles, pictures and the marks button are set once here, which is why init() has to run
    // before build().
    const bool awakening = kind_ == PrivateShopType::JueXing;
    binder.need<engine::Node>("//Button_marks")->setVisible(awakening);
    binder.onClick("//Button_marks", [this] { showUI(eUI::UI_TianQiShopComMark); });
    binder.need<engine::ui::Text>("//Text_desc")
        ->setString(GlobalFun::getConsStr(awakening ? 110719 : 110718));
    binder.need<engine::ui::ImageView>("//Image_essence")
        ->loadTexture(awakening ? "common/shenhun.png" : "common/icon_jianghun.png");
    binder.need<engine::ui::Text>("//Text_essencename")
        ->setString(GlobalFun::getConsStr(110721, awakening ? "天启之魂" : "将魂"));
    binder.need<engine::ui::ImageView>("//Image_title")
        ->loadTexture(awakening ? "mainpage/tianqishangdian.png" : "mainpage/zi_hundaoshangdian.png");
    binder.onClick("//Button_refresh", [this] { refresh(); });
    binder.onClick("//Button_tokens", [] { GlobalFun::storePurse(ITEM_ID_SXL); });
    // Each shop sends the player to the place where its own currency is dealt with. The window is
    // opened first, so that it is there to receive the page event.
    binder.onClick("//Button_essence", [this] {
        if (kind_ == PrivateShopType::JueXing) {
            showUI(eUI::UI_INVENTORY);
            EventManager::sendEvent(evt::INVENTORYUI_UPDATE_PAGE{2});
        } else {
            showUI(eUI::UI_RecoverMain);
            EventManager::sendEvent(evt::HUISHOU_UPDATE_MAINPAGE{1});
        }
    });
    binder.onClick("//Button_back", [this] { close(); });

    registEvent([this](const evt::REFRESH_ONE& bought) { onBought(bought.pos); });
    // A whole new set of goods. freeRefresh_ tells drawFreeStock() that this answers a free
    // refresh, and is then cleared so that the next paid one does not pop as well.
    registEvent(EVT::SHOP_REFRESH_ITEM, EventHandler([this](const EventArgs&) {
                    for (std::size_t index = 0; index < kCells; ++index) {
                        drawCell(index);
                    }
                    drawCounts();
                    drawFreeStock(freeRefresh_);
                    freeRefresh_ = false;
                }),
                this);
    registEvent(EVT::SHOP_FREETIME_REFRESH, EventHandler([this](const EventArgs&) { drawFreeStock(false); }),
                this);
    // Of all the purchases in the store, only that of the refresh token changes a number shown
    // here.
    registEvent([this](const evt::REFRESH_STOREONE& bought) {
        const StoreItem* item = ShopMgr::get().storedata.itemById(bought.id);
        if (item != nullptr && item->defineid == ITEM_ID_SXL) {
            drawCounts();
        }
    });
    // Frame times add up in gathered_ until a second is full, then the clock goes down by one. At
    // the cap nothing is counted, and at zero the clock rests until a shop event restarts it.
    widgets_->freeStock->scheduleUpdate([this](double dt) {
        const pkt::SC_OpenShop* held = shop();
        if (held == nullptr || held->freetimes >= kFreeCap) {
            return;
        }
        gathered_ += dt;
        if (gathered_ < 1) {
            return;
        }
        gathered_ = 0;
        if (secondsLeft_ > 0) {
            secondsLeft_ -= 1;
            const GlobalFun::Section left = GlobalFun::formatSection(secondsLeft_);
            widgets_->countdown->setString(
                GlobalFun::getConsStr(110723, left.hours, left.minutes, left.seconds));
        }
    });
    const pkt::SC_OpenShop* held = shop();
    // The red point is set from the free stock on opening: on only when the stock has reached its
    // cap, otherwise off.
    ShopMgr::setPrivateShopRedPoint(static_cast<std::uint8_t>(kind_),
                                    held != nullptr && held->freetimes >= kFreeCap);
}

void ShenJiangShopUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, 4);
    drawAll();
    // The slide-in plays only the first time. It takes each panel's present position as its home,
    // so running it again in mid-slide would fix a displaced position.
    if (!entered_) {
        entered_ = true;
        for (std::size_t index = 0; index < kCells; ++index) {
            engine::Node* panel = cells_[index].panel;
            const engine::Vec2 home = panel->getPosition();
            // Even indexes come from the left and odd ones from the right. Each starts 0.05 s
            // after the one before: index 0 at 0.05 s, index 3 at 0.2 s.
            panel->setPosition({home.x + (index % 2 == 0 ? -400.0f : 400.0f), home.y});
            panel->runAction(
                engine::Sequence::create(engine::DelayTime::create(0.05 * static_cast<double>(index + 1)),
                                         engine::MoveTo::create(0.2, home)));
        }
    }
}

void ShenJiangShopUI::drawAll() {
    for (std::size_t index = 0; index < kCells; ++index) {
        drawCell(index);
    }
    drawCounts();
    drawFreeStock(false);
}

// Draws one cell from the held record. A cell beyond the end of the goods, or any cell while there
// is no record, is hidden and keeps its old content unseen.
void ShenJiangShopUI::drawCell(std::size_t index) {
    const Cell& cell = cells_[index];
    const pkt::SC_OpenShop* held = shop();
    cell.panel->setVisible(held != nullptr && index < held->item.size());
    if (held == nullptr || index >= held->item.size()) {
        return;
    }
    const pkt::ShopItem& goods = held->item[index];
    const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(goods.itemtype, goods.defineid);
    cell.icon->loadTexture(info.icon);
    GlobalFun::showFragment(cell.icon, goods.defineid, goods.itemtype);
    GlobalFun::setFrameImg(cell.frame, info.color, std::nullopt);
    cell.name->setString(info.name);
    cell.name->setColor(baseinfo::qualityColour(info.color));
    cell.bundle->setString(GlobalFun::getConsStr(110229, goods.num));
    cell.price->setString(std::to_string(goods.money));
    // Goods priced in UnBind carry that currency's icon in both shops; all others carry the
    // essence icon of the shop's kind.
    cell.priceIcon->loadTexture(
        goods.moneytype == PrivateShopCostType::UnBind
            ? GlobalFun::getMoneyTypeMiniIcon(RewardType::unbind, 0)
            : (kind_ == PrivateShopType::JueXing ? "common/shenhun.png" : "common/icon_jianghun.png"));
    // A running buycd marks goods as already bought: the got picture replaces the buy stamp, and
    // the button is both disabled and greyed.
    const bool bought = goods.buycd > 0;
    cell.got->setVisible(bought);
    cell.buyStamp->setVisible(!bought);
    cell.buy->setEnabled(!bought);
    cell.buy->setBright(!bought);
    // Marks exist only in the JueXing shop and take precedence: a marked item shows its mark and
    // none of the other badges. Without a mark, tuijiantype picks suggest (1) or discount (2), and
    // the lineup badge may appear along with either.
    const bool marked =
        kind_ == PrivateShopType::JueXing && CommonServices::shop().isItemMarked(goods.defineid);
    cell.mark->setVisible(marked);
    cell.suggest->setVisible(!marked && goods.tuijiantype == 1);
    cell.discount->setVisible(!marked && goods.tuijiantype == 2);
    cell.lineup->setVisible(!marked && isFormationJxEquip(goods.defineid));
}

void ShenJiangShopUI::drawCounts() {
    widgets_->essenceHeld->setString(std::to_string(static_cast<std::int64_t>(essence())));
    widgets_->tokens->setString(std::to_string(tokensHeld()));
    const pkt::SC_OpenShop* held = shop();
    widgets_->paidLeft->setString(GlobalFun::getConsStr(110720, held != nullptr ? held->refreshtimes : 0));
}

// With free stock, or straight after a free refresh, the number swells and shrinks for 0.4 s and
// the countdown restarts at the end of that; otherwise it restarts at once. pop is needed because
// using the last free refresh leaves the stock at 0, which alone would not animate.
void ShenJiangShopUI::drawFreeStock(bool pop) {
    const pkt::SC_OpenShop* held = shop();
    const std::int64_t stock = held != nullptr ? held->freetimes : 0;
    widgets_->freeStock->setString(GlobalFun::getConsStr(110288, stock, kFreeCap));
    if (stock > 0 || pop) {
        // The window may close during the animation, so its end must not rely on the window still
        // existing.
        std::weak_ptr<GameUI> weak = weak_from_this();
        widgets_->freeStock->runAction(engine::Sequence::create(
            engine::ScaleTo::create(0.2, 1.7f), engine::ScaleTo::create(0.2, 1.0f),
            engine::CallFunc::create([weak] {
                if (const auto self = std::dynamic_pointer_cast<ShenJiangShopUI>(weak.lock())) {
                    self->restartCountdown();
                }
            })));
        return;
    }
    restartCountdown();
}

// At the cap the full label replaces the clock. With no record the stock counts as not full and
// the clock is shown.
void ShenJiangShopUI::restartCountdown() {
    const pkt::SC_OpenShop* held = shop();
    const bool full = held != nullptr && held->freetimes >= kFreeCap;
    widgets_->stockFull->setVisible(full);
    widgets_->countdown->setVisible(!full);
    if (full) {
        return;
    }
    // The time comes from the server, so the countdown does not depend on how the device's clock
    // is set.
    const GlobalFun::TimeData now = GlobalFun::getTimeData(GlobalFun::getServerTime());
    secondsLeft_ = secondsToFreeRefresh(now.Hour, now.Minute, now.Second);
    // Dropping the part-second gathered so far gives the first tick a whole second.
    gathered_ = 0;
    const GlobalFun::Section left = GlobalFun::formatSection(secondsLeft_);
    widgets_->countdown->setString(GlobalFun::getConsStr(110723, left.hours, left.minutes, left.seconds));
}

void ShenJiangShopUI::buy(std::size_t index) {
    const pkt::SC_OpenShop* held = shop();
    if (held == nullptr || index >= held->item.size()) {
        return;
    }
    // Copied, so the values used for the checks and the purchase window do not depend on the
    // shared record staying in place.
    const pkt::ShopItem goods = held->item[index];
    // Room in the bag is checked before the price, so with a full bag neither currency is looked
    // at and no window opens.
    if (GlobalFun::bagIsFullByRewardType(goods.defineid, goods.itemtype, goods.num)) {
        return;
    }
    if (goods.moneytype == PrivateShopCostType::UnBind) {
        if (!PlayerData::get().isGoodsEnough(RewardType::unbind, goods.money)) {
            return;
        }
        // UnBind goods pass through a purchase window first. The cell is remembered here, and
        // purchaseRemembered() sends the request for it later; essence goods are requested at
        // once.
        couponCell_ = index;
        const UnbindPurchaseRecord record = ShopUnbindPurchaseUI::makeData(
            goods.itemtype, goods.defineid,
            std::vector<PurchaseCost>{PurchaseCost{RewardType::unbind, 0, static_cast<double>(goods.money)}},
            std::nullopt, std::nullopt, goods.num);
        // One host is shared by all openings and holds no window itself; the window to call back
        // travels along as a weak pointer in the extras.
        static const PurchaseHost::Ptr host = std::make_shared<RememberedPurchaseHost<ShenJiangShopUI>>();
        showUI(eUI::UI_ShopUnbindPurchase,
               ShopUnbindPurchaseUI::Args{.host = host,
                                          .record = record,
                                          .extras = PurchaseExtras(std::weak_ptr<GameUI>(weak_from_this()))});
        return;
    }
    if (!PlayerData::get().isGoodsEnough(essenceType(), goods.money)) {
        return;
    }
    // The cell number is the goods' position in the purchase request.
    sendShopBuyGoods(kind_, index + 1);
}

void ShenJiangShopUI::purchaseRemembered() {
    const pkt::SC_OpenShop* held = shop();
    // Checked again because the shop's record may have changed or gone while the purchase window
    // was open.
    if (!couponCell_ || held == nullptr || *couponCell_ >= held->item.size()) {
        return;
    }
    const std::size_t index = *couponCell_;
    // Forgotten before sending, so one remembered cell leads to one request. The index was copied
    // first: cell 2 asks for position 3.
    couponCell_.reset();
    sendShopBuyGoods(kind_, index + 1);
}

void ShenJiangShopUI::refresh() {
    const pkt::SC_OpenShop* held = shop();
    if (held == nullptr) {
        return;
    }
    switch (refreshAction(held->freetimes, held->refreshtimes, tokensHeld(), essence(), held->refreshmoney)) {
        case Refresh::Free:
            // Noted before the request goes out, so it is in place when the answer redraws the
            // goods. The paid case leaves it unset and gets no extra pop.
            freeRefresh_ = true;
            SendCS_ShopRefresh(kind_);
            return;
        case Refresh::Paid:
            SendCS_ShopRefresh(kind_);
            return;
        case Refresh::BuyTokens:
            GlobalFun::storePurse(ITEM_ID_SXL);
            return;
        case Refresh::NoneLeft:
            GlobalFun::showTips(kNoRefreshText);
            return;
    }
}

// Positions count from 1 and must lie within both the goods and the cells, so position 1 redraws
// cell 0 and position 0 is ignored. The cell is drawn from the held record, which therefore has to
// carry the purchase before this event is sent.
void ShenJiangShopUI::onBought(std::int64_t pos) {
    const pkt::SC_OpenShop* held = shop();
    if (held == nullptr || pos < 1 || static_cast<std::size_t>(pos) > std::min(held->item.size(), kCells)) {
        return;
    }
    const auto index = static_cast<std::size_t>(pos - 1);
    drawCell(index);
    drawCounts();
    const pkt::ShopItem& goods = held->item[index];
    showUI(eUI::UI_CommonAwardTips,
           CommonAwardTips::Args{.rewards = {CommonAwardTips::make(
                                     goods.itemtype, static_cast<int>(goods.defineid), goods.num)}});
}
