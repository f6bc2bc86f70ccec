
/*
 * Draws the group buy's main window, its purchase confirmation and its score rewards, all fed by
 * GrouponDataPool. Choosing a product only stores its index in the pool, whose notice leads back
 * to the drawing methods. Purchases and claims go out as requests, and the open windows redraw
 * once the pool has taken in the reply and sent its events. Products are numbered from 1 towards
 * the pool but from 0 in items_ and the table, so the code converts by one where the two meet.
 */
#include "app/ui/groupon/GrouponMainUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TextTable.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/groupon/GrouponDataPool.h"
#include "app/ui/groupon/GrouponEvents.h"
#include "app/ui/groupon/GrouponMsg.h"
#include "app/ui/groupon/GrouponWindowIds.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/RichText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

HG_REGISTER_WINDOW(GrouponMainUI);
HG_REGISTER_WINDOW(GrouponTipsUI);
HG_REGISTER_WINDOW(GrouponRewardUI);

namespace GrouponLook {

// Turns a DisCount fraction into tenths with two decimals: 0.85 becomes 850, then 8.5. The
// rounding also removes floating-point residue that could push a value over a colour limit in
// discountColor.
double discountTenths(double disCount) {
    return std::round(disCount * 10 * 100) / 100;
}

// The bands meet at 3 and 7, and each limit belongs to the lower band: 7 is blue, 7.01 is green.
// Values below 1 or from 10 upwards fall through to white.
engine::Color3B discountColor(double tenths) {
    if (tenths > 7 && tenths < 10) {
        return {71, 255, 71};
    }
    if (tenths > 3 && tenths <= 7) {
        return {113, 182, 249};
    }
    if (tenths >= 1 && tenths <= 3) {
        return {255, 255, 90};
    }
    return engine::Color3B::white();
}

std::string discountText(double tenths) {
    char number[32];
    // %g drops trailing zeros, so 8.5 prints as 8.5 but 8.0 as 8.
    std::snprintf(number, sizeof number, "%g", tenths);
    return gamedata::getConsStr(GrouponMainUI::kDiscountText, {std::string(number)});
}

// The end second itself already counts as past, which matches the strict comparison in showLimit.
// Before that the text gives month, day and hour; minutes are left out, so an end at half past
// shows the hour alone.
std::string endText(std::uint32_t time) {
    if (GlobalFun::getServerTime() >= static_cast<std::int64_t>(time)) {
        return gamedata::getConsStr(110317);
    }
    const GlobalFun::TimeData date = GlobalFun::getTimeData(time);
    return std::to_string(date.Month) + "月" + std::to_string(date.Day) + "日" + std::to_string(date.Hour) +
           "时";
}

}  // namespace GrouponLook

namespace {

// Text and colour come from the same rounded value, so a figure near a limit cannot appear in the
// neighbouring band's colour.
void paintDiscount(engine::ui::Text* label, double disCount) {
    const double tenths = GrouponLook::discountTenths(disCount);
    const engine::Color3B colour = GrouponLook::discountColor(tenths);
    label->setString(GrouponLook::discountText(tenths));
    label->setTextColor({colour.r, colour.g, colour.b, 255});
}

// The path is a prefix: "//Panel_item" leads to "//Panel_item/Image_iconbg", and the "/" passed by
// drawCell leads to "//Image_iconbg".
DialogParts::ItemHead headUnder(WidgetBinder& binder, const std::string& path) {
    return {binder.need<engine::ui::ImageView>(path + "/Image_iconbg"),
            binder.need<engine::ui::ImageView>(path + "/Image_icon"),
            binder.need<engine::ui::ImageView>(path + "/Image_color")};
}

// Finds the config row through the reward's display look and takes the first text column present,
// heroinfo before describe. Without a show type, a row or either text the result is empty, so the
// caller can put it on a label unchecked.
std::string describeOf(std::int64_t rewardType, std::int64_t defineid) {
    const DialogParts::ItemLook look = DialogParts::lookOf(rewardType, defineid);
    if (!look.showType) {
        return "";
    }
    const gamedata::Json* row = GlobalFun::getCSVDataWithShowType(look.defineid, *look.showType);
    if (row == nullptr || !row->is_object()) {
        return "";
    }
    for (const char* column : {"heroinfo", "describe"}) {
        const auto text = row->find(column);
        if (text != row->end() && text->is_string()) {
            return text->get<std::string>();
        }
    }
    return "";
}

}  // namespace

// ---- main window ----

void GrouponMainUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .tips = binder.ref<engine::Node>("//Image_tips"),
        .list = binder.ref<engine::ui::ListView>("//ListView_list"),
        .itemModel = binder.ref<engine::Node>("//Panel_itemModel"),
        .curCount = binder.ref<engine::ui::Text>("//Panel_curItem/Text_num"),
        .name = binder.ref<engine::ui::Text>("//Text_name"),
        .des = binder.ref<engine::ui::Text>("//Text_des"),
        .end = binder.ref<engine::Node>("//Image_end"),
        .buyLimit = binder.ref<engine::ui::Text>("//Text_buyLimit"),
        .geted = binder.ref<engine::Node>("//Image_geted"),
        .buyNum = binder.ref<engine::ui::Text>("//Text_buyNum"),
        .price = binder.ref<engine::ui::Text>("//Text_pirce"),
        .card = binder.ref<engine::ui::Text>("//Text_card"),
        .bar = binder.ref<engine::ui::LoadingBar>("//LoadingBar_tiao"),
        .endTime = binder.ref<engine::ui::Text>("//Text_endTime"),
        .encTime = binder.ref<engine::ui::Text>("//Text_encTime"),
        .myScore = binder.ref<engine::ui::Text>("//Text_myScore"),
        .myCard = binder.ref<engine::ui::Text>("//Text_myCard"),
        .buy = binder.onClickRef<engine::ui::Widget>("//Button_buy", [this] { showUI(eUI::UI_GrouponTips); }),
        .sells = refsOf<engine::ui::Text, kTiers>([&](std::size_t at) -> auto& {
            return binder.ref<engine::ui::Text>("//Text_sell" + std::to_string(at + 1));
        }),
        .limits = refsOf<engine::ui::Text, kTiers>([&](std::size_t at) -> auto& {
            return binder.ref<engine::ui::Text>("//Text_num" + std::to_string(at + 1));
        }),
    };
    // Hidden until showRedPoint, at the end of build, reports a reward that can be claimed.
    widgets_->tips->setVisible(false);
    // The pattern for the list entries; buildList clones it and shows the copies.
    widgets_->itemModel->setVisible(false);
    curHead_ = headUnder(binder, "//Panel_curItem");
    binder.need<engine::ui::Text>("//Text_explain")->setString(gamedata::getConsStr(kExplainText));
    binder.onClick("//Button_help", [] { GlobalFun::showHelp(kHelp); });
    binder.onClick("//Button_reward", [this] { showUI(eUI::UI_GrouponReward); });
    binder.onClick("//Button_exit", [this] { close(); });

    // The handlers are registered before baseInfo and showRedPoint run, because both send notices
    // this window must receive itself: the first product is drawn in answer to
    // GROUPON_UPDATECURITEM, and the tips mark is set by GROUPON_SETREDPOINT.
    registEvent(EVT::GROUPON_UPDATENUM, EventHandler([this](const EventArgs&) {
                    showNumbers(PlayerData::get().getMoney(MoneyType::tgjf),
                                PlayerData::get().getMoney(MoneyType::tgj));
                }),
                this);
    registEvent(EVT::GROUPON_UPDATECURITEM, EventHandler([this](const EventArgs&) { showCurItem(); }), this);
    registEvent(EVT::GROUPON_UPDATELIMIT, EventHandler([this](const EventArgs&) { showLimit(); }), this);
    registEvent(EVT::GROUPON_UPDATEPRICE, EventHandler([this](const EventArgs&) { showPrice(); }), this);
    // This event brings the new totals with it, while GROUPON_UPDATENUM carries none and has them
    // read from PlayerData.
    registEvent([this](const evt::GROUPON_SETNUM& held) { showNumbers(held.score, held.vouchers); });
    registEvent(EVT::GROUPON_UPDATEITEMLIST, EventHandler([this](const EventArgs&) { drawListDiscounts(); }),
                this);
    registEvent([this](const evt::GROUPON_SETREDPOINT& flag) { widgets_->tips->setVisible(flag.red); });

    // The list comes before baseInfo, since selectProduct marks an entry of items_.
    buildList();
    baseInfo();
    GrouponDataPool::get().showRedPoint();
}

void GrouponMainUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, 4, true);
}

void GrouponMainUI::baseInfo() {
    const std::optional<GrouponInfo>& info = GrouponDataPool::get().getInfoData();
    widgets_->endTime->setString(info ? GrouponLook::endText(info->EndTime) : "");
    widgets_->encTime->setString(info ? GrouponLook::endText(info->EncEndTime) : "");
    showNumbers(PlayerData::get().getMoney(MoneyType::tgjf), PlayerData::get().getMoney(MoneyType::tgj));
    // Replaces the index an earlier visit left in the pool, so the mark in the list and the
    // details agree.
    selectProduct(1);
}

// The amounts are doubles and are cut to whole numbers first, as std::to_string on a double would
// print six decimals.
void GrouponMainUI::showNumbers(double score, double vouchers) {
    widgets_->myScore->setString(std::to_string(static_cast<std::int64_t>(score)));
    widgets_->myCard->setString(std::to_string(static_cast<std::int64_t>(vouchers)));
}

// The index counts from 1, so index 2 lights items_[1] and darkens the others. The details are not
// drawn here: setCurIndex sends the notice that showCurItem answers, and also requests the
// server-wide counts again.
void GrouponMainUI::selectProduct(std::size_t index) {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        items_[i].sel->setVisible(i + 1 == index);
    }
    GrouponDataPool::get().setCurIndex(index);
}

// Redraws what depends on the chosen product. It ends with showLimit and showPrice, which also run
// on their own when only the counts have changed.
void GrouponMainUI::showCurItem() {
    const GroupBuyRow* row = GrouponDataPool::get().getCurItemInfo();
    if (row == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < widgets_->sells.size(); ++i) {
        const bool has = i < row->DisCountAttached.size();
        widgets_->sells[i]->setString(has ? "" : " ");
        if (has) {
            paintDiscount(widgets_->sells[i], row->DisCountAttached[i].DisCount);
            widgets_->limits[i]->setString(std::to_string(row->DisCountAttached[i].Limit));
        }
    }
    // The first entry of Product stands for the whole product, as it does in the list and in the
    // popup after a purchase.
    if (!row->Product.empty()) {
        const gamedata::RewardEntry& product = row->Product.front();
        DialogParts::paintReward(curHead_, widgets_->curCount, product.RewardType, product.DefineID,
                                 static_cast<double>(product.Count), false);
        widgets_->name->setString(DialogParts::lookOf(product.RewardType, product.DefineID).name);
        widgets_->des->setString(describeOf(product.RewardType, product.DefineID));
    }
    showLimit();
    showPrice();
}

// The buying time is tested first, then the purchases left. After EndTime, or without a record,
// the end mark replaces the button, the sold-out mark and the limit text. The reward time has its
// own end, EncEndTime, and plays no part here.
void GrouponMainUI::showLimit() {
    const GrouponDataPool& pool = GrouponDataPool::get();
    const GroupBuyRow* row = pool.getCurItemInfo();
    const std::optional<GrouponInfo>& info = pool.getInfoData();
    if (row == nullptr) {
        return;
    }
    // Clamped at 0 so that the tests below cover every case: BuyCount 5 with 3 bought leaves 2.
    // With 6 bought, an unclamped -1 would show neither the buy button nor the sold-out mark.
    const std::int64_t left = std::max<std::int64_t>(
        0, row->BuyCount -
               static_cast<std::int64_t>(pool.getCountByID(static_cast<std::uint32_t>(row->DefineID))));
    const bool buying = info && GlobalFun::getServerTime() < static_cast<std::int64_t>(info->EndTime);
    widgets_->end->setVisible(!buying);
    widgets_->buyLimit->setVisible(buying);
    if (!buying) {
        widgets_->buy->setVisible(false);
        widgets_->geted->setVisible(false);
        return;
    }
    widgets_->buy->setVisible(left > 0);
    widgets_->geted->setVisible(left == 0);
    widgets_->buyLimit->setString(left == 0 ? gamedata::getConsStr(kSoldOutText)
                                            : gamedata::getConsStr(kLeftText, {left}));
}

// Price, usable vouchers and bar all follow the server-wide count, so this runs after a change of
// product and again when GROUPON_UPDATEPRICE reports new counts.
void GrouponMainUI::showPrice() {
    const GrouponDataPool& pool = GrouponDataPool::get();
    const GroupBuyRow* row = pool.getCurItemInfo();
    if (row == nullptr) {
        return;
    }
    const std::uint32_t all = pool.getAllCountByID(static_cast<std::uint32_t>(row->DefineID));
    widgets_->buyNum->setString(gamedata::getConsStr(kBoughtText, {static_cast<std::int64_t>(all)}));
    const std::int64_t price = pool.getCurPrice();
    widgets_->price->setString(std::to_string(price));
    widgets_->card->setString(std::to_string(pool.getUsableVouchers(price)) + "）");
    // The bar is full at the Limit of tier number kTiers: 150 bought against a limit of 600 gives
    // 25 percent. With fewer tiers top is 0, and the test below then gives an empty bar instead of
    // dividing by zero.
    const std::int64_t top =
        row->DisCountAttached.size() >= kTiers ? row->DisCountAttached[kTiers - 1].Limit : 0;
    widgets_->bar->setPercent(top > 0 ? static_cast<float>(all) / static_cast<float>(top) * 100.0f : 0.0f);
}

// Keeps items_[k], the list entry at k and tab[k] on the same product; selectProduct and
// drawListDiscounts rely on this pairing by position.
void GrouponMainUI::buildList() {
    widgets_->list->removeAllItems();
    items_.clear();
    const std::vector<GroupBuyRow>& tab = GrouponDataPool::get().getTab();
    for (std::size_t k = 0; k < tab.size(); ++k) {
        engine::Node::Ptr node = widgets_->itemModel->clone();
        // The pattern is hidden, and its copy has to be visible whatever clone carries over.
        node->setVisible(true);
        WidgetBinder item = binderFor(*node, std::string(kLayout) + " item");
        const GroupBuyRow& row = tab[k];
        DialogParts::ItemHead head = headUnder(item, "//Panel_item");
        if (!row.Product.empty()) {
            DialogParts::paintHead(
                head, DialogParts::lookOf(row.Product.front().RewardType, row.Product.front().DefineID),
                row.Product.front().RewardType, row.Product.front().DefineID);
        }
        item.need<engine::Node>("//Panel_item/Text_num")->setVisible(false);
        Item entry{*node, item.ref<engine::Node>("//Image_sel"), item.ref<engine::ui::Text>("//Text_sell")};
        entry.sel->setVisible(false);
        // Captured by value, since k changes with each round; adding 1 gives the pool's numbering.
        const std::size_t index = k + 1;
        DialogParts::onClick(head.icon.get(), [this, index] { selectProduct(index); });
        items_.push_back(entry);
        widgets_->list->pushBackCustomItem(node);
    }
    // Runs after the loop because it paints the labels stored in items_.
    drawListDiscounts();
}

// Each product has its own server-wide count and so its own tier; one reply with counts therefore
// repaints the whole list. Stopping at the shorter of the two lists keeps both accesses in range
// should the pool's table change size after the list was built.
void GrouponMainUI::drawListDiscounts() {
    const GrouponDataPool& pool = GrouponDataPool::get();
    const std::vector<GroupBuyRow>& tab = pool.getTab();
    for (std::size_t k = 0; k < items_.size() && k < tab.size(); ++k) {
        const GroupBuyTier* tier =
            GrouponPricing::tierAt(tab[k], pool.getAllCountByID(static_cast<std::uint32_t>(tab[k].DefineID)));
        // Where tierAt gives null, 0 is painted instead, which discountColor leaves white.
        paintDiscount(items_[k].sell, tier != nullptr ? tier->DisCount : 0);
    }
}

// ---- confirmation ----

void GrouponTipsUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .wind = binder.ref<engine::Node>("//Panel_wind"),
    };
    const GrouponDataPool& pool = GrouponDataPool::get();
    // The amounts are worked out once, when the window is built; buyEvent computes price and
    // vouchers anew when the button is pressed.
    const std::int64_t price = pool.getCurPrice();
    const std::int64_t cap = pool.getVoucherCap(price);
    const std::int64_t usable = pool.getUsableVouchers(price);
    engine::Node* panel = binder.need<engine::Node>("//Panel_richPanel");
    panel->removeAllChildren();
    // The text takes the price split in two: 1000 with 200 usable vouchers gives 800 and 200.
    engine::ui::RichText::Ptr rich =
        engine::ui::RichText::createWithMarkup(gamedata::getConsStr(kPayText, {price - usable, usable}));
    rich->setName("RichText_pay");
    rich->setAnchorPoint({0, 0});
    panel->addChild(rich);
    // Shows the most this price allows, regardless of how many vouchers the player holds.
    binder.need<engine::ui::Text>("//Text_getnum")->setString(std::to_string(cap) + "）");
    // Nothing is passed on, as buyEvent takes the current product from the pool. This window
    // closes whether the request goes out or buyEvent opens its other window.
    binder.onClick("//Button_ok", [this] {
        GrouponDataPool::get().buyEvent();
        close();
    });
    binder.onClick("//Button_cancel", [this] { close(); });
}

void GrouponTipsUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->wind);
}

// ---- score rewards ----

std::vector<GroupBuyAchievementRow> GrouponRewardUI::sortedRows() {
    std::vector<GroupBuyAchievementRow> rows;
    for (const auto& [key, row] : gamedata::loader().table<GroupBuyAchievementRow>().rows()) {
        rows.push_back(*row);
    }
    const GrouponDataPool& pool = GrouponDataPool::get();
    // Unclaimed rows come first, and each group rises by threshold: of 100, 200 and 300 with 100
    // claimed, the order is 200, 300, 100.
    std::sort(rows.begin(), rows.end(),
              [&pool](const GroupBuyAchievementRow& a, const GroupBuyAchievementRow& b) {
                  const bool claimedA = pool.getScoreRewardState(static_cast<std::uint32_t>(a.defineid));
                  const bool claimedB = pool.getScoreRewardState(static_cast<std::uint32_t>(b.defineid));
                  return claimedA != claimedB ? !claimedA : a.defineid < b.defineid;
              });
    return rows;
}

void GrouponRewardUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .wind = binder.ref<engine::Node>("//Panel_wind"),
        .rewardModel = binder.ref<engine::Node>("//Panel_model/Panel_itemModel"),
    };
    binder.onClick("//Button_close", [this] { close(); });
    engine::Node* model = binder.need<engine::Node>("//Panel_model");
    model->setVisible(false);
    // Filled before the table is created, since the table takes its number of rows from
    // list_.size().
    list_ = sortedRows();
    engine::Node::Ptr copy = model->clone();
    copy->setVisible(true);
    table_.create(*this, *binder.need<engine::Node>("//Panel_tablePanel"), copy,
                  {[this] { return list_.size(); },
                   [](WidgetBinder& cell) {
                       auto parts = std::make_shared<Cell>(Cell{
                           .rewards = cell.ref<engine::ui::ListView>("//ListView_list"),
                           .condition = cell.ref<engine::ui::Text>("//Text_condition"),
                           .get = cell.ref<engine::ui::Widget>("//Button_get"),
                           .geted = cell.ref<engine::Node>("//Image_geted"),
                       });
                       // Every cell is a copy of Panel_model and so contains the reward pattern
                       // too; it is hidden here so that only the filled clones in the list show.
                       cell.need<engine::Node>("//Panel_itemModel")->setVisible(false);
                       return parts;
                   },
                   [this](Cell& cell, std::size_t index) { drawCell(cell, index); }});
    registEvent(EVT::GROUPON_UPDATECELLINFO, EventHandler([this](const EventArgs&) { claimed(); }), this);
}

void GrouponRewardUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->wind);
}

void GrouponRewardUI::drawCell(Cell& cell, std::size_t index) {
    const GroupBuyAchievementRow& row = list_[index];
    cell.index = index;
    // A cell may still hold the rewards of an earlier draw, and without clearing the new ones
    // would be added behind them.
    cell.rewards->removeAllItems();
    for (const gamedata::RewardEntry& reward : row.Reward) {
        engine::Node::Ptr node = widgets_->rewardModel->clone();
        node->setVisible(true);
        WidgetBinder item = binderFor(*node, std::string(kLayout) + " reward");
        DialogParts::paintReward(headUnder(item, "/"), item.need<engine::ui::Text>("//Text_num"),
                                 reward.RewardType, reward.DefineID, static_cast<double>(reward.Count),
                                 false);
        cell.rewards->pushBackCustomItem(node);
    }
    // The same whole number serves the text and the test for the button, so both agree: 250
    // against a threshold of 300 shows 250/300 and stays disabled.
    const auto score = static_cast<std::int64_t>(PlayerData::get().getMoney(MoneyType::tgjf));
    cell.condition->setString(gamedata::getConsStr(kConditionText, {row.defineid}) + "（" +
                              std::to_string(score) + "/" + std::to_string(row.defineid) + "）");
    const auto threshold = static_cast<std::uint32_t>(row.defineid);
    const bool done = GrouponDataPool::get().getScoreRewardState(threshold);
    cell.get->setVisible(!done);
    cell.geted->setVisible(done);
    if (!done) {
        UIExtends::setBtnStateEnable(cell.get, row.defineid <= score);
        // Threshold and index are captured as they were when the cell was drawn. The index is kept
        // in curIndex_ for claimed, because GROUPON_UPDATECELLINFO does not say which reward was
        // paid.
        DialogParts::onClick(cell.get, [this, threshold, index] {
            curIndex_ = index;
            sendGetGroupBuyAchievementEvent(threshold);
        });
        // Comes last, so the score decides whether touches arrive, whatever the two calls above
        // have set.
        cell.get->setTouchEnabled(row.defineid <= score);
    }
}

// Runs after the pool has recorded the claim, so sorting again moves the row in among the claimed
// ones. An index outside the list, as with an empty table, ends it without a popup.
void GrouponRewardUI::claimed() {
    if (curIndex_ >= list_.size()) {
        return;
    }
    // A copy taken before the new sorting: curIndex_ refers to the old order, and a reference
    // would no longer be valid once list_ is replaced.
    const GroupBuyAchievementRow row = list_[curIndex_];
    list_ = sortedRows();
    // Sorting can shift several rows at once, so the whole table is drawn again and not just the
    // claimed cell.
    table_.reload();
    CommonAwardTips::Args popup;
    for (const gamedata::RewardEntry& reward : row.Reward) {
        popup.rewards.push_back(CommonAwardTips::make(static_cast<int>(reward.RewardType),
                                                      static_cast<int>(reward.DefineID), reward.Count));
    }
    openWindow(eUI::UI_CommonAwardTips, popup);
}
