/*
 * Draws one currency shop with its tabs, currency amount and goods, and turns a press on a goods
 * into a purchase dialog and then a buy message. An open request or a data event sets ShopType_
 * and subType_; openShopType dresses the window for them and onClickBtn passes the tab to
 * procesShopDataByType, which sorts the rows and builds the cells. drawCell reads the row, the
 * left count and the player's state afresh, so a buy reply can redraw the cells in place. The
 * dialogs call back into calPrice and purchase, which work on the goods that ActionCallback stored
 * in curSelData_. build has to run before the drawing methods, since it fills w_ and the two cell
 * templates.
 */
#include "app/ui/shopscore/ShopScoreUI.h"

#include "app/global/EVT.h"
#include "app/global/TimerMgr.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/common/shop/ShopPurchaseUI.h"
#include "app/ui/common/shop/ShopUnbindPurchaseUI.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"
#include "app/ui/shopscore/ShopMarket.h"
#include "app/ui/shopscore/ShopScoreTables.h"
#include "app/ui/shopscore/ShopscoreEvents.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

HG_REGISTER_WINDOW(ShopScoreUI);
// The guide finds the window's buttons by these strings. The locators behind them return null for
// an index they cannot serve, so an answer of no button has to be expected.
HG_REGISTER_GUIDE_TARGET(ShopScoreUI, eUI::UI_SHOPSCORE, "getBuyBtn",
                         [](ShopScoreUI& shop, const GuideTargetArgs& args) {
                             return shop.getBuyBtn(static_cast<int>(args.integer(0, 1)));
                         });
HG_REGISTER_GUIDE_TARGET(ShopScoreUI, eUI::UI_SHOPSCORE, "getCanBuyBtn",
                         [](ShopScoreUI& shop, const GuideTargetArgs& args) {
                             return shop.getCanBuyBtn(static_cast<int>(args.integer(0, 1)));
                         });
HG_REGISTER_GUIDE_TARGET(ShopScoreUI, eUI::UI_SHOPSCORE, "getTopBtn",
                         [](ShopScoreUI& shop, const GuideTargetArgs& args) {
                             return shop.getTopBtn(static_cast<int>(args.integer(1, 1)));
                         });

namespace {

constexpr std::int64_t kSoulWeaponItem = 40683;
// Bag counts of these two items fill the extra panel: KFSD shows both, SJZD shows the equipment
// one alone.
constexpr std::int64_t kHeroEssence = 40049;
constexpr std::int64_t kEquipEssence = 40048;

// How the window is dressed for one shop. openShopType, updatePro and listOfTab read it through
// lookOf, so a shop's tab count, amount format and list are changed here and not in those methods.
struct ShopLook {
    ShopType shop;
    // Number of tab buttons shown, counted from the left; the layout has four, so a larger number
    // shows no more. With 2, the buttons at indexes 0 and 1 are visible.
    int tabs;
    // The money type of the currency line; 0 for none (the tavern) or an item (the soul-weapon shop).
    std::int64_t money;
    // When true, updatePro writes the amount through GlobalFun::GetWan instead of as a plain whole
    // number.
    bool inWan;
    // When true, the goods go into the second list on whichever tab is open. The guild's timed tab
    // uses that list without this flag.
    bool secondList;
};

// A shop with more than one tab also needs its captions in tabCaption: a shop that falls back to
// the common caption set has a text for the first tab and blank titles after it.
constexpr ShopLook kLooks[] = {
    {ShopType::Arena, 2, MoneyType::sw, false, false},
    {ShopType::SZRQ, 1, MoneyType::zg, false, false},
    {ShopType::SJZD, 4, MoneyType::wm, false, true},
    {ShopType::JTSD, 4, MoneyType::jtgx, false, false},
    {ShopType::JFSD, 1, MoneyType::jf, false, false},
    {ShopType::KFSD, 1, MoneyType::xz, false, true},
    {ShopType::TEAMPVPSD, 2, MoneyType::teampvpjf, false, false},
    {ShopType::HSDB, 1, MoneyType::hsdblj, false, false},
    {ShopType::VoidBattleField, 1, MoneyType::anqiygb, true, false},
    {ShopType::SMJG, 1, 0, false, true},
    {ShopType::SMKD, 1, MoneyType::jinli, true, false},
    {ShopType::PDDSD, 1, MoneyType::pddjf, false, false},
    {ShopType::Promotion, 1, MoneyType::tfb, false, false},
    {ShopType::Liuli, 1, MoneyType::liulibi, true, false},
    {ShopType::RongYu, 1, MoneyType::rongyubi, true, false},
    {ShopType::HORSE, 1, MoneyType::horsebind, false, false},
    {ShopType::DOUHUN, 3, MoneyType::douhunshi, false, false},
    {ShopType::WUBAO, 1, MoneyType::wubaojf, false, false},
    {ShopType::JingJi, 1, MoneyType::jingji, false, false},
    {ShopType::SOULWP, 1, 0, true, false},
    {ShopType::LiQuanShop, 1, MoneyType::unbind, false, false},
};

// Null for a shop without an entry. The callers then fall back to one tab, a plain number and the
// main list, and the currency icon and curMoneyType_ keep what they had.
const ShopLook* lookOf(ShopType shop) {
    for (const ShopLook& look : kLooks) {
        if (look.shop == shop) {
            return &look;
        }
    }
    return nullptr;
}

// Each tab says what it lists; most shops have one goods tab.
std::string_view tabCaption(ShopType shop, std::size_t index) {
    // Elements without a text are empty views, so index 1 of this array gives an empty title
    // rather than an error.
    static constexpr std::array<std::string_view, 4> kGoods{"商品"};
    static constexpr std::array<std::string_view, 4> kArena{"商品", "奖励"};
    static constexpr std::array<std::string_view, 4> kTower{"商品", "紫装", "橙装", "奖励"};
    static constexpr std::array<std::string_view, 4> kGuild{"道具", "时装", "限时", "奖励"};
    static constexpr std::array<std::string_view, 4> kTeamBattle{"商品", "紫装"};
    static constexpr std::array<std::string_view, 4> kFightSoul{"紫色", "橙色", "红色"};
    static constexpr std::array<std::string_view, 4> kHegemony{"道具"};
    const std::array<std::string_view, 4>& captions = shop == ShopType::Arena       ? kArena
                                                      : shop == ShopType::SJZD      ? kTower
                                                      : shop == ShopType::JTSD      ? kGuild
                                                      : shop == ShopType::TEAMPVPSD ? kTeamBattle
                                                      : shop == ShopType::DOUHUN    ? kFightSoul
                                                      : shop == ShopType::KFSD      ? kHegemony
                                                                                    : kGoods;
    // Captions are counted from 0 while tabs are counted from 1: the guild's timed tab is tab 3
    // and takes the caption at index 2.
    return index < captions.size() ? captions[index] : std::string_view();
}

// The shops whose award state can light the tips mark. For the others updateRedPoint stops here
// and does not ask CanGetAward.
bool hasAwardMark(ShopType shop) {
    return shop == ShopType::Arena || shop == ShopType::SJZD || shop == ShopType::JTSD ||
           shop == ShopType::TEAMPVPSD;
}

std::int64_t itemCount(std::int64_t id) {
    return InventoryData::get().GetItemCount(ItemShowType::nomalcom, id);
}

// Fills the text textId with the values in their order, and gives an empty string when there is no
// line. A line with textId 0 holds finished text and must not come here; drawCell prints that kind
// itself.
std::string lineText(const std::optional<ShopScore::LineText>& line) {
    if (!line) {
        return std::string();
    }
    std::vector<gamedata::TextArg> values;
    for (const std::string& value : line->values) {
        values.emplace_back(value);
    }
    return GlobalFun::getConsStrWith(line->textId, values);
}

}  // namespace

// Sets a usable state before the first show. A value that names no shop becomes the Arena, and the
// tab and money type set here are starting values that openShopType replaces where the shop has
// its own.
void ShopScoreUI::init(const UIArgs& args) {
    GameUI::init(args);
    const Args request = readArgs<Args>(args);
    const std::optional<ShopType> type = shopTypeFromValue(static_cast<std::uint8_t>(request.shopType));
    ShopType_ = type.value_or(ShopType::Arena);
    subType_ = 1;
    curMoneyType_ = MoneyType::zg;
}

void ShopScoreUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    DialogParts::onClick(binder, "//Button_back", [this] { close(); });
    w_ = Widgets{
        .topBar = binder.ref<engine::Node>("//Node_topbar"),
        .welcome = binder.ref<engine::ui::Text>("//Label_welcome"),
        .currency = binder.ref<engine::ui::Text>("//Label_currency"),
        .currencyIcon = binder.ref<engine::ui::ImageView>("//Image_currency"),
        .amount = binder.ref<engine::ui::Text>("//Label_amount"),
        .hint = binder.ref<engine::Node>("//Label_hint"),
        .mainList = binder.ref<engine::ui::ListView>("//ListView_score"),
        .secondList = binder.ref<engine::ui::ListView>("//ListView_juntuan"),
        .tabs = refsOf<engine::ui::Button, 4>([&](std::size_t i) -> engine::ui::Button& {
            // Buttons are named from 1 and the array runs from 0, so i = 0 binds "//Button_tab1".
            return binder.ref<engine::ui::Button>("//Button_tab" + std::to_string(i + 1));
        }),
        .tips = binder.ref<engine::Node>("//Image_tips"),
        .newGoods = binder.ref<engine::Node>("//Image_xstips"),
        .newOutfits = binder.ref<engine::Node>("//Image_sztips"),
        .refreshPanel = binder.ref<engine::Node>("//Panel_refresh"),
        .refreshText = binder.ref<engine::ui::Text>("//Label_refresh"),
        .extraPanel = binder.ref<engine::Node>("//Panel_extra"),
        .extra1 = binder.ref<engine::ui::Text>("//Label_extra1"),
        .extra2 = binder.ref<engine::ui::Text>("//Label_extra2"),
    };
    for (std::size_t i = 0; i < w_->tabs.size(); ++i) {
        const std::string name = "//Button_tab" + std::to_string(i + 1);
        // The tab number is captured by value and counts from 1 like subType_, so the second
        // button calls onClickBtn(2).
        const auto tab = static_cast<std::int64_t>(i + 1);
        DialogParts::onClick(binder, name, [this, tab] { onClickBtn(tab); });
    }
    engine::Node* item = binder.need<engine::Node>("//Panel_item");
    // Take the shared pointer before the node leaves the layout, so the template outlives the
    // removal. makeCell clones it for the goods, and its width also sizes the spacer below them.
    itemTemplate_ = item->sharedPtr();
    item->removeFromParent(false);
    engine::Node* timed = binder.need<engine::Node>("//Panel_timedItem");
    timedTemplate_ = timed->sharedPtr();
    timed->removeFromParent(false);

    registEvent([this](const evt::BUYOK_MARKET_SHOP& reply) { recvS2CBuyData(reply); }, this);
    // Refreshes the currency amount alone; the cells keep their button states until they are drawn
    // again.
    registEvent(EVT::UPDATE_PRO, EventHandler([this](const EventArgs&) { updatePro(); }), this);
    // The scene does not show again a window that is on top already, so an open reply reaches it here.
    registEvent(EVT::UPDATE_SHOP_DATA, EventHandler([this](const EventArgs&) {
                    // With an opened shop recorded, both shop and tab move to it. Without one, the
                    // current shop is redrawn on its current tab, which is how fresh data reaches
                    // the cells.
                    if (const std::optional<ShopType> opened = ShopMarket::get().openedShop) {
                        ShopType_ = *opened;
                        subType_ = ShopMarket::get().pendingMarketTab;
                    }
                    openShopType(subType_);
                }),
                this);
}

// The countdown's callbacks write to this window, so a running timer is killed with it. An id of 0
// means that no timer runs.
void ShopScoreUI::teardown() {
    if (countimer1_ != 0) {
        TimerMgr::KillTimerMgr(countimer1_);
        countimer1_ = 0;
    }
}

// Picks the shop from the arguments but the tab from ShopMarket's pendingMarketTab. Empty
// arguments keep the shop already set.
void ShopScoreUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    isNowShow_ = true;
    if (!args.empty()) {
        const Args request = readArgs<Args>(args);
        // Unlike in init, a value that names no shop leaves the current one in place instead of
        // falling back to the Arena.
        if (const auto type = shopTypeFromValue(static_cast<std::uint8_t>(request.shopType))) {
            ShopType_ = *type;
        }
    }
    subType_ = ShopMarket::get().pendingMarketTab;
    openShopType(subType_);
    TopBarUI::entrance(w_->topBar, this, 2, false);
}

// Dresses the whole window for ShopType_ and then opens the tab. The currency parts come first and
// the goods last, because onClickBtn at the end rebuilds the list for the shop and tab settled
// here.
void ShopScoreUI::openShopType(std::int64_t tab) {
    BuyBtn_.clear();
    const ShopLook* look = lookOf(ShopType_);
    const int tabs = look != nullptr ? look->tabs : 1;
    for (std::size_t i = 0; i < w_->tabs.size(); ++i) {
        w_->tabs[i]->setVisible(static_cast<int>(i) < tabs);
        w_->tabs[i]->setTitleText(std::string(tabCaption(ShopType_, i)));
    }
    const ShopScore::ShopConfig* config = ShopScore::Shop_DataConfig(ShopType_);
    // `setTitleStr`.
    w_->welcome->setString(config != nullptr ? "欢迎光临" + std::string(config->title) + "请随便选购"
                                             : std::string());
    w_->currency->setString(config != nullptr ? std::string(config->currencyLabel) : std::string());
    w_->hint->setVisible(false);
    const bool tavern = ShopType_ == ShopType::SMJG;
    w_->currencyIcon->setVisible(!tavern);
    w_->amount->setVisible(!tavern);
    // The soul-weapon shop is paid with an item, so its icon comes from the commodity entry of
    // that item and curMoneyType_ is left alone; updatePro counts the item for it.
    if (ShopType_ == ShopType::SOULWP) {
        w_->currencyIcon->loadTexture(
            GlobalFun::getRewardUiInfo(RewardType::commodity, kSoulWeaponItem).icon);
    } else if (look != nullptr && look->money != 0) {
        // Has to be set before updatePro below, which reads the balance by curMoneyType_;
        // otherwise the amount would belong to the shop shown before.
        curMoneyType_ = look->money;
        w_->currencyIcon->loadTexture(GlobalFun::getRewardUiInfo(look->money, 0).icon);
    }
    updatePro();
    const bool guild = ShopType_ == ShopType::JTSD;
    // The hooks are asked for the guild shop alone; in other shops the condition stops at guild
    // and both marks are hidden.
    w_->newGoods->setVisible(guild && marketHooks().guildNewGoods());
    w_->newOutfits->setVisible(guild && marketHooks().guildNewOutfits());
    // A tab outside the shop's range opens the first one: tab 3 asked of the Arena, which has 2
    // tabs, becomes 1. This call also fills the goods list.
    onClickBtn(tab < 1 || tab > tabs ? 1 : tab);
    updateRedPoint();
}

// Writes the balance of the current shop: the bag count of the soul-weapon item, or the money of
// curMoneyType_. Without the inWan flag the fraction is dropped, so 1234.7 is written as 1234.
void ShopScoreUI::updatePro() {
    const ShopLook* look = lookOf(ShopType_);
    const bool wan = look != nullptr && look->inWan;
    const double amount = ShopType_ == ShopType::SOULWP ? static_cast<double>(itemCount(kSoulWeaponItem))
                                                        : PlayerData::get().getMoney(curMoneyType_);
    w_->amount->setString(wan ? GlobalFun::GetWan(amount)
                              : std::to_string(static_cast<std::int64_t>(amount)));
}

void ShopScoreUI::updateRedPoint() {
    w_->tips->setVisible(hasAwardMark(ShopType_) && ShopScoreDataMgr::get().CanGetAward(ShopType_));
}

// True on the guild shop's timed tab, which has its own stock, cell model, dialog and buy message.
// It depends on subType_, so that field must be current before this is asked.
bool ShopScoreUI::onTimedTab() const {
    return ShopType_ == ShopType::JTSD && subType_ == ShopScore::kGuildTimedTab;
}

// The conditional applies to the whole || expression: the timed tab or a secondList shop gives the
// second list, the rest the main list. On the guild shop the answer therefore changes with the
// tab.
engine::ui::ListView* ShopScoreUI::listOfTab() const {
    const ShopLook* look = lookOf(ShopType_);
    return onTimedTab() || (look != nullptr && look->secondList) ? w_->secondList : w_->mainList;
}

void ShopScoreUI::onClickBtn(std::int64_t tab) {
    // Set first, because listOfTab and onTimedTab below choose by subType_; with the old value the
    // wrong list would be shown.
    subType_ = tab;
    w_->mainList->setVisible(false);
    w_->secondList->setVisible(false);
    listOfTab()->setVisible(true);
    for (std::size_t i = 0; i < w_->tabs.size(); ++i) {
        // The chosen tab is the one that is not bright. With tab 2, the button at index 1 gets
        // false and the others true.
        w_->tabs[i]->setBright(static_cast<std::int64_t>(i + 1) != tab);
    }
    procesShopDataByType(tab);
    guide::touchEnd(eUI::UI_SHOPSCORE);
}

// Rebuilds the timed tab's rows from the goods that have an entry in factionShopStock, so the tab
// follows the stock received rather than the full table. The collected pointers do not own their
// rows. If the table cannot be read, the error is logged and the tab is still replaced with
// whatever was collected.
void ShopScoreUI::rebuildTimedTab() {
    std::vector<ShopScore::Row*> rows;
    try {
        for (const auto& [key, goods] :
             gamedata::loader().table<ShopScore::Row>(ShopScore::kGuildTimedTable).rows()) {
            if (ShopMarket::get().factionShopStock.count(goods->defineid) > 0) {
                rows.push_back(goods.get());
            }
        }
    } catch (const gamedata::ConfigError& error) {
        engine::log::error("guild timed goods unreadable: {}", error.what());
    }
    ShopScoreDataMgr::get().replaceTab(ShopType::JTSD, ShopScore::kGuildTimedTab, rows);
    // Looking at the timed tab counts as having seen the new goods, so the mark goes out and the
    // guild hook is told.
    w_->newGoods->setVisible(false);
    marketHooks().guildShopTouched();
}

// Left buys of a goods in the current shop. An empty result is not zero: procesShopDataByType puts
// such goods with the available ones, while 0 or less means sold out.
std::optional<std::int64_t> ShopScoreUI::leftOf(const ShopScore::Row& row) const {
    return ShopScore::getBuyTimes(row, ShopMarket::get().leftOf(ShopType_, row.defineid));
}

// Filters, orders and draws the goods of one tab in the current shop. It expects subType_ to equal
// tab already, since drawCell and listOfTab go by subType_.
void ShopScoreUI::procesShopDataByType(std::int64_t tab) {
    // The timed rows must be replaced before tabRows is read below, or the list would show the
    // previous stock.
    if (ShopType_ == ShopType::JTSD && tab == ShopScore::kGuildTimedTab) {
        rebuildTimedTab();
    }
    std::vector<ShopScore::Row*> available;
    std::vector<ShopScore::Row*> soldOut;
    const std::int64_t level = PlayerData::get().getLevel();
    // Null rows are treated like an empty tab: both lists are still cleared below and nothing is
    // added.
    if (const std::vector<ShopScore::Row*>* rows = ShopScoreDataMgr::get().tabRows(ShopType_, tab)) {
        for (ShopScore::Row* row : *rows) {
            // Goods above the player's level are left out, and a needlevel of 0 sets no limit. At
            // level 55 a goods with needlevel 60 is skipped, and at level 60 it appears. The team
            // battle shop keeps them, because drawCell writes the required level on its cells.
            if (ShopType_ != ShopType::TEAMPVPSD && row->needlevel != 0 && row->needlevel > level) {
                continue;
            }
            const std::optional<std::int64_t> left = leftOf(*row);
            (left && *left <= 0 ? soldOut : available).push_back(row);
        }
    }
    const auto bySort = [](const ShopScore::Row* a, const ShopScore::Row* b) {
        return a->sortweight < b->sortweight;
    };
    // Lower weights come first, and equal weights keep the order of the tab's rows. The groups are
    // sorted apart so that sold-out goods stay last whatever their weight: available 5 and 9 with
    // sold-out 1 are shown as 5, 9, 1.
    std::stable_sort(available.begin(), available.end(), bySort);
    std::stable_sort(soldOut.begin(), soldOut.end(), bySort);
    datalist_ = available;
    datalist_.insert(datalist_.end(), soldOut.begin(), soldOut.end());

    // The cells hold references into the nodes, so they are dropped together with the list items.
    // Both lists are emptied because the tab shown before may have used the other one.
    cellArrays_.clear();
    w_->mainList->removeAllItems();
    w_->secondList->removeAllItems();
    engine::ui::ListView* list = listOfTab();
    const bool timed = onTimedTab();
    for (const ShopScore::Row* row : datalist_) {
        Cell cell = makeCell(timed);
        // Needed before drawCell, which finds the row by this id.
        cell.goodsId = row->defineid;
        list->pushBackCustomItem(cell.node);
        cellArrays_.push_back(std::move(cell));
        // The cell was moved into the vector, so the stored one is drawn; drawing the local one
        // would leave the stored enabled flag unset.
        drawCell(cellArrays_.back());
    }
    if (!datalist_.empty()) {
        // The spacer below the last goods.
        const engine::Node::Ptr spacer = engine::ui::Layout::create();
        // As wide as a goods cell and 100 high; a tab without goods gets no spacer.
        spacer->setContentSize({itemTemplate_->getContentSize().width, 100});
        list->pushBackCustomItem(spacer);
    }
    list->refreshView();
    isNowShow_ = false;
}

// Clones the template that fits the tab and binds the clone's widgets. The timed choice must match
// onTimedTab, since the stock label is looked up in the timed model alone.
ShopScoreUI::Cell ShopScoreUI::makeCell(bool timed) {
    engine::Node::Ptr node = (timed ? timedTemplate_ : itemTemplate_)->clone();
    node->setVisible(true);
    // The binder searches inside this clone, so the same widget names give separate widgets for
    // separate cells.
    WidgetBinder binder = binderFor(*node, std::string(kLayout) + " goods");
    std::optional<WidgetRef<engine::ui::Text>> stock;
    if (timed) {
        stock = binder.ref<engine::ui::Text>("//Label_stock");
    }
    return Cell{
        .node = node,
        .buy = binder.ref<engine::ui::Button>("//Button_exchange"),
        .buyLine = binder.ref<engine::ui::Text>("//Label_buytimes"),
        .bg = binder.ref<engine::ui::ImageView>("//Image_bg"),
        .icon = binder.ref<engine::ui::ImageView>("//Image_icon"),
        .frame = binder.ref<engine::ui::ImageView>("//Image_frame"),
        .count = binder.ref<engine::ui::Text>("//Label_count"),
        .rebate = binder.ref<engine::ui::ImageView>("//Image_rebate"),
        .mark = binder.ref<engine::Node>("//Image_mark"),
        .need = binder.ref<engine::Node>("//Image_need"),
        .name = binder.ref<engine::ui::Text>("//Label_name"),
        .stock = stock,
        .prices = partsOf<PriceParts, 3>([&](std::size_t i) {
            // Price parts are numbered from 1 in the layout: i = 0 binds "//Panel_price1",
            // "//Image_price1" and "//Label_price1".
            const std::string suffix = std::to_string(i + 1);
            return PriceParts{binder.ref<engine::Node>("//Panel_price" + suffix),
                              binder.ref<engine::ui::ImageView>("//Image_price" + suffix),
                              binder.ref<engine::ui::Text>("//Label_price" + suffix)};
        }),
    };
}

// Keeps the flag, the look and the touch state of the buy button in step. canPress and
// getCanBuyBtn read the flag, so a change made to the button alone would mislead them.
void ShopScoreUI::setBuyState(Cell& cell, bool enabled) {
    cell.enabled = enabled;
    cell.buy->setBright(enabled);
    cell.buy->setTouchEnabled(enabled);
    // The listener takes the goods id and not the cell, because cells move when cellArrays_ grows
    // and a captured reference would dangle.
    const std::int64_t goodsId = cell.goodsId;
    cell.buy->addClickEventListener([this, goodsId](engine::ui::Widget*) { ActionCallback(goodsId); });
}

void ShopScoreUI::updateCommonCtrl(Cell& cell, const ShopScore::Row& row) {
    // Drawing adds the goods to the list behind the guide's button index, so the order of drawing
    // decides which goods an index means.
    BuyBtn_.push_back(row.defineid);
    const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(row.itemtype, row.itemid);
    cell.bg->loadTexture(GlobalFun::getQuilityBorder(info.color));
    cell.icon->loadTexture(info.icon);
    cell.name->setString(info.name);
    cell.mark->setVisible(false);
    cell.need->setVisible(false);
    // Both an empty text and "0" mean no rebate; another value names the picture, so "5" loads
    // "activity/5.png".
    const bool rebate = !row.rebate.empty() && row.rebate != "0";
    cell.rebate->setVisible(rebate);
    if (rebate) {
        cell.rebate->loadTexture("activity/" + row.rebate + ".png");
    }
    // A bundle of one shows no count.
    cell.count->setVisible(row.num != 1);
    if (row.num != 1) {
        cell.count->setString(GlobalFun::getConsStr(110229, ShopScore::bundleCountText(row.num)));
    }
    // Copied so that the icon's listener does not depend on the row staying alive.
    const std::int64_t itemtype = row.itemtype;
    const std::int64_t itemid = row.itemid;
    cell.icon->setTouchEnabled(true);
    cell.icon->addClickEventListener([itemtype, itemid](engine::ui::Widget*) {
        GlobalFun::showInfo(itemid, GlobalFun::rewardType2ItemShowType(itemid, itemtype).first);
    });
    const std::int64_t types[] = {row.mtype1, row.mtype2, row.mtype3};
    const std::int64_t ids[] = {row.mid1, row.mid2, row.mid3};
    const std::int64_t amounts[] = {row.mnum1, row.mnum2, row.mnum3};
    for (std::size_t i = 0; i < cell.prices.size(); ++i) {
        // The first price needs just a positive amount, while the second and third also need a
        // type. An amount of 50 with type 0 is thus shown in the first place and hidden in the
        // second.
        const bool shown = amounts[i] > 0 && (i == 0 || types[i] != 0);
        cell.prices[i].panel->setVisible(shown);
        if (shown) {
            const std::string icon = GlobalFun::getRewardUiInfo(types[i], ids[i]).icon;
            // A price without a picture still shows its amount.
            cell.prices[i].icon->setVisible(!icon.empty());
            if (!icon.empty()) {
                cell.prices[i].icon->loadTexture(icon);
            }
            cell.prices[i].value->setString(std::to_string(amounts[i]));
        }
    }
}

// Draws one cell from the current data: it looks the row up by shop, tab and id, decides whether
// the goods can be bought, and picks the buy-count line. A goods that the tab no longer holds is
// hidden, not removed. The shop branches set enabled and line, and the shared code after them
// applies both.
void ShopScoreUI::drawCell(Cell& cell) {
    const ShopScore::Row* row = ShopScoreDataMgr::get().row(ShopType_, subType_, cell.goodsId);
    if (row == nullptr) {
        cell.node->setVisible(false);
        return;
    }
    updateCommonCtrl(cell, *row);
    const std::int64_t guildLevel = ShopScore::condSources().guildLevel();
    std::optional<ShopScore::LineText> line;
    bool enabled = false;
    if (onTimedTab()) {
        const auto found = ShopMarket::get().factionShopStock.find(row->defineid);
        // Goods without a stock entry are drawn from a default-constructed one; found is checked
        // again below where that matters.
        const FactionShopGoods stock =
            found != ShopMarket::get().factionShopStock.end() ? found->second : FactionShopGoods{};
        if (cell.stock.has_value()) {
            (*cell.stock)->setString(GlobalFun::getConsStr(110325, std::to_string(stock.leftnum)));
        }
        // The timed goods need enough coupons for the first price, stock left for the guild, buys
        // left for the player and the guild level in cond. With a price of 200 and 150 coupons the
        // button is off whatever the stock.
        enabled = PlayerData::get().getUnbind() >= static_cast<double>(row->mnum1) && stock.leftnum > 0 &&
                  stock.myleftnum > 0 && row->cond <= guildLevel;
        // Without a stock entry the line falls back on the row's own purchase limit.
        const std::int64_t mine =
            found != ShopMarket::get().factionShopStock.end() ? stock.myleftnum : row->maxbuy;
        // A guild level that is too low takes the line before the left count: cond 5 in a guild of
        // level 4 shows text 110324 with 5, even when buys are left.
        if (row->cond > guildLevel) {
            line = ShopScore::LineText{110324, {std::to_string(row->cond)}};
        } else {
            line = mine > 0 ? ShopScore::LineText{110326, {std::to_string(mine)}}
                            : ShopScore::LineText{110327, {}};
        }
        // Called for each timed cell drawn. The method kills the former timer first, so one
        // countdown runs however many cells there are.
        startRefreshCountdown();
    } else {
        // The refresh line belongs to the timed tab, so drawing goods on another guild tab hides
        // it.
        if (ShopType_ == ShopType::JTSD) {
            w_->refreshPanel->setVisible(false);
        }
        // The manager's verdict is the starting value of enabled; the branches below may replace
        // it or tighten it, and pass its reason on to the line.
        const ShopBuyCheck check =
            ShopScoreDataMgr::get().CanBuyByDefined(ShopType_, subType_, row->defineid);
        const std::optional<std::int64_t> left = leftOf(*row);
        enabled = check.ok;
        if (ShopType_ == ShopType::RongYu) {
            // This shop decides by itself and does not use check.ok: the first price is compared
            // with the rongyu balance, and the second with the bag if it is an item. A goods with
            // no left count passes the last test.
            enabled = PlayerData::get().getRongyu() >= static_cast<double>(row->mnum1) &&
                      (row->mtype2 != RewardType::commodity || itemCount(row->mid2) >= row->mnum2) &&
                      !(left && *left <= 0);
            line = ShopScore::buyCountLine(ShopScore::LineForm::B, *row, check.reason, left, guildLevel);
        } else if (ShopType_ == ShopType::TEAMPVPSD) {
            const std::string prefix = ShopScore::GetStrTodayOrAllDaty(*row);
            if (row->tabno == 1) {
                // The level is tested before the count, so a player of level 50 sees the demand
                // for level 60 even where buys are left.
                if (PlayerData::get().getLevel() < row->needlevel) {
                    enabled = false;
                    // Text id 0 marks finished text, which the end of the method prints as it is
                    // instead of looking it up.
                    line = ShopScore::LineText{0, {"到达" + std::to_string(row->needlevel) + "级可购买"}};
                } else if (row->maxbuy > 0 && left) {
                    // The count can switch the button off but not on; a failed check stays failed
                    // even with buys left.
                    enabled = enabled && *left > 0;
                    line = *left > 0 ? ShopScore::LineText{110322, {prefix, std::to_string(*left)}}
                                     : ShopScore::LineText{110321, {prefix}};
                }
            } else if (row->tabno == 2 && left) {
                // On the second tab sold out is tested first, then the honour in cond. With 0 left
                // the line is 110321 whatever the honour; with 2 left and too little honour it is
                // 110876 with the needed value.
                if (*left <= 0) {
                    enabled = false;
                    line = ShopScore::LineText{110321, {prefix}};
                } else if (ShopScore::teamHonour() >= row->cond) {
                    line = ShopScore::LineText{110322, {prefix, std::to_string(*left)}};
                } else {
                    enabled = false;
                    line = ShopScore::LineText{110876, {std::to_string(row->cond)}};
                }
            }
        } else if (ShopType_ == ShopType::SOULWP) {
            if (left) {
                // Here the button disappears at 0 left instead of turning grey, and there is no
                // line either. Goods without a left count keep the button as it is.
                cell.buy->setVisible(*left > 0);
                if (*left > 0) {
                    line = ShopScore::LineText{
                        110322, {ShopScore::GetStrTodayOrAllDaty(*row), std::to_string(*left)}};
                }
            }
            w_->amount->setString(std::to_string(itemCount(kSoulWeaponItem)));
        } else {
            // The remaining shops differ in wording alone: formOf picks the line form from shop
            // and tab, and buyCountLine fills it.
            line = ShopScore::buyCountLine(ShopScore::formOf(ShopType_, subType_), *row, check.reason, left,
                                           guildLevel);
        }
    }
    setBuyState(cell, enabled);
    // Must be caught before lineText, which would look up text 0. The first value is the whole
    // line.
    if (line && line->textId == 0) {
        cell.buyLine->setString(line->values.front());
    } else {
        cell.buyLine->setString(lineText(line));
    }
    // Hiding the label also matters to buyLineOf, which reports an empty line for a hidden one.
    cell.buyLine->setVisible(line.has_value());
    // The extra panel belongs to the window and not to the cell. It is written during cell
    // drawing, so the counts are renewed when a buy reply redraws the cells.
    if (ShopType_ == ShopType::KFSD) {
        w_->extraPanel->setVisible(true);
        w_->extra1->setString(std::to_string(itemCount(kHeroEssence)));
        w_->extra2->setString(std::to_string(itemCount(kEquipEssence)));
    } else if (ShopType_ == ShopType::SJZD) {
        w_->extraPanel->setVisible(true);
        w_->extra1->setString(std::to_string(itemCount(kEquipEssence)));
        w_->extra2->setString(std::string());
    } else if (ShopType_ == ShopType::SMJG) {
        const PlayerData& player = PlayerData::get();
        w_->extraPanel->setVisible(true);
        // Two balances share one label with a slash between them: 12 and 30 are written as
        // "12/30".
        w_->extra1->setString(std::to_string(static_cast<std::int64_t>(player.getBcrystal())) + "/" +
                              std::to_string(static_cast<std::int64_t>(player.getPcrystal())));
        w_->extra2->setString(std::to_string(static_cast<std::int64_t>(player.getOcrystal())));
    } else {
        w_->extraPanel->setVisible(false);
    }
}

// Shows the time to the next guild refresh and starts a timer for it. The former timer is killed
// first; otherwise the two would both write the label and both send the open message at the end.
void ShopScoreUI::startRefreshCountdown() {
    w_->refreshPanel->setVisible(true);
    if (countimer1_ != 0) {
        TimerMgr::KillTimerMgr(countimer1_);
        countimer1_ = 0;
    }
    const std::int64_t seconds = ShopScore::secondsToGuildRefresh(GlobalFun::getServerTime());
    w_->refreshText->setString(GlobalFun::formatTime(seconds));
    const std::shared_ptr<TimerData> timer = TimerData::create();
    timer->elapse = static_cast<double>(seconds);
    // A weak pointer lets the callbacks see whether the window still lives without the timer
    // keeping it alive.
    const std::weak_ptr<GameUI> self = weak_from_this();
    timer->TimerMgrFrameFunc = [self, this](int, double remaining) {
        if (self.lock()) {
            // The remaining time is cut to whole seconds: 59.8 is shown as 59.
            w_->refreshText->setString(GlobalFun::formatTime(static_cast<std::int64_t>(remaining)));
        }
    };
    timer->TimerMgrFunc = [self, this](int) {
        if (self.lock()) {
            // The timer has run out, so its id is forgotten before the open message goes out, and
            // teardown will not kill a finished timer.
            countimer1_ = 0;
        }
        sendFactionShopOpen();
    };
    countimer1_ = TimerMgr::SetTimer(timer);
}

// Opens the purchase dialog that fits the goods. It stops without a dialog when the row is gone or
// the bag has no room. Nothing is bought here: the dialog comes back through calPrice and
// purchase.
void ShopScoreUI::ActionCallback(std::int64_t goodsId) {
    const ShopScore::Row* row = ShopScoreDataMgr::get().row(ShopType_, subType_, goodsId);
    if (row == nullptr) {
        return;
    }
    if (GlobalFun::bagIsFullByRewardType(row->itemid, row->itemtype)) {
        return;
    }
    // Stored before a dialog opens, because calPrice and purchase get a count but no goods id and
    // read the choice from here.
    curSelData_ = goodsId;
    // GameUI and PurchaseHost are separate bases, so the shared pointer to the window needs a
    // dynamic cast to reach the host side while sharing the same ownership.
    const PurchaseHost::Ptr host = std::dynamic_pointer_cast<PurchaseHost>(shared_from_this());
    if (onTimedTab()) {
        // The timed goods are sold for coupons, so the dialog gets that single cost; a row without
        // a coupon price is logged and the method ends here.
        const std::optional<std::int64_t> coupons = ShopScore::getCostUnbindCount(*row);
        if (!coupons) {
            engine::log::error("guild timed goods {} has no coupon price; nothing opens", goodsId);
            return;
        }
        showUI(eUI::UI_ShopUnbindPurchase,
               ShopUnbindPurchaseUI::Args{
                   .host = host,
                   .record = ShopUnbindPurchaseUI::makeData(
                       row->itemtype, row->itemid,
                       std::vector<PurchaseCost>{{RewardType::unbind, 0, static_cast<double>(*coupons)}},
                       std::nullopt, std::nullopt, row->num)});
    } else {
        std::vector<PurchaseCost> costs;
        for (const ShopScore::PriceEntry& one : ShopScore::priceList(*row)) {
            costs.push_back({one.type, one.id, static_cast<double>(one.unit)});
        }
        const std::int64_t kind = GlobalFun::rewardType2ItemShowType(row->itemid, row->itemtype).first;
        if (kind == ItemShowType::dress) {
            // Outfits use the coupon dialog and so need a coupon price. JFSD is the exception: its
            // outfits open the same dialog with the costs listed in the row.
            if (ShopScore::getCostUnbindCount(*row) || ShopType_ == ShopType::JFSD) {
                showUI(eUI::UI_ShopUnbindPurchase,
                       ShopUnbindPurchaseUI::Args{
                           .host = host,
                           .record = ShopUnbindPurchaseUI::makeData(row->itemtype, row->itemid, costs,
                                                                    std::nullopt, std::nullopt, row->num)});
            } else {
                engine::log::error("outfit goods {} has no coupon price; nothing opens", goodsId);
            }
        } else {
            // Other goods take the common dialog, which also receives the left count; an empty one
            // is passed on as no count.
            showUI(eUI::UI_ShopPurchaseUI, ShopPurchaseUI::Args{.host = host,
                                                                .record = ShopPurchaseUI::makeData(
                                                                    row->itemtype, row->itemid, costs,
                                                                    leftOf(*row), std::nullopt, row->num)});
        }
    }
    guide::touchEnd(eUI::UI_SHOPSCORE);
}

// Prices the chosen goods for a count, looking the row up under the current shop and tab. Without
// a choice, or when that tab no longer has the row, the quote is empty.
PurchaseQuote ShopScoreUI::calPrice(std::int64_t count, const PurchaseExtras&) {
    const ShopScore::Row* row =
        curSelData_ ? ShopScoreDataMgr::get().row(ShopType_, subType_, *curSelData_) : nullptr;
    if (row == nullptr) {
        return {};
    }
    const ShopScore::PriceQuote quote =
        ShopScore::calPrice(ShopScore::priceList(*row), count, [](const ShopScore::PriceEntry& one) {
            // Tells the pricing what the player owns: items are counted in the bag by id, and
            // money is read by type with the id ignored.
            return one.type == RewardType::commodity ? static_cast<double>(itemCount(one.id))
                                                     : GlobalFun::getMoneyTypeCount(one.type);
        });
    return {quote.count, quote.totals};
}

// Sends the buy of the goods chosen in ActionCallback. On the timed tab the message carries the
// goods id without the count; elsewhere shop, goods and count all go out.
void ShopScoreUI::purchase(std::int64_t count, const PurchaseExtras&) {
    if (!curSelData_) {
        return;
    }
    if (onTimedTab()) {
        sendFactionShopBuy(*curSelData_);
        return;
    }
    CSMarketBuyGoods(toInt(ShopType_), *curSelData_, count);
}

void ShopScoreUI::recvS2CBuyData(const evt::BUYOK_MARKET_SHOP& reply) {
    if (!onTimedTab()) {
        // Stored before the redraw below, because leftOf reads this list for the new count. The
        // timed tab skips it, since its counts come from factionShopStock.
        ShopMarket::get().marketLeftList[ShopType_][reply.itemid] = reply.left;
    }
    // A reply without a code reads as 0 and shows the bought message; code 4 shows the sold-out
    // one.
    GlobalFun::showErroTips(reply.code.value_or(0) == 4 ? "商品已售完" : "购买成功");
    // Redrawing adds the goods to BuyBtn_ again, so without this the list would hold them twice.
    BuyBtn_.clear();
    // The cells are redrawn where they stand. A goods that has just sold out keeps its place and
    // moves to the end when the tab is next rebuilt.
    for (Cell& cell : cellArrays_) {
        drawCell(cell);
    }
    updateRedPoint();
}

std::vector<std::int64_t> ShopScoreUI::shownGoods() const {
    std::vector<std::int64_t> ids;
    for (const ShopScore::Row* row : datalist_) {
        ids.push_back(row->defineid);
    }
    return ids;
}

// The pointer leads into cellArrays_ and is good until the tab is rebuilt. Null means that the
// goods has no cell.
const ShopScoreUI::Cell* ShopScoreUI::cellOf(std::int64_t goodsId) const {
    const auto found = std::find_if(cellArrays_.begin(), cellArrays_.end(),
                                    [&](const Cell& cell) { return cell.goodsId == goodsId; });
    return found == cellArrays_.end() ? nullptr : &*found;
}

std::string ShopScoreUI::buyLineOf(std::int64_t goodsId) const {
    const Cell* cell = cellOf(goodsId);
    return cell != nullptr && cell->buyLine->isVisible() ? cell->buyLine->getString() : std::string();
}

// Both tests are needed: the soul-weapon shop hides the button of a sold-out goods, apart from its
// enabled flag.
bool ShopScoreUI::canPress(std::int64_t goodsId) const {
    const Cell* cell = cellOf(goodsId);
    return cell != nullptr && cell->enabled && cell->buy->isVisible();
}

bool ShopScoreUI::buyShown(std::int64_t goodsId) const {
    const Cell* cell = cellOf(goodsId);
    return cell != nullptr && cell->buy->isVisible();
}

std::string ShopScoreUI::refreshLine() const {
    return w_->refreshPanel->isVisible() ? w_->refreshText->getString() : std::string();
}

// The index counts from 1 in drawing order, so 1 gives the button of the first goods in BuyBtn_.
// An index outside the list gives null, and so does a goods without a cell.
engine::Node* ShopScoreUI::getBuyBtn(int index) const {
    if (index < 1 || static_cast<std::size_t>(index) > BuyBtn_.size()) {
        return nullptr;
    }
    const Cell* cell = cellOf(BuyBtn_[static_cast<std::size_t>(index - 1)]);
    return cell != nullptr ? cell->buy.get() : nullptr;
}

// A button from getBuyBtn proves that the index is in range, so BuyBtn_ can be read again with it.
// Goods that cannot be bought give null and are not skipped: index 2 does not move on to the next
// goods that can.
engine::Node* ShopScoreUI::getCanBuyBtn(int index) const {
    engine::Node* button = getBuyBtn(index);
    const Cell* cell = button != nullptr ? cellOf(BuyBtn_[static_cast<std::size_t>(index - 1)]) : nullptr;
    return cell != nullptr && cell->enabled ? button : nullptr;
}

// Goes by the four buttons of the layout and not by the shop's tab count, so tab 4 of a shop with
// one tab gives a hidden button.
engine::Node* ShopScoreUI::getTopBtn(int tab) const {
    return tab >= 1 && tab <= static_cast<int>(w_->tabs.size())
               ? w_->tabs[static_cast<std::size_t>(tab - 1)].get()
               : nullptr;
}
