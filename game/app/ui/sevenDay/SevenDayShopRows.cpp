/*
 * Sorts, draws and sells the rows of the opening event's shop. `bindRow` and `drawRow` handle a
 * cell, with stock read from the data pool and balances from the player's records. `Buyer` carries
 * one purchase at a time: `press` checks the price and stores the row, then goes on to the amount
 * window, the choice window or straight to the request. Later steps work from that stored state,
 * and `updateCell` turns the awaited reply into the list of rewards to show.
 */
#include "app/ui/sevenDay/SevenDayShopRows.h"

#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/SevenDayPacket.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/common/shop/ShopPurchaseUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/midas/Midas.h"
#include "app/ui/sevenDay/SevenDayChoiseUI.h"
#include "app/ui/sevenDay/SevenDayDataPool.h"
#include "app/ui/sevenDay/SevenDayMsg.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace sevendayshop {
namespace {

constexpr float kShopIconGap = 10;
constexpr std::int64_t kTextSoulCoinsShort = 110036;
constexpr std::int64_t kTextBuyLimit = 110206;
constexpr std::int64_t kTextRemaining = 110215;

// Badges first, smaller first.
bool badgeBefore(std::int64_t a, std::int64_t b) {
    // 0 means no badge: 3 goes before 0, and 0 before 3 is false. Two zeros compare false both
    // ways, as a sort order requires.
    if (a == 0 || b == 0) {
        return a != 0;
    }
    return a < b;
}

// Every type other than `unbind` is answered with the `bind` balance, so the result means
// something only for a type that passes `isCurrency`.
double balanceOf(std::int64_t type) {
    return type == static_cast<std::int64_t>(RewardType::unbind) ? PlayerData::get().getUnbind()
                                                                 : PlayerData::get().getBind();
}

bool isCurrency(std::int64_t type) {
    return type == static_cast<std::int64_t>(RewardType::unbind) ||
           type == static_cast<std::int64_t>(RewardType::bind);
}

double heldOf(const Triple& cost) {
    const auto [id, showType] = GlobalFun::rewardType2ItemShowType(cost.id, cost.type);
    // A type with no show type counts as none held, so a cost of 1 or more in it is never covered.
    return showType ? GlobalFun::getGoodsCount(*showType, id) : 0;
}

}  // namespace

// Takes the first three values of a config entry; a shorter entry gives a default `Triple` instead
// of reading past the end.
Triple tripleOf(const std::vector<std::int64_t>& values) {
    Triple triple;
    if (values.size() >= 3) {
        triple = {values[0], values[1], values[2]};
    }
    return triple;
}

std::int64_t remaining(const gamedata::Day7HotRow& row) {
    // Clamped at 0, so a count bought above the limit reads as sold out: a limit of 5 with 7
    // bought leaves 0, not -2.
    return std::max<std::int64_t>(0, row.maxcount - SevenDayDataPool::get().getBuyNum(row.defineid));
}

// Sold-out rows go last, then badges decide, then the smaller stock comes first, and the id
// settles ties so that the order is stable between draws. A row with badge 5 and 3 left precedes
// one with no badge and 1 left. The stock is read from the pool at each comparison, so a list
// sorted before a purchase may need sorting again after it.
bool sortEvent(const gamedata::Day7HotRow& a, const gamedata::Day7HotRow& b) {
    const std::int64_t ra = remaining(a);
    const std::int64_t rb = remaining(b);
    if ((ra == 0) != (rb == 0)) {
        return ra != 0;
    }
    if (a.sale != b.sale) {
        return badgeBefore(a.sale, b.sale);
    }
    if (ra != 0 && ra != rb) {
        return ra < rb;
    }
    return a.defineid < b.defineid;
}

void sortRows(std::vector<const gamedata::Day7HotRow*>& rows) {
    std::sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return sortEvent(*a, *b); });
}

// Only the first cost decides how the whole row is treated.
bool paidInItems(const gamedata::Day7HotRow& row) {
    return !row.conlist.empty() &&
           tripleOf(row.conlist.front()).type == static_cast<std::int64_t>(RewardType::commodity);
}

// An empty cost list passes, but `buyEnabled` asks only for rows paid in items, which have at
// least one cost.
bool costsHeld(const gamedata::Day7HotRow& row) {
    return std::all_of(row.conlist.begin(), row.conlist.end(), [](const std::vector<std::int64_t>& values) {
        const Triple cost = tripleOf(values);
        return heldOf(cost) >= static_cast<double>(cost.count);
    });
}

// A row priced in currency stays enabled when the balance is too low, because `press` answers that
// case with a window or a tip. A row paid in items is disabled until every cost is held.
bool buyEnabled(const gamedata::Day7HotRow& row) {
    return remaining(row) > 0 && (!paidInItems(row) || costsHeld(row));
}

ShopRow bindRow(WidgetBinder& parts, std::function<void(std::size_t)> press) {
    auto cell = std::make_shared<ShopCell>(ShopCell{
        .root = parts.root(),
        .countCaption = parts.ref<engine::ui::Text>("//Label_countCaption"),
        .count = parts.ref<engine::ui::Text>("//Label_count"),
        .sale = parts.ref<engine::ui::ImageView>("//Image_sale"),
        .strip = parts.ref<engine::ui::ScrollView>("//ScrollView_strip"),
        .iconTemplate = parts.ref<engine::Node>("//Panel_item"),
        .arrowTemplate = parts.ref<engine::Node>("//Image_arrow"),
        .buy = parts.ref<engine::ui::Widget>("//Button_buy"),
    });
    // The listener holds a plain pointer, since the cell refers to the button and a shared one
    // could keep the cell alive through its own widget. The returned row must therefore outlive
    // the clicks. `index` is read at the click, so a reused cell reports the row it shows now.
    ShopCell* kept = cell.get();
    cell->buy->addClickEventListener(
        [kept, press = std::move(press)](engine::ui::Widget*) { press(kept->index); });
    return cell;
}

void drawRow(GameUI& host, ShopCell& cell, const std::string& source, const gamedata::Day7HotRow& row,
             bool closed) {
    cell.countCaption->setString(gamedata::getConsStr(kTextRemaining));
    cell.count->setString(GlobalFun::numberChange(static_cast<double>(remaining(row))) + "/" +
                          GlobalFun::numberChange(static_cast<double>(row.maxcount)));
    engine::ui::ImageView* sale = cell.sale;
    sale->setVisible(row.sale != 0);
    if (row.sale != 0) {
        // The picture is named after ten times the value: a `sale` of 8 loads `activity/80.png`.
        UIExtends::setImage(sale, "activity/" + std::to_string(row.sale * 10) + ".png", false);
    }
    engine::ui::ScrollView* strip = cell.strip;
    engine::Node* iconTemplate = cell.iconTemplate;
    engine::Node* arrowTemplate = cell.arrowTemplate;
    iconTemplate->setVisible(false);
    arrowTemplate->setVisible(false);
    // A cell can be drawn again, so the icons of the last draw are removed first or they would
    // pile up.
    strip->removeAllChildren();
    strip->setTouchEnabled(false);
    const float width = iconTemplate->getContentSize().width;
    float x = kShopIconGap;
    // Places one icon at `x` and moves `x` on by an icon and a gap, so the call order is the order
    // on screen: costs, arrow, rewards.
    const auto place = [&](const Triple& entry, bool cost) {
        engine::Node::Ptr icon = iconTemplate->clone();
        // Renamed, so the template's name keeps finding the template and not a drawn icon.
        icon->setName("Panel_itemShown");
        icon->setVisible(true);
        icon->setPosition({x, 0});
        x += width + kShopIconGap;
        WidgetBinder head(host, *icon, source + " shop icon");
        auto* bg = head.need<engine::ui::ImageView>("//Image_iconbg");
        auto* picture = head.need<engine::ui::ImageView>("//Image_icon");
        auto* frame = head.need<engine::ui::ImageView>("//Image_color");
        DialogParts::paintReward({bg, picture, frame}, head.need<engine::ui::Text>("//Label_num"), entry.type,
                                 entry.id, static_cast<double>(entry.count), false);
        if (cost && paidInItems(row)) {
            // Each cost is judged by itself: of two item costs, only the one the player lacks
            // turns grey. Currency costs are not greyed.
            const int grey = heldOf(entry) < static_cast<double>(entry.count) ? 1 : 0;
            UIExtends::setGray(bg, grey);
            UIExtends::setGray(picture, grey);
            UIExtends::setGray(frame, grey);
        }
        strip->addChild(icon);
    };
    for (const auto& cost : row.conlist) {
        place(tripleOf(cost), true);
    }
    engine::Node::Ptr arrow = arrowTemplate->clone();
    arrow->setName("Image_arrowShown");
    arrow->setVisible(true);
    // The arrow does not move `x`, so the first reward is placed at the same `x`, and the width
    // below counts only icons.
    arrow->setPosition({x, width / 2});
    strip->addChild(arrow);
    for (const auto& reward : row.enclist) {
        place(tripleOf(reward), false);
    }
    const auto entries = static_cast<float>(row.conlist.size() + row.enclist.size());
    // With icons 80 wide, one cost and two rewards need 90 * 3 + 10 = 280; a strip 300 wide keeps
    // its 300.
    const float needed = (width + kShopIconGap) * entries + kShopIconGap;
    strip->setInnerContainerSize(
        {std::max(needed, strip->getContentSize().width), strip->getContentSize().height});
    engine::ui::Widget* buy = cell.buy;
    // `closed` disables the button whatever the stock and the costs held.
    const bool enabled = !closed && buyEnabled(row);
    buy->setEnabled(enabled);
    buy->setBright(enabled);
}

// Tests the first cost before anything is stored, so a press refused here leaves the state of the
// earlier purchase untouched. Costs paid in items are not tested again; `buyEnabled` covers them
// through the button.
void Buyer::press(const gamedata::Day7HotRow& row, const PurchaseHost::Ptr& host) {
    if (row.conlist.empty() || row.enclist.empty()) {
        engine::log::error("opening event shop: row {} has no price or no goods", row.defineid);
        return;
    }
    const Triple cost = tripleOf(row.conlist.front());
    if (cost.type == static_cast<std::int64_t>(RewardType::unbind) &&
        PlayerData::get().getUnbind() < static_cast<double>(cost.count)) {
        openWindow(eUI::UI_ShopGoldNotEnough);
        return;
    }
    if (cost.type == static_cast<std::int64_t>(RewardType::bind) &&
        PlayerData::get().getBind() < static_cast<double>(cost.count)) {
        if (!midas::openMidasShortcut()) {
            GlobalFun::showTips(kTextSoulCoinsShort);
        }
        return;
    }
    // The row is kept by address and read again by the choice, the purchase and the reply, so it
    // must stay alive until the reply is handled.
    row_ = &row;
    chosen_ = 0;
    currency_ = isCurrency(cost.type);
    unitCost_ = cost.count;
    costType_ = cost.type;
    // The most that stock and balance both allow: with 5 left, a price of 100 and a balance of
    // 250, 250 / 100 = 2. The test for a positive price also guards the division; other rows are
    // bound by stock alone.
    most_ = currency_ && cost.count > 0
                ? std::min<std::int64_t>(remaining(row),
                                         static_cast<std::int64_t>(balanceOf(cost.type)) / cost.count)
                : remaining(row);
    // With `gettype` 0 the buyer gets all the goods, so nothing is chosen. Only a single reward
    // priced in currency gets the amount window; a bundle or an item price is bought once, at
    // once.
    if (row.gettype == 0) {
        if (currency_ && row.enclist.size() == 1) {
            openPurchase(tripleOf(row.enclist.front()), host);
        } else {
            send(0, 1);
        }
        return;
    }
    std::vector<ChoiceReward> options;
    for (const auto& values : row.enclist) {
        const Triple reward = tripleOf(values);
        options.push_back({static_cast<int>(reward.type), static_cast<int>(reward.id), reward.count});
    }
    // The window is opened first, as the event that follows brings it the options.
    openWindow(eUI::UI_SevenDayChoiseUI);
    EventManager::sendEvent(evt::SEVEN_CHOISEENTER{key_, options});
}

// `index` counts from 1, since 0 stands for no choice in the request. With three rewards, 2 picks
// element 1, while 0 and 4 are ignored, as is a result that comes before any row was pressed.
void Buyer::choiseResult(int index, const PurchaseHost::Ptr& host) {
    if (row_ == nullptr || index < 1 || index > static_cast<int>(row_->enclist.size())) {
        return;
    }
    chosen_ = index;
    if (currency_) {
        openPurchase(tripleOf(row_->enclist[static_cast<std::size_t>(index) - 1]), host);
    } else {
        send(index, 1);
    }
}

// `row_` must be set, as the error message reads it; both callers make sure of that.
void Buyer::openPurchase(const Triple& reward, const PurchaseHost::Ptr& host) const {
    if (!host) {
        engine::log::error("opening event shop: no window hosts the purchase of {}", row_->defineid);
        return;
    }
    PurchaseRecord record = ShopPurchaseUI::makeData(
        reward.type, reward.id, std::vector<PurchaseCost>{{costType_, 0, static_cast<double>(unitCost_)}},
        most_, std::nullopt, reward.count, false, std::nullopt, 1, kTextBuyLimit);
    openWindow(eUI::UI_ShopPurchaseUI, ShopPurchaseUI::Args{.host = host, .record = std::move(record)});
}

PurchaseQuote Buyer::calPrice(std::int64_t count) const {
    // The unit price was stored by `press`: 3 pieces at 100 quote 300.
    return {count, {static_cast<double>(count * unitCost_)}};
}

void Buyer::purchase(std::int64_t count) {
    if (row_ != nullptr) {
        // `chosen_` is 0 for a row without a choice, because `press` clears it before opening the
        // amount window.
        send(chosen_, count);
    }
}

// Marks this buyer as waiting, which is what lets `updateCell` take the next reply. `row_` must be
// set.
void Buyer::send(int select, std::int64_t count) {
    sendSevenDayBuyEvent(row_->defineid, select, static_cast<int>(count));
    awaiting_ = true;
}

// The notice carries every buy reply, so a buyer that sent nothing returns nothing. An empty
// optional means there is nothing to show for this reply.
std::optional<std::vector<RewardEntry>> Buyer::updateCell(const pkt::SC_Day7BuyOneRet& reply) {
    if (!awaiting_) {
        return std::nullopt;
    }
    // Cleared before the other tests, so a refused reply ends the wait as well and cannot leave
    // the buyer taking a later one as its own.
    awaiting_ = false;
    if (reply.err != 0 || row_ == nullptr || row_->defineid != reply.buyid) {
        return std::nullopt;
    }
    std::vector<RewardEntry> rewards;
    if (row_->gettype != 0) {
        if (chosen_ >= 1 && chosen_ <= static_cast<int>(row_->enclist.size())) {
            const Triple reward = tripleOf(row_->enclist[static_cast<std::size_t>(chosen_) - 1]);
            // Amounts are scaled by the count in the reply, not the one requested: a reward of 10
            // with `buycount` 3 shows 30.
            rewards.push_back(CommonAwardTips::make(
                static_cast<int>(reward.type), static_cast<int>(reward.id), reward.count * reply.buycount));
        }
        // The choice is used up with its reply; the next one has to come through `choiseResult`.
        chosen_ = 0;
    } else {
        // Without a choice all the goods were bought together, so each is listed.
        for (const auto& values : row_->enclist) {
            const Triple reward = tripleOf(values);
            rewards.push_back(CommonAwardTips::make(
                static_cast<int>(reward.type), static_cast<int>(reward.id), reward.count * reply.buycount));
        }
    }
    return rewards;
}

}  // namespace sevendayshop
