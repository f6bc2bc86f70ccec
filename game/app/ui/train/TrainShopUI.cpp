/*
 * Lists one chapter's goods in a table and sells them. build() fetches and sorts the goods once,
 * and from then on a row's place, counted from 1, identifies its good. A tap passes that place to
 * buy(), which checks it, remembers it in `lastBought_` and sends the request. The later
 * TRAIN_SHOPUPDATE event leads updateCellInfo() back to the same row, so `goods_` must not be
 * reordered while the window is open.
 */
#include "app/ui/train/TrainShopUI.h"

#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/train/TrainDataPool.h"
#include "app/ui/train/TrainEvents.h"
#include "app/ui/train/TrainMsg.h"

#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

HG_REGISTER_WINDOW(TrainShopUI);
HG_WINDOW_SAMPLE(TrainShopUI, [] { return UIArgs::of(TrainShopUI::Args{.chapterId = 17001}); });

namespace {

// Zero or less means sold out, which is why callers compare with 0 rather than test for equality.
std::int64_t left(const gamedata::SeaTrialsShopRow& good) {
    return good.Count - TrainDataPool::get().getCountByList(good.defineid);
}

}  // namespace

void TrainShopUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

std::int64_t TrainShopUI::saleTag(double disCount) {
    // Whole hundredths first, so that 0.3 is 30 and not the 29 of 0.29999….
    return engine::roundWhole(disCount * 100.0);
}

// Goods that can still be bought form one group whatever their remaining number, ordered by the
// lower price factor and then by id. With A (2 left, 0.8), B (5 left, 0.3) and C (0 left, 0.1),
// the order is B, A, C. A factor of 0 sorts ahead of the others in its group.
void TrainShopUI::sortGoods(std::vector<const gamedata::SeaTrialsShopRow*>& goods) {
    std::stable_sort(goods.begin(), goods.end(), [](const auto* a, const auto* b) {
        const std::int64_t la = left(*a);
        const std::int64_t lb = left(*b);
        if (la == lb || (la > 0 && lb > 0)) {
            if (a->DisCount != b->DisCount) {
                return a->DisCount < b->DisCount;
            }
            return a->defineid < b->defineid;
        }
        return la > lb;
    });
}

void TrainShopUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    if (!binder.loaded()) {
        engine::log::error("trial shop: no layout {}", kLayout);
        return;
    }
    widgets_ = Widgets{
        .wind = binder.ref<engine::Node>("//Panel_wind"),
    };
    binder.onClick("//Button_close", [this] { close(); });
    auto* panel = binder.need<engine::Node>("//Panel_table");
    auto* model = binder.need<engine::Node>("//Panel_item");
    // The pointer is taken before the model leaves the layout, since `model_` is then what keeps
    // it alive as the pattern for the rows.
    model_ = model->sharedPtr();
    model->removeFromParent(false);
    registEvent(EVT::TRAIN_SHOPUPDATE, [this](const EventArgs&) { updateCellInfo(); });

    goods_ = TrainDataPool::get().getShopList(args_.chapterId);
    sortGoods(goods_);
    rows_ = CellTable<Row>::of(*this, std::string(kLayout) + " row", *model_,
                               {.count = [this] { return goods_.size(); },
                                .bind = [this](WidgetBinder& parts) { return bindRow(parts); },
                                .fill =
                                    [this](Row& row, std::size_t index) {
                                        // Set on every fill, so the buy handler always refers to
                                        // the good the row shows now.
                                        row->place = static_cast<int>(index + 1);
                                        fillRow(*row, *goods_[index]);
                                    }});
    table_ = GlobalFun::addTableView(panel);
    table_->setDelegate(rows_);
    // Comes last: loading needs the delegate, and the delegate's callbacks read the sorted
    // `goods_`.
    table_->reloadData();
}

void TrainShopUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // The opening animation plays once per window, not each time it is shown again.
    if (!popped_ && widgets_) {
        popped_ = true;
        GlobalFun::AttachMsgBoxAni(widgets_->wind);
    }
}

TrainShopUI::Row TrainShopUI::bindRow(WidgetBinder& parts) {
    parts.root().setName("row");
    auto row = std::make_shared<Cell>(Cell{
        .background = parts.ref<engine::ui::ImageView>("Image_item"),
        .icon = parts.ref<engine::ui::ImageView>("//Image_icon"),
        .frame = parts.ref<engine::ui::ImageView>("//Image_frame"),
        .count = parts.ref<engine::ui::Text>("//Text_count"),
        .name = parts.ref<engine::ui::Text>("Text_name"),
        .sale = parts.ref<engine::ui::ImageView>("Image_sale"),
        .oldPrice = parts.ref<engine::ui::Text>("Text_oldprice"),
        .price = parts.ref<engine::ui::Text>("Text_price"),
        .left = parts.ref<engine::ui::Text>("Text_left"),
        .buy = parts.ref<engine::ui::Button>("Button_buy"),
        .soldOut = parts.ref<engine::Node>("Image_soldout"),
    });
    Cell* kept = row.get();
    // The place is read at the tap, not here, because the row has not been filled yet when it is
    // bound.
    DialogParts::onClick(row->buy, [this, kept] { buy(kept->place); });
    return row;
}

void TrainShopUI::fillRow(Cell& row, const gamedata::SeaTrialsShopRow& good) {
    if (!good.Product.empty()) {
        // Only the first product is pictured; the award popup lists them all.
        const gamedata::RewardEntry& product = good.Product.front();
        DialogParts::paintReward({row.background, row.icon, row.frame}, row.count, product.RewardType,
                                 product.DefineID, static_cast<double>(product.Count), false);
        row.name->setString(DialogParts::lookOf(product.RewardType, product.DefineID).name);
        row.name->enableOutline({0, 0, 0, 255});
    } else {
        engine::log::error("trial shop: good {} has no product", good.defineid);
    }
    // A factor of 0 means no discount, so the tag is hidden and no picture is loaded. A factor of
    // 0.3 loads activity/30.png.
    row.sale->setVisible(good.DisCount > 0);
    if (good.DisCount > 0) {
        row.sale->loadTexture("activity/" + std::to_string(saleTag(good.DisCount)) + ".png");
    }
    row.oldPrice->setString(std::to_string(good.OrgPrice));
    // The same function prices the check in buy(), so the amount shown and the amount tested
    // agree.
    const std::int64_t paid = gamedata::seaTrialsPrice(good);
    row.price->setString(std::to_string(paid));
    const std::int64_t l = left(good);
    row.left->setVisible(l > 0);
    // The buy button and the sold-out mark exclude each other, split at zero purchases left.
    row.buy->setVisible(l > 0);
    row.soldOut->setVisible(l <= 0);
    if (l > 0) {
        row.left->setString(GlobalFun::getConsStr(kTextLeft, l));
        row.left->enableOutline({0, 0, 0, 255});
    }
}

// Each check returns before anything is remembered or sent: first the place, then the purchases
// left, then the currency.
void TrainShopUI::buy(int place) {
    if (place < 1 || static_cast<std::size_t>(place) > goods_.size()) {
        return;
    }
    const gamedata::SeaTrialsShopRow& good = *goods_[static_cast<std::size_t>(place - 1)];
    if (left(good) <= 0) {
        return;
    }
    // Short: the not-enough window opens and nothing is sent.
    if (!PlayerData::get().UnbindEnough(static_cast<double>(gamedata::seaTrialsPrice(good)))) {
        return;
    }
    // Stored before sending, because updateCellInfo() reads nothing from its event and depends on
    // this to find the row.
    lastBought_ = place;
    // Sends `defineid`, the same id that left() uses to look up the purchases made.
    TrainMsg::sendBuySeaTrialsProductEvent(good.defineid);
}

void TrainShopUI::updateCellInfo() {
    if (lastBought_ < 1 || static_cast<std::size_t>(lastBought_) > goods_.size()) {
        return;
    }
    // Places count from 1 and table cells from 0, so place 3 is cell 2.
    const auto index = static_cast<std::size_t>(lastBought_ - 1);
    // A row out of sight is drawn with the new count when it scrolls back.
    if (table_ != nullptr && table_->cellAtIndex(index) != nullptr) {
        table_->updateCellAtIndex(index);
    }
    CommonAwardTips::Args award;
    // Shows what one purchase contains, taken from the table row rather than from the reply.
    for (const gamedata::RewardEntry& product : goods_[index]->Product) {
        award.rewards.push_back(CommonAwardTips::make(static_cast<int>(product.RewardType),
                                                      static_cast<int>(product.DefineID), product.Count));
    }
    showUI(eUI::UI_CommonAwardTips, award);
}
