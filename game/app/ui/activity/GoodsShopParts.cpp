/*
 * Supplies the shared workings of shops that sell ShopGoodsRow goods: price quotes, tab buttons,
 * cell painting, the purchase dialog and the award tip. A derived window calls bindShop while
 * building, then fillList for each tab, and draws single cells in its own drawCell. A purchase
 * goes from current_ through calPrice and purchase to the server, and onBuyOk takes the reply,
 * updates left_ and draws the cells again. Cells are tied to goods by their tag, and goods are
 * looked up in the tab held in subType_.
 */
#include "app/ui/activity/GoodsShopParts.h"

#include "app/global/helper/Checks.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/enum/RewardEnums.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/common/shop/ShopPurchaseUI.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shopscore/Shopscore.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace goodsshop {

namespace {

// An item price is counted in the bag by its id; other types are looked up by type alone and the
// id plays no part.
double holding(const gamedata::Price& price) {
    if (price.type == RewardType::commodity) {
        return static_cast<double>(InventoryData::get().GetItemCount(ItemShowType::nomalcom, price.id));
    }
    return GlobalFun::getMoneyTypeCount(price.type);
}

}  // namespace

// An empty slot ends the list, so a price behind it is ignored. Each amount returned is above 0,
// which quote relies on when it divides by it.
std::vector<gamedata::Price> prices(const gamedata::ShopGoodsRow& row) {
    std::vector<gamedata::Price> found;
    for (const gamedata::Price& price : gamedata::shopPrices(row)) {
        if (price.type == 0 || price.amount <= 0) {
            break;
        }
        found.push_back(price);
    }
    return found;
}

// The scarcest price decides. With 5 wanted, 100 held at 30 each allows 3 and 20 held at 10 each
// allows 2, so the count is 2 and the totals are 60 and 20. A null row gives a default quote.
PurchaseQuote quote(const gamedata::ShopGoodsRow* row, std::int64_t count) {
    PurchaseQuote quote;
    if (row == nullptr) {
        return quote;
    }
    const std::vector<gamedata::Price> costs = prices(*row);
    // Starting bound for the minimum; a good without prices is held back by this and by `count`
    // alone.
    double affordable = 99999999;
    for (const gamedata::Price& price : costs) {
        affordable = std::min(affordable, std::floor(holding(price) / static_cast<double>(price.amount)));
    }
    quote.count = std::min<std::int64_t>(count, static_cast<std::int64_t>(affordable));
    // A second pass is needed, since the totals depend on the final count, which is known only
    // after all prices were compared.
    for (const gamedata::Price& price : costs) {
        quote.totals.push_back(std::floor(static_cast<double>(price.amount * quote.count)));
    }
    return quote;
}

void addTabs(GameUI& window, engine::ui::ListView& tabs, engine::Node& model, ShopType shop,
             const std::string& layout, const TabLabel& label,
             const std::function<void(std::int64_t tab)>& show) {
    // The goods are prepared before they are asked for; a shop without any groups then simply gets
    // no tabs.
    ShopScore::initGoods();
    const ShopScore::TabRows* goods = ShopScore::shopTabs(shop);
    if (goods == nullptr) {
        return;
    }
    for (const auto& [tab, rows] : *goods) {
        engine::Node::Ptr button = model.clone();
        button->setVisible(true);
        button->setTag(static_cast<int>(tab));
        const std::string text = label(tab, rows);
        WidgetBinder parts(window, *button, layout + " tab");
        for (const char* name : {"Text_selected", "Text_normal"}) {
            // Either label may be absent from the layout, so a missing one is skipped.
            if (auto* shown = parts.maybe<engine::ui::Text>(name)) {
                shown->setString(text);
            }
        }
        const std::int64_t index = tab;
        // Captures copies of `show` and the tab number, because the click comes long after this
        // function and its arguments are gone.
        DialogParts::onClick(dynamic_cast<engine::ui::Widget*>(button.get()), [show, index] { show(index); });
        tabs.pushBackCustomItem(button);
    }
}

void paintGoods(WidgetBinder& cell, const gamedata::ShopGoodsRow& row, const std::string& price) {
    const DialogParts::ItemLook look = DialogParts::lookOf(row.itemtype, row.itemid);
    DialogParts::paintHead(
        {cell.need<engine::ui::ImageView>("//Image_bg"), cell.need<engine::ui::ImageView>("//Image_icon"),
         cell.need<engine::ui::ImageView>("//Image_color")},
        look, row.itemtype, row.itemid);
    DialogParts::paintName(cell.need<engine::ui::Text>("//Text_name"), look.name, look.color);
    const std::string discount = gamedata::rebateText(row.rebate);
    // Both the mark and the count are set visible or hidden on each call, since the same cell can
    // be painted again.
    cell.need<engine::Node>("//Image_discount")->setVisible(!discount.empty());
    cell.need<engine::ui::Text>("//Image_discount//Text_discount")->setString(discount);
    auto* count = cell.need<engine::ui::Text>("//Text_num");
    count->setVisible(row.num != 1);
    count->setString("x" + std::to_string(row.num));
    cell.need<engine::ui::Text>("//Text_price")->setString(price);
}

// A limit is handed over as a whole number with any fraction cut off; an empty one is passed on as
// empty, not as 0, which would mean nothing left.
void openPurchase(const PurchaseHost::Ptr& host, const gamedata::ShopGoodsRow& row,
                  std::optional<double> left) {
    std::vector<PurchaseCost> costs;
    for (const gamedata::Price& price : prices(row)) {
        costs.push_back({price.type, price.id, static_cast<double>(price.amount)});
    }
    openWindow(eUI::UI_ShopPurchaseUI,
               ShopPurchaseUI::Args{
                   .host = host,
                   .record = ShopPurchaseUI::makeData(
                       row.itemtype, row.itemid, costs,
                       left ? std::optional<std::int64_t>(static_cast<std::int64_t>(*left)) : std::nullopt,
                       std::nullopt, row.num)});
}

// Setting the caller's count to 0 makes the tip appear once per purchase: a further reply without
// a new purchase finds 0 and shows nothing.
void tellBought(const gamedata::ShopGoodsRow* row, std::int64_t& count) {
    if (row == nullptr || count <= 0) {
        return;
    }
    openWindow(eUI::UI_CommonAwardTips,
               CommonAwardTips::Args{
                   .rewards = {CommonAwardTips::make(static_cast<int>(row->itemtype),
                                                     static_cast<int>(row->itemid), count * row->num)}});
    count = 0;
}

}  // namespace goodsshop

void GoodsShopWindow::init(const UIArgs& args) {
    GameUI::init(args);
    registEvent([this](const evt::BUYOK_MARKET_SHOP& reply) { onBuyOk(reply); }, this);
}

// Must run before anything calls fillList, which needs both the list and cell_. The tabs come last
// and call the derived showTab when clicked.
void GoodsShopWindow::bindShop(WidgetBinder& binder, const goodsshop::TabLabel& label) {
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//Panel_top"),
        .list = binder.ref<engine::ui::ListView>("//ListView_goods"),
    };
    engine::Node* model = binder.need<engine::Node>("//Panel_cell");
    // Hidden before cloning so the template itself does not show; fillList therefore makes each
    // copy visible.
    model->setVisible(false);
    cell_ = model->clone();
    binder.onClick("//Button_back", [this] { close(); });
    auto* tabs = binder.need<engine::ui::ListView>("//ListView_tabs");
    engine::Node* tabModel = binder.need<engine::Node>("//Button_tab");
    tabModel->setVisible(false);
    goodsshop::addTabs(*this, *tabs, *tabModel, shop_, layout_, label,
                       [this](std::int64_t tab) { showTab(tab); });
}

void GoodsShopWindow::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, 4);
}

// Replaces the whole list. The row pointers must not be null, and the tag set here is what onBuyOk
// uses to find a cell's good again.
void GoodsShopWindow::fillList(const std::vector<const gamedata::ShopGoodsRow*>& rows) {
    widgets_->list->removeAllItems();
    for (const gamedata::ShopGoodsRow* row : rows) {
        engine::Node::Ptr cell = cell_->clone();
        cell->setVisible(true);
        cell->setTag(static_cast<int>(row->defineid));
        drawCell(*cell, *row);
        widgets_->list->pushBackCustomItem(cell);
    }
    widgets_->list->refreshView();
}

// Finds goods of the current tab only, so subType_ has to match the cells in the list; callers
// handle a null result.
const gamedata::ShopGoodsRow* GoodsShopWindow::goodsRow(std::int64_t goodsId) const {
    return ShopScore::row(shop_, subType_, goodsId);
}

PurchaseQuote GoodsShopWindow::calPrice(std::int64_t count, const PurchaseExtras&) {
    return goodsshop::quote(current_, count);
}

// Does not touch left_; the count changes when the server answers. The amount sent is kept in
// buyNum_ for the award tip.
void GoodsShopWindow::purchase(std::int64_t count, const PurchaseExtras&) {
    if (current_ == nullptr) {
        return;
    }
    CSMarketBuyGoods(toInt(shop_), current_->defineid, count);
    buyNum_ = count;
}

// Replies of other shops are dropped first, as their item ids mean nothing in left_. The new count
// is stored before the cells are drawn, since drawCell may read it. Cells are repainted in place,
// so their order stays the same until the tab is filled again.
void GoodsShopWindow::onBuyOk(const evt::BUYOK_MARKET_SHOP& reply) {
    if (reply.shoptype != toInt(shop_)) {
        return;
    }
    left_[reply.itemid] = static_cast<double>(reply.left);
    goodsshop::tellBought(current_, buyNum_);
    for (const engine::Node::Ptr& cell : widgets_->list->getItems()) {
        if (const gamedata::ShopGoodsRow* row = goodsRow(cell->getTag())) {
            drawCell(*cell, *row);
        }
    }
}
