/*
 * Runs the forging page from layout to result list. The open reply names the current craftsman and
 * the prices; a forging request is checked against them and sent, and its reply is routed by
 * recvForgingResult to a single update, a timed playback or the result window. Those routes meet
 * in updateUI, which moves the highlight, appends the item and redraws. The grid and the sell
 * count are drawn from results_, a local list, while the title count comes from the inventory.
 * Nothing can be forged until a reply has named a craftsman.
 */
#include "app/ui/shenjiangge/ShenJiangGeMainUI.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/SoulWeaponForgingPacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/InventoryEvents.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/common/FeatureServices.h"
#include "app/ui/common/baseInfo/BaseInfoData.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shenjiangge/ShenJiangGetItem.h"
#include "app/ui/shenjiangge/ShenjianggeWindowIds.h"
#include "app/ui/shenjiangge/SoulWpForgingEvents.h"
#include "app/ui/shenjiangge/SoulWpForgingMsg.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

#include <cmath>

namespace {

// `ShopType::SOULWP`, the soul-weapon shop; the number is shared with the game server.
constexpr int kSoulWeaponShop = 20;
constexpr std::int64_t kForgingHelp = 79;
constexpr std::int64_t kForgingCountText = 110229;
constexpr int kForgingRowSize = 5;

// Guards each use of a server number as a panel index: panels sit at number - 1, so 0 or 6 would
// reach outside the five.
bool forgingPanelNumber(int state) {
    return state >= 1 && state <= ShenJiangGeMainUI::kCraftsmen;
}

// Gives an empty string for a type without an icon, and the caller then leaves the image as it is.
std::string forgingPriceIcon(std::int64_t type, std::int64_t defineid) {
    if (type == RewardType::unbind) {
        return "ui/resources/common/icon_mini_yuanbao2.png";
    }
    if (type == RewardType::bind) {
        return "ui/resources/common/jinbi_s.png";
    }
    if (type == RewardType::commodity) {
        return GlobalFun::getCommodityIconName(defineid).icon;
    }
    return "";
}

}  // namespace

// The constructor is private, so std::make_shared cannot reach it and the object is made with new.
// Building is a second step, which keeps the constructor down to storing the host.
std::shared_ptr<ShenJiangGeMainUI> ShenJiangGeMainUI::create(GameUI& host) {
    std::shared_ptr<ShenJiangGeMainUI> page(new ShenJiangGeMainUI(host));
    page->build();
    return page;
}

ShenJiangGeMainUI::ShenJiangGeMainUI(GameUI& host) : host_(host) {}

ShenJiangGeMainUI::~ShenJiangGeMainUI() {
    // The handlers were registered with this page as their owner and capture it, so they have to
    // go first; an event sent later would otherwise call into a destroyed object.
    for (EvtId event : {EVT::SOULWP_OPEN_FORGING_OK, EVT::SOULWP_FORGING_OK, EVT::EQUIP_SELL_RESULT}) {
        EventManager::removeObjectAllFunc(event, this);
    }
    if (root_) {
        root_->stopAllActions();
        root_->unscheduleAll();
    }
}

void ShenJiangGeMainUI::build() {
    root_ = GlobalFun::loadUI(kLayout);
    const bool loaded = root_ != nullptr;
    // An empty layout takes the place of one that failed to load, so root_ is never null for the
    // binding below or for getRootCtrl. The binder learns of the failure through its last
    // argument.
    if (!loaded) {
        engine::log::error("ShenJiangGeMainUI: {} cannot be loaded", kLayout);
        root_ = engine::ui::Layout::create();
    }
    binder_.emplace(host_, *root_, kLayout, loaded);
    WidgetBinder& binder = *binder_;
    widgets_ = Widgets{
        .arrows = refsOf<engine::Node, 3>([&](std::size_t i) -> auto& {
            return binder.ref<engine::Node>("//Image_arrow" + std::to_string(i + 1));
        }),
        .blocker = binder.ref<engine::Node>("//Panel_blocker"),
        .titleCount = binder.ref<engine::ui::Text>("//Text_titleCount"),
        .sellCount = binder.ref<engine::ui::Text>("//Text_sellCount"),
        .grid = binder.ref<engine::ui::ListView>("//ListView_result"),
        .panels = {},
    };
    // The panels are pushed in number order, which makes craftsman 3 the element at index 2;
    // updateUI and forgingTwenty rely on this. The widgets inside carry the same names in each
    // panel, so every panel gets a binder of its own, rooted at its node.
    for (int number = 1; number <= kCraftsmen; ++number) {
        auto& node = binder.ref<engine::Node>("//Panel_" + std::to_string(number));
        WidgetBinder part(host_, node, "craftsman " + std::to_string(number));
        widgets_->panels.push_back({
            .node = node,
            .button = part.onClickRef<engine::ui::Button>("//Button_make", [this] { sendForgingMsg(); }),
            .price = part.ref<engine::ui::Text>("//Text_price"),
            .priceIcon = part.ref<engine::ui::ImageView>("//Image_price"),
            .select = part.ref<engine::Node>("//Image_select"),
        });
    }
    widgets_->blocker->setVisible(false);
    widgets_->titleCount->setString("0");
    // The row template stays out of the list, which reloading it would destroy.
    rowTemplate_ = binder.need<engine::Node>("//Panel_row")->shared_from_this();
    // Detaching comes after rowTemplate_ has taken shared ownership; in the other order the node
    // could die with its last owner.
    rowTemplate_->removeFromParent();
    binder.onClick("//CreateButton", [this] { sendForgingMsg(kForgeTwenty); });
    binder.onClick("//CreateButton_200", [this] { sendForgingMsg(kForgeTwoHundred); });
    binder.onClick("//AutoSellButton", [this] { sell(); });
    binder.onClick("//ShopButton", [] { FeatureServices::get().openMarket(kSoulWeaponShop, 1); });
    binder.onClick("//Button_help", [] { GlobalFun::showHelp(kForgingHelp); });
    // Starts the list with the forged items already in the bag, one entry per stack, so that they
    // can be seen and sold before anything new is forged.
    for (const auto& [id, stack] : InventoryData::get().stacks(ItemShowType::nomalcom)) {
        if (id == kForgedItem) {
            results_.push_back({RewardType::commodity, id, static_cast<std::int64_t>(stack->data.count)});
        }
    }
    // With no craftsman known yet this first pass turns every forging button off and greys the
    // price icons.
    updateUI(std::nullopt, nullptr, nullptr);
    reloadGrid();
    drawCounts();

    // The reply is lent by pointer for the length of the call only; updateUI copies the prices it
    // keeps.
    EventManager::registEvent(EventHandler([this](const evt::SOULWP_OPEN_FORGING_OK& open) {
                                  updateUI(open.reply.state, &open.reply.itemlist, nullptr);
                                  drawCounts();
                              }),
                              this);
    EventManager::registEvent(
        EventHandler([this](const evt::SOULWP_FORGING_OK& forged) { recvForgingResult(forged.reply); }),
        this);
    EventManager::registEvent(EventHandler([this](const evt::EQUIP_SELL_RESULT&) {
                                  // Only the forged item leaves the list, since sell offers
                                  // nothing else; other results stay until the page is gone.
                                  std::erase_if(results_,
                                                [](const Entry& e) { return e.defineid == kForgedItem; });
                                  reloadGrid();
                                  drawCounts();
                              }),
                              this);
}

void ShenJiangGeMainUI::updatePanelUI() {
    SendOpenSoulWpForging();
}

// The blocker's visibility is itself the playback flag: forgingTwenty shows it and the last
// playback step hides it, so the two cannot disagree.
bool ShenJiangGeMainUI::playing() const {
    return widgets_ && widgets_->blocker->isVisible();
}

// Sums the local list, not the bag. Entries of 3 and 2 forged items beside 10 of another item give
// 5.
std::int64_t ShenJiangGeMainUI::sellCount() const {
    std::int64_t total = 0;
    for (const Entry& entry : results_) {
        total += entry.defineid == kForgedItem ? entry.count : 0;
    }
    return total;
}

// Each argument may be absent, and its part of the page then stays as it was: no state keeps the
// current craftsman, null prices keep the old ones, a null item adds no result. The former
// craftsman is remembered first, because the pulse and the arrows react to a change only.
void ShenJiangGeMainUI::updateUI(std::optional<std::uint8_t> state,
                                 const std::vector<pkt::OneCostItem>* prices, const pkt::OneInvReward* item) {
    const std::optional<int> before = current_;
    if (state) {
        current_ = *state;
    }
    if (prices != nullptr) {
        for (const pkt::OneCostItem& entry : *prices) {
            // An entry without a cost or with a number outside 1 to 5 is passed over; without this
            // test front() would read an empty list or the panel index would run out of range.
            if (entry.cost.empty() || !forgingPanelNumber(entry.no)) {
                continue;
            }
            const pkt::OneInvReward& price = entry.cost.front();
            const Panel& panel = widgets_->panels[static_cast<std::size_t>(entry.no - 1)];
            panel.price->setString(std::to_string(price.count));
            if (const std::string icon = forgingPriceIcon(price.type, price.defineid); !icon.empty()) {
                UIExtends::setImage(panel.priceIcon, icon, false);
            }
            // Kept for sendForgingMsg, which checks the player's means against it before sending.
            prices_[entry.no] = price;
        }
        // Takes the first entry that has a cost, whatever its number. Its item is the one whose
        // held amount drawCounts writes in the title.
        for (const pkt::OneCostItem& entry : *prices) {
            if (!entry.cost.empty()) {
                firstPrice_ = entry.cost.front();
                break;
            }
        }
    }
    for (int number = 1; number <= kCraftsmen; ++number) {
        const Panel& panel = widgets_->panels[static_cast<std::size_t>(number - 1)];
        // An empty current_ equals no number, so before the first reply no panel is active.
        const bool active = current_ == number;
        // The fifth craftsman never shows the selection mark; when current, it is told apart by
        // its button and price icon alone.
        panel.select->setVisible(active && number != eMorlundVashtor);
        panel.button->setTouchEnabled(active);
        panel.button->setBright(active);
        UIExtends::setGray(panel.priceIcon, active ? 0 : 1);
        // The panel swells to 1.2 and back in 0.4 seconds, only during a playback and only when
        // the craftsman changes. Two results in a row for the same one pulse once, and a single
        // forging does not pulse.
        if (active && playing() && before != current_) {
            panel.node->runAction(
                engine::Sequence::create(engine::ScaleTo::create(0.2, 1.2), engine::ScaleTo::create(0.2, 1)));
        }
    }
    // An unchanged craftsman leaves the arrows alone, so a running blink is not restarted by each
    // result.
    if (before != current_) {
        for (std::size_t i = 0; i < widgets_->arrows.size(); ++i) {
            widgets_->arrows[i]->stopAllActions();
            // Stopping the blink can leave an arrow half faded, so full opacity is put back before
            // the choice is made anew. Arrow 2 blinks for craftsman 2; craftsmen 4 and 5 have no
            // arrow, and then all three stay still.
            widgets_->arrows[i]->setOpacity(255);
            if (current_ && static_cast<std::size_t>(*current_) == i + 1) {
                widgets_->arrows[i]->runAction(engine::RepeatForever::create(
                    engine::Sequence::create(engine::FadeOut::create(0.8), engine::FadeIn::create(0.8))));
            }
        }
    }
    if (item != nullptr) {
        results_.push_back({item->type, item->defineid, item->count});
        reloadGrid();
    }
    drawCounts();
}

// The two numbers have different sources: the sell count adds up results_, the title asks the
// inventory for the item of the first price and shows 0 until a price is known.
void ShenJiangGeMainUI::drawCounts() {
    const std::int64_t sum = sellCount();
    widgets_->sellCount->setVisible(sum > 0);
    widgets_->sellCount->setString(std::to_string(sum));
    const std::int64_t held =
        firstPrice_ ? InventoryData::get().GetItemCount(ItemShowType::nomalcom, firstPrice_->defineid) : 0;
    widgets_->titleCount->setString(std::to_string(held));
}

void ShenJiangGeMainUI::reloadGrid() {
    widgets_->grid->removeAllItems();
    // Rounds up to whole rows: 11 results give (11 + 4) / 5 = 3, and an empty list gives 0.
    const std::size_t rows = (results_.size() + kForgingRowSize - 1) / kForgingRowSize;
    for (std::size_t r = 0; r < rows; ++r) {
        engine::Node::Ptr row = rowTemplate_->clone();
        row->setVisible(true);
        WidgetBinder part(host_, *row, "result row");
        for (int c = 0; c < kForgingRowSize; ++c) {
            const std::size_t index = r * kForgingRowSize + static_cast<std::size_t>(c);
            auto* slot = part.need<engine::Node>("//Panel_slot" + std::to_string(c + 1));
            // Hides the unused tail of the last row; with 11 results the third row shows one slot
            // and hides four.
            slot->setVisible(index < results_.size());
            if (index >= results_.size()) {
                continue;
            }
            // A copy, because the tap handler below outlives this loop while results_ may grow or
            // shrink and move its elements.
            const Entry entry = results_[index];
            WidgetBinder cell(host_, *slot, "result slot");
            const GlobalFun::ShowInfo shown = GlobalFun::getRewardUiInfo(entry.type, entry.defineid);
            auto* icon = cell.onClick<engine::ui::ImageView>("//Image_icon", [entry] {
                const auto [listed, showType] =
                    GlobalFun::rewardType2ItemShowType(entry.defineid, entry.type);
                GlobalFun::showInfo(listed, showType);
            });
            UIExtends::setImage(icon, shown.icon, false);
            GlobalFun::showFragment(icon, entry.defineid, entry.type);
            UIExtends::setImage(cell.need<engine::ui::ImageView>("//Image_frame"),
                                GlobalFun::getQuilityBorder(shown.color), false);
            UIExtends::setImage(cell.need<engine::ui::ImageView>("//Image_bg"),
                                baseinfo::qualityBackground(shown.color), false);
            cell.need<engine::ui::Text>("//Text_count")
                ->setString(gamedata::getConsStr(kForgingCountText, {entry.count}));
            auto* name = cell.need<engine::ui::Text>("//Text_name");
            name->setString(shown.name);
            const engine::Color3B colour = baseinfo::qualityColour(shown.color);
            name->setTextColor({colour.r, colour.g, colour.b, 255});
        }
        widgets_->grid->pushBackCustomItem(row);
    }
    // New results are appended, so the end of the list is where the latest one stands.
    if (rows > 1) {
        widgets_->grid->jumpToBottom();
    }
}

// Checks the price of one forging before sending, also for the 20 and 200 buttons, so a batch
// passes with enough for a single one and may come back shorter than asked. A craftsman without a
// known price is sent unchecked. The first missing means ends the call with its own tip or window,
// and nothing is sent.
void ShenJiangGeMainUI::sendForgingMsg(std::optional<std::uint8_t> kind) {
    if (!current_) {
        engine::log::error("ShenJiangGeMainUI: no craftsman named yet; the forging is not sent");
        return;
    }
    const auto price = prices_.find(*current_);
    if (price != prices_.end()) {
        const pkt::OneInvReward& cost = price->second;
        if (cost.type == RewardType::bind && PlayerData::get().getBind() < cost.count) {
            GlobalFun::showErroTips("银币不足！");
            return;
        }
        if (cost.type == RewardType::unbind && PlayerData::get().getUnbind() < cost.count) {
            host_.showUI(eUI::UI_ShopGoldNotEnough);
            return;
        }
        if (cost.type == RewardType::commodity &&
            InventoryData::get().GetItemCount(ItemShowType::nomalcom, cost.defineid) < cost.count) {
            host_.showUI(eUI::UI_DropinfoAcquire,
                         DropinfoAcquireUI::Args{cost.defineid, ItemShowType::nomalcom, 0});
            return;
        }
    }
    // A plain tap sends the craftsman's own number, such as 3, in the same byte that carries 20 or
    // 200; the ranges do not overlap.
    const std::uint8_t sent = kind.value_or(static_cast<std::uint8_t>(*current_));
    SendSoulWpForging(sent);
    // Remembered only once a request has gone out, so that recvForgingResult can tell what the
    // reply answers.
    lastKind_ = sent;
}

// Chooses by the request first and by the size second. A 200 request opens the window even if only
// 12 results come back, while 12 results for a 20 request are played; more than 20 open the window
// in either case. An empty reply changes nothing unless 200 was asked for.
void ShenJiangGeMainUI::recvForgingResult(const pkt::SC_SoulWpForgingResult& reply) {
    const std::vector<pkt::ForgingRet>& results = reply.resultlist;
    if (lastKind_ == kForgeTwoHundred || results.size() > static_cast<std::size_t>(kPlaybackSize)) {
        showItem(results);
    } else if (results.size() == 1) {
        updateUI(results.front().state, nullptr, &results.front().item);
    } else if (results.size() >= 2) {
        forgingTwenty(results);
    }
    // Cleared so that a later reply is not judged by this request.
    lastKind_.reset();
}

// Lays all steps out at once, result i at i times 0.55 seconds, so twenty results end after 19 *
// 0.55 = 10.45 seconds. The blocker covers the page from before the first step until the last.
// Each step holds its own copy of the result, since the reply is gone by the time it runs.
void ShenJiangGeMainUI::forgingTwenty(const std::vector<pkt::ForgingRet>& results) {
    widgets_->blocker->setVisible(true);
    const std::size_t count = results.size();
    for (std::size_t i = 0; i < count; ++i) {
        const pkt::ForgingRet result = results[i];
        const bool last = i + 1 == count;
        // A result that names no craftsman is not played; the last step still ends the playback.
        engine::Node* runner =
            forgingPanelNumber(result.state) ? widgets_->panels[result.state - 1u].node.get() : root_.get();
        runner->scheduleOnce(
            [this, result, last, count] {
                if (forgingPanelNumber(result.state)) {
                    updateUI(result.state, nullptr, &result.item);
                }
                if (last) {
                    widgets_->blocker->setVisible(false);
                    // A playback shorter than twenty means the batch stopped early, which the tip
                    // puts down to missing items; 12 results bring it up, 20 do not.
                    if (count < static_cast<std::size_t>(kPlaybackSize)) {
                        GlobalFun::showErroTips("道具不足！");
                    }
                }
            },
            kPlaybackStep * static_cast<double>(i));
    }
}

// Adds the results to the list without redrawing and leaves the last one to updateUI, which
// appends it, sets the craftsman and rebuilds the grid once for the whole batch.
void ShenJiangGeMainUI::showItem(const std::vector<pkt::ForgingRet>& results) {
    std::vector<ShenJiangGetItem::Entry> shown;
    const auto display = [](const pkt::OneInvReward& item) {
        const auto [listed, showType] = GlobalFun::rewardType2ItemShowType(item.defineid, item.type);
        const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(item.type, item.defineid);
        return ShenJiangGetItem::Entry{item.count, listed,   showType.value_or(0), info.icon, info.name,
                                       info.color, item.type};
    };
    // Written as i + 1 < size because size - 1 would wrap around to a huge number for an empty
    // reply.
    for (std::size_t i = 0; i + 1 < results.size(); ++i) {
        if (forgingPanelNumber(results[i].state) && results[i].item.defineid != 0) {
            results_.push_back({results[i].item.type, results[i].item.defineid, results[i].item.count});
            shown.push_back(display(results[i].item));
        }
    }
    if (!results.empty() && results.back().item.defineid != 0) {
        shown.push_back(display(results.back().item));
    }
    host_.showUI(eUI::UI_SHENJIANGGEGETITEMUI, ShenJiangGetItem::Args{std::move(shown)});
    if (!results.empty()) {
        updateUI(results.back().state, nullptr, &results.back().item);
    }
}

// Offers the whole sum as one item and count. The list is not touched here; its rows go when
// EQUIP_SELL_RESULT arrives.
void ShenJiangGeMainUI::sell() {
    FeatureServices::get().sellItems(ItemShowType::soulwpsp, {{std::to_string(kForgedItem), sellCount()}});
}
