/*
 * Runs the chest window, which shows either the item counts for starting or a laid-out set of
 * chests. Presses on a chest or the open button send requests, and the chests change when the
 * replies arrive as events. A chest-state record rebuilds the view through updateUI; an opening
 * result is applied on top of it by showOpenBoxResult and completed by finishOpening when the
 * effect ends. Between these steps currentRate_, openBoxTimes_ and currentCost_ carry the pending
 * multiplier, the number of the next chest and its price. Chest and entry numbers from the server
 * start at 1, the containers at 0.
 */
#include "app/ui/SeaShip/SeaShipUI.h"

#include "app/global/EventManager.h"
#include "app/global/helper/Openers.h"
#include "app/public/SeaShipChestPacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/SeaShip/SeaShipDataPool.h"
#include "app/ui/SeaShip/SeaShipEvents.h"
#include "app/ui/SeaShip/SeaShipMsg.h"
#include "app/ui/SeaShip/SeaShipTables.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/armature/Armature.h"
#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

HG_REGISTER_WINDOW(SeaShipUI);

namespace {

constexpr double kSlideSeconds = 0.2;
constexpr double kCountUpSeconds = 0.1;
constexpr double kBlinkSeconds = 0.5;
constexpr double kHopSeconds = 0.5;

// A pending multiplier of 0 means none and counts as 1. A multiplier card also counts as 1: with 5
// pending, an ordinary item is taken five times but a card once.
std::int64_t shipMultiplier(std::int64_t multiplier, std::int64_t defineid) {
    return multiplier == 0 || SeaShipUI::cardValue(defineid) != 0 ? 1 : multiplier;
}

}  // namespace

int SeaShipUI::cardValue(std::int64_t defineid) {
    return SeaShipRules::cardValue(defineid);
}

// The climb from count to count * multiplier is cut into eighths. A count of 8 with multiplier 3
// aims at 24 in steps of 2 and yields 10, 12, 14 and so on up to 24; the starting count itself is
// not in the list.
std::vector<std::int64_t> SeaShipUI::countUpSteps(std::int64_t count, std::int64_t multiplier) {
    std::vector<std::int64_t> steps;
    const auto target = static_cast<double>(count * multiplier);
    const double step = (target - static_cast<double>(count)) / 8;
    // A multiplier of 1 or a count of 0 leaves nothing to climb, so the list stays empty.
    if (step <= 0) {
        return steps;
    }
    double shown = static_cast<double>(count);
    while (shown < target) {
        // Capping at the target makes the last value exact even when the eighths do not add up
        // evenly.
        shown = std::min(shown + step, target);
        steps.push_back(engine::floorWhole(shown));
    }
    return steps;
}

void SeaShipUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .usePanel = binder.ref<engine::Node>("//panelUse"),
        .ticketCount = binder.ref<engine::ui::Text>("//quanNumLabel"),
        .chestCount = binder.ref<engine::ui::Text>("//boxNumLabel"),
        .tips = binder.ref<engine::Node>("//tipsImg"),
        .itemPanel = binder.ref<engine::Node>("//itemPanel"),
        .lid = binder.ref<engine::Node>("//gaiziImg"),
        .costPanel = binder.ref<engine::Node>("//costPanel"),
        .costLabel = binder.ref<engine::ui::Text>("//costLabel"),
        .openLook = binder.ref<engine::Node>("//openImg"),
        .giveUpLook = binder.ref<engine::Node>("//giveUpImg"),
        .preview = binder.ref<engine::ui::Widget>("//panelPreview"),
        .arrow = binder.ref<engine::Node>("//arrowSp"),
        .openAni = binder.ref<engine::Node>("//OpenArmature"),
        .swallow = binder.ref<engine::ui::Widget>("//swallowPanel"),
    };
    widgets_->openAni->setVisible(false);
    widgets_->swallow->setVisible(false);
    binder.onClick("//Button_back", [this] { close(); });
    binder.onClick("//Button_help", [] { GlobalFun::showHelp(kHelp); });
    binder.onClick("//Button_OpenOrGiveUp", [this] { pressOpenOrGiveUp(); });
    DialogParts::onClick(widgets_->preview, [this] { touchPreview(); });

    // Chest k and its reward cell: "item<k>" and "reward<k>" of the item panel.
    for (std::size_t chest = 1; chest <= kChests; ++chest) {
        auto& widget = binder.ref<engine::ui::Widget>("//itemPanel/item" + std::to_string(chest));
        widgets_->chests.push_back(widget);
        // The chest number is captured by value and counts from 1, the form that touchChest checks
        // and sends to the server.
        DialogParts::onClick(&widget, [this, chest] { touchChest(chest); });
        auto label = engine::ui::TextBMFont::create("", "font/yuanyang.fnt");
        label->setName("rateLabel");
        label->setScale(0.8f);
        label->setPosition(widget.getContentSize().width / 2, widget.getContentSize().height / 2 - 5);
        label->setVisible(false);
        // The two hops go 2 left and 2 right, so the label is back at its start after each round
        // and does not drift however long it repeats.
        label->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::JumpBy::create(kHopSeconds, {-2, 0}, 5, 1),
                                     engine::JumpBy::create(kHopSeconds, {2, 0}, 5, 1))));
        widget.addChild(label);
        rateLabels_.push_back(label);
        widgets_->rewards.push_back(bindRewardCell(
            binder.ref<engine::ui::Widget>("//itemPanel/reward" + std::to_string(chest)), " reward cell"));
    }
    auto* list = binder.need<engine::ui::ListView>("//panelPreview/listView");
    for (const engine::Node::Ptr& child : list->getItems()) {
        // List items that are not widgets are passed over, so previews_ may be shorter than the
        // list.
        if (auto* cell = dynamic_cast<engine::ui::Widget*>(child.get())) {
            WidgetBinder part = binderFor(*cell, std::string(kLayout) + " preview cell");
            previews_.push_back({.item = bindRewardCell(*cell, " preview cell"),
                                 .already = part.ref<engine::Node>("//alreadyImg"),
                                 .entry = std::nullopt,
                                 .taken = false});
        }
    }
    registEvent([this](const evt::SEASHIP_BOX_INFO& e) { updateUI(e.record); });
    registEvent([this](const evt::SEASHIP_OPEN_BOX_RESULT& e) { showOpenBoxResult(e.record); });
    registEvent([this](const evt::SEASHIP_GIVE_UP& e) { giveUpOpenBox(e.record); });
    // Comes after the cells are bound, since it hides the rewards and clears the preview marks
    // through those lists.
    resetRewordBox();
    updateRateSpStatus();
    showItemCounts();
}

void SeaShipUI::teardown() {
    // The count-up callbacks hold raw pointers to the labels and cells, so their timers must not
    // outlast the window.
    stopCountUp();
}

void SeaShipUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, 1);
    // Showing the window again would otherwise add a second blink to the one still running.
    widgets_->arrow->stopAllActions();
    GlobalFun::BlinkAni(widgets_->arrow, kBlinkSeconds);
}

void SeaShipUI::showItemCounts() {
    const InventoryData& bag = InventoryData::get();
    widgets_->ticketCount->setString("x" +
                                     std::to_string(bag.GetItemCount(ItemShowType::nomalcom, kTicketItem)));
    widgets_->chestCount->setString("x" +
                                    std::to_string(bag.GetItemCount(ItemShowType::nomalcom, kChestItem)));
}

void SeaShipUI::updateUI(const pkt::SC_SeaShipQueryInfo& record) {
    boxState_ = record.flags != 0;
    widgets_->usePanel->setVisible(!boxState_);
    widgets_->tips->setVisible(!boxState_);
    widgets_->openLook->setVisible(!boxState_);
    widgets_->preview->setVisible(boxState_);
    widgets_->itemPanel->setVisible(boxState_);
    widgets_->lid->setVisible(boxState_);
    widgets_->costPanel->setVisible(boxState_);
    widgets_->giveUpLook->setVisible(boxState_);
    // Without a laid-out set the rest of the record is not used; the item counts are refreshed
    // because a set may have cost some.
    if (!boxState_) {
        showItemCounts();
        return;
    }
    currentRate_ = record.xrate;
    // The order matters from here. The reset puts openBoxTimes_ back to 1 and hides all rewards,
    // the cost step adds the opened chests to that 1, and the items step shows their rewards. The
    // rate labels come last because they read which rewards are visible.
    resetRewordBox();
    calOpenRewardBoxCost(&record.tab);
    setItemsInfo(record.tab);
    updateRateSpStatus();
}

void SeaShipUI::resetRewordBox() {
    stopCountUp();
    // This is the number of the chest to open next, not of those already opened, hence 1 for an
    // untouched set.
    openBoxTimes_ = 1;
    currentCost_ = 0;
    allOpen_ = false;
    for (const RewardCell& reward : widgets_->rewards) {
        reward.cell->setVisible(false);
    }
    for (PreviewCell& cell : previews_) {
        setAlreadyGet(cell, false);
    }
}

// With entries, the opened ones are added to openBoxTimes_, so it must have been reset first:
// three opened chests give 1 + 3 = 4, and row 4 holds the next price. With null the caller has
// already raised the number and only the price is looked up.
void SeaShipUI::calOpenRewardBoxCost(const std::vector<pkt::SeaShipItem>* entries) {
    if (entries != nullptr) {
        openBoxTimes_ += std::count_if(entries->begin(), entries->end(),
                                       [](const pkt::SeaShipItem& entry) { return entry.sel_pos != 0; });
    }
    // Past the last row the old price and label stay as they are.
    if (const SeaShipProRow* row = gamedata::loader().row<SeaShipProRow>(openBoxTimes_)) {
        currentCost_ = row->open;
        widgets_->costLabel->setString(std::to_string(row->open));
    }
}

void SeaShipUI::setItemsInfo(const std::vector<pkt::SeaShipItem>& entries) {
    for (const pkt::SeaShipItem& entry : entries) {
        // sel_pos names the chest that gave this entry, and 0 marks an entry not drawn yet. The
        // reward is shown with the multiplier stored in the entry and without counting up, as it
        // was opened earlier.
        if (entry.sel_pos >= 1 && entry.sel_pos <= widgets_->rewards.size()) {
            RewardCell& reward = widgets_->rewards[entry.sel_pos - 1];
            reward.cell->setVisible(true);
            setItemInfo(reward, entry.reward, entry.xrate, false);
        } else if (entry.sel_pos != 0) {
            engine::log::error("SeaShipUI: an entry names chest {}", entry.sel_pos);
        }
    }
    // The previews show the entries in random order, so a place in the list says nothing about an
    // entry's index. Indices are shuffled rather than entries, because an opening result names its
    // entry by index.
    std::vector<std::size_t> order(entries.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    for (std::size_t i = 1; i < order.size(); ++i) {
        // The range includes i itself, so an index may stay where it is; leaving it out would make
        // some orders impossible.
        std::uniform_int_distribution<std::size_t> pick(0, i);
        std::swap(order[pick(random_)], order[i]);
    }
    for (std::size_t k = 0; k < previews_.size(); ++k) {
        PreviewCell& cell = previews_[k];
        cell.item.cell->setVisible(k < order.size());
        if (k >= order.size()) {
            // A spare cell forgets its entry, so a later opening cannot match it by an index from
            // an older set.
            cell.entry.reset();
            continue;
        }
        const pkt::SeaShipItem& entry = entries[order[k]];
        cell.entry = order[k];
        // Previews show the plain amount, since the multiplier is only known once the entry is
        // drawn.
        setItemInfo(cell.item, entry.reward, 1, false);
        setAlreadyGet(cell, entry.sel_pos != 0);
    }
}

// The binder is rooted at the given cell, so the same widget names can be looked up in each cell;
// what only extends the layout name handed to it.
SeaShipUI::RewardCell SeaShipUI::bindRewardCell(engine::ui::Widget& cell, const std::string& what) {
    WidgetBinder part = binderFor(cell, std::string(kLayout) + what);
    return RewardCell{
        .cell = cell,
        .background = part.ref<engine::ui::ImageView>("//Image_iconbg"),
        .icon = part.ref<engine::ui::ImageView>("//Image_icon"),
        .frame = part.ref<engine::ui::ImageView>("//Image_color"),
        .count = part.ref<engine::ui::Text>("//Text_num"),
    };
}

// Draws the reward with its multiplied amount. With countUp and a rate above 1 the label goes back
// to the plain count and climbs by timer: 8 pieces at rate 3 start at 8 and reach 24 after eight
// ticks of 0.1 seconds.
void SeaShipUI::setItemInfo(const RewardCell& cell, const pkt::OneReward& reward, std::int64_t multiplier,
                            bool countUp) {
    const std::int64_t rate = shipMultiplier(multiplier, reward.defineid);
    engine::ui::Text* count = cell.count;
    DialogParts::paintReward({cell.background, cell.icon, cell.frame}, count, reward.RewardType,
                             reward.defineid, static_cast<double>(reward.count * rate), false);
    const std::int64_t total = static_cast<std::int64_t>(reward.count) * rate;
    // Replaces whatever text paintReward put in the label with the full whole number.
    count->setString(std::to_string(total));
    if (!countUp || rate <= 1) {
        return;
    }
    count->setString(std::to_string(reward.count));
    auto steps = std::make_shared<std::vector<std::int64_t>>(countUpSteps(reward.count, rate));
    // Position, steps and handle are shared because the callback runs after this method has
    // returned. The handle must also be reachable from inside the callback, although its value is
    // known only once schedule returns.
    auto next = std::make_shared<std::size_t>(0);
    auto handle = std::make_shared<engine::Scheduler::Handle>(0);
    engine::Node* holder = cell.cell;
    *handle = holder->schedule(
        [count, steps, next, handle, holder](double) {
            // The tick after the last step finds nothing left and ends the timer.
            if (*next >= steps->size()) {
                holder->unschedule(*handle);
                return;
            }
            count->setString(std::to_string((*steps)[(*next)++]));
        },
        kCountUpSeconds);
    countUps_.push_back(*handle);
}

void SeaShipUI::stopCountUp() {
    // countUps_ does not record which cell started a timer, so each handle is tried on each reward
    // cell.
    for (const RewardCell& reward : widgets_->rewards) {
        for (engine::Scheduler::Handle handle : countUps_) {
            reward.cell->unschedule(handle);
        }
    }
    countUps_.clear();
}

// Sets mark, grey and text colour for both values of taken, so the cells can be reused for the
// next set.
void SeaShipUI::setAlreadyGet(PreviewCell& cell, bool taken) {
    cell.taken = taken;
    cell.already->setVisible(taken);
    for (engine::ui::ImageView* image :
         {cell.item.background.get(), cell.item.icon.get(), cell.item.frame.get()}) {
        UIExtends::setGray(image, taken ? 1 : 0);
    }
    cell.item.count->setTextColor(taken ? engine::Color4B{77, 77, 77, 255}
                                        : engine::Color4B{255, 255, 255, 255});
}

void SeaShipUI::updateRateSpStatus() {
    for (std::size_t k = 0; k < rateLabels_.size(); ++k) {
        // The label sits on the chest and gives way once that chest's reward is visible. A rate of
        // 0 hides all labels.
        const bool hidden = k < widgets_->rewards.size() && widgets_->rewards[k].cell->isVisible();
        rateLabels_[k]->setString("x" + std::to_string(currentRate_));
        rateLabels_[k]->setVisible(currentRate_ > 0 && !hidden);
    }
}

void SeaShipUI::touchChest(std::size_t chest) {
    // A visible reward marks the chest as opened, so a second touch on it sends nothing.
    if (!boxState_ || chest < 1 || chest > widgets_->rewards.size() ||
        widgets_->rewards[chest - 1].cell->isVisible()) {
        return;
    }
    // The balance is compared with the price last read from the table; having exactly the price is
    // enough.
    if (PlayerData::get().getUnbind() < static_cast<double>(currentCost_)) {
        showUI(eUI::UI_ShopGoldNotEnough);
        return;
    }
    SendMsg_SelectBox(static_cast<std::uint32_t>(chest));
}

void SeaShipUI::pressOpenOrGiveUp() {
    // Tested before boxState_, which is still true when the last chest has been opened. The
    // finished set is given up first and a new one requested right after, without waiting for the
    // first reply.
    if (allOpen_) {
        SendMsg_BoxGiveUp();
        SendMsg_OpenSeaShip();
    } else if (boxState_) {
        SendMsg_BoxGiveUp();
    } else {
        SendMsg_OpenSeaShip();
    }
}

// The slides are relative moves of equal length, so the panel returns to its place only because
// previewIn_ makes the directions alternate.
void SeaShipUI::touchPreview() {
    const bool out = previewIn_;
    previewIn_ = !previewIn_;
    if (out) {
        widgets_->preview->runAction(engine::MoveBy::create(kSlideSeconds, {-kPreviewSlide, 0}));
    } else {
        widgets_->preview->runAction(
            engine::EaseBounceOut::create(engine::MoveBy::create(kSlideSeconds, {kPreviewSlide, 0})));
    }
}

void SeaShipUI::showOpenBoxResult(const pkt::SC_SeaShipSelectBox& record) {
    if (!record.ret) {
        GlobalFun::showErroTips(kOpenFailed);
        return;
    }
    const auto& state = SeaShipDataPool::get().getBoxInfo();
    // `tab_idx` counts the set's entries from 1, as `sel_idx` counts the chests.
    if (!state || record.tab_idx < 1 || record.tab_idx > state->tab.size() || record.sel_idx < 1 ||
        record.sel_idx > widgets_->rewards.size()) {
        engine::log::error("SeaShipUI: chest {} revealed entry {}, which the set does not hold",
                           record.sel_idx, record.tab_idx);
        return;
    }
    // Stays up while the effect plays; finishOpening takes it down again.
    widgets_->swallow->setVisible(true);
    showItemCounts();
    // Raised before the lookup, so the cost label already shows the price of the following chest.
    ++openBoxTimes_;
    calOpenRewardBoxCost(nullptr);
    const std::size_t entry = record.tab_idx - 1U;
    // Copied, because the effect's callback uses it later, when the pool may hold another record.
    const pkt::OneReward reward = state->tab[entry].reward;
    // A card adds to the pending rate: 2 pending and a card worth 3 make 5. The card itself is
    // still shown once, as setItemInfo does not multiply cards.
    currentRate_ += cardValue(reward.defineid);
    RewardCell& cell = widgets_->rewards[record.sel_idx - 1];
    cell.cell->setVisible(true);
    setItemInfo(cell, reward, currentRate_, true);
    for (PreviewCell& preview : previews_) {
        // Preview cells are shuffled, so the drawn one is found by the entry index it remembers; a
        // cell without an entry never matches.
        if (preview.entry == entry) {
            setAlreadyGet(preview, true);
        }
    }
    widgets_->openAni->setVisible(true);
    widgets_->openAni->setPosition(widgets_->chests[record.sel_idx - 1]->getPosition());
    widgets_->openAni->removeAllChildren();
    // The effect holds the window weakly, so it does not keep a closed window alive, and its
    // callback does nothing once the window is gone.
    auto self = std::weak_ptr<GameUI>(shared_from_this());
    engine::Armature::Ptr ani =
        GlobalFun::createUiEffect(kOpenEffect, 0, [self, record, reward](engine::Armature*) {
            if (auto window = std::dynamic_pointer_cast<SeaShipUI>(self.lock())) {
                window->finishOpening(record, reward);
            }
        });
    widgets_->openAni->addChild(ani);
}

void SeaShipUI::finishOpening(const pkt::SC_SeaShipSelectBox& record, const pkt::OneReward& reward) {
    // The effect node's visibility doubles as the sign of an opening in progress, so a repeated
    // call shows no second award.
    if (!widgets_->openAni->isVisible()) {
        return;
    }
    widgets_->openAni->setVisible(false);
    widgets_->openAni->removeAllChildren();
    // Read before the rate is cleared below, otherwise the award message would show the
    // unmultiplied amount.
    const std::int64_t rate = shipMultiplier(currentRate_, reward.defineid);
    showUI(eUI::UI_CommonAwardTips,
           CommonAwardTips::Args{.rewards = {CommonAwardTips::make(
                                     static_cast<int>(reward.RewardType), static_cast<int>(reward.defineid),
                                     static_cast<std::int64_t>(reward.count) * rate)}});
    // A positive xrate in the reply means the pending multiplier was used up by this chest;
    // otherwise it carries on to the next one.
    if (record.xrate > 0) {
        currentRate_ = 0;
    }
    updateRateSpStatus();
    // openBoxTimes_ is the number of the next chest, so it passes kChests once the last one is
    // open. The button then takes its open look, and allOpen_ makes the next press start a new
    // set.
    if (openBoxTimes_ > static_cast<std::int64_t>(kChests)) {
        widgets_->openLook->setVisible(true);
        widgets_->giveUpLook->setVisible(false);
        widgets_->costPanel->setVisible(false);
        allOpen_ = true;
    }
    widgets_->swallow->setVisible(false);
}

void SeaShipUI::giveUpOpenBox(const pkt::SC_SeaShipGiveup& record) {
    if (!record.ret) {
        GlobalFun::showErroTips(kGiveUpFailed);
        return;
    }
    // The view is not changed here; the fresh chest state arrives as an event and updateUI
    // switches over.
    SendMsg_GetBoxQueryInfo();
}

std::optional<std::size_t> SeaShipUI::previewEntry(std::size_t cell) const {
    // The result is an index into the record's entries, not the cell's place; a cell out of range
    // or without an entry gives nullopt.
    return cell < previews_.size() ? previews_[cell].entry : std::nullopt;
}

bool SeaShipUI::previewTaken(std::size_t cell) const {
    return cell < previews_.size() && previews_[cell].taken;
}

std::optional<std::string> SeaShipUI::rateLabel(std::size_t chest) const {
    // Chests count from 1 here, and a hidden label is reported as none, even though its text is
    // still set.
    if (chest < 1 || chest > rateLabels_.size() || !rateLabels_[chest - 1]->isVisible()) {
        return std::nullopt;
    }
    return rateLabels_[chest - 1]->getString();
}
