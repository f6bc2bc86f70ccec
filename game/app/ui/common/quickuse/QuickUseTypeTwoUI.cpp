/*
 * Uses up a stack one item at a time and shows the result of each use in a scrolling log. sendOne
 * sends a request and starts a timer; the reply and the timer both call trigger, and the second of
 * them to arrive runs step. step logs the stored rewards and then either calls sendOne again or
 * writes the closing line and finishes. paced_ records that one of the two signals has come, and
 * stopRequested_ is read only in step, so a stop never cuts off a use already sent.
 */
#include "app/ui/common/quickuse/QuickUseTypeTwoUI.h"

#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/CounterTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/ItemTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/CommonServices.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

#include <algorithm>

HG_REGISTER_WINDOW(QuickUseTypeTwoUI);

namespace {

constexpr std::int64_t kTextUseNumber = 110230;
constexpr std::int64_t kTextStaminaFull = 110670;
constexpr std::int64_t kTextEnergyFull = 110671;
constexpr double kCountThreshold = 10000;
// Height of the title strip at the top of a log entry; an entry without rewards uses it for its
// caption row too.
constexpr float kTitleHeight = 40;
constexpr float kCaptionFontSize = 22;
// The bag-full windows' sell, feed, decompose and store buttons.
constexpr int kFirstBagJump = 0;
// Both ends count: codes 0 to 5 close the window, any other code leaves it open.
constexpr int kLastBagJump = 5;

// Turns a panel of the layout into a pattern for later clones. The copy is taken before the
// original leaves its parent, because removal may destroy the original, and it is made visible so
// that clones show even if the layout hides the panel.
engine::Node::Ptr detachTemplate(engine::Node* node) {
    if (node == nullptr) {
        return nullptr;
    }
    engine::Node::Ptr copy = node->clone();
    copy->setVisible(true);
    node->removeFromParent();
    return copy;
}

}  // namespace

void QuickUseTypeTwoUI::init(const UIArgs& args) {
    GameUI::init(args);
    defineid_ = readArgs<Args>(args).defineid;
    // Without a show type owned() returns 0, so onShow sends nothing and goes straight to the
    // closing line.
    showType_ = GlobalFun::getShowTypeWithCommodity(defineid_);
}

void QuickUseTypeTwoUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_Content"),
        .log = binder.ref<engine::ui::ListView>("//ListView_log"),
        .own = binder.ref<engine::ui::Text>("//Label_own"),
        .stop = *DialogParts::onClick(binder, "//Button_stop", [this] { requestStop(); }),
        .complete = *DialogParts::onClick(binder, "//Button_complete", [this] { close(); }),
    };
    entryTemplate_ = detachTemplate(binder.need<engine::Node>("//Panel_entry"));
    headTemplate_ = detachTemplate(binder.need<engine::Node>("//Panel_head"));
    // Stop and Complete take turns: Complete stays hidden until finish swaps the two.
    widgets_->complete->setVisible(false);
    DialogParts::onClick(binder, "//Button_close", [this] { close(); });
    // The handlers are registered here, before onShow sends the first request, so its reply cannot
    // be missed.
    registMember<&QuickUseTypeTwoUI::onBatchUsed>();
    registMember<&QuickUseTypeTwoUI::onBagFullJump>();
}

void QuickUseTypeTwoUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // Showing the window again must not start a second chain of requests beside the running one.
    if (started_) {
        return;
    }
    started_ = true;
    GlobalFun::AttachMsgBoxAni(widgets_->content);
    showOwned();
    if (owned() >= 1) {
        sendOne();
    } else {
        logClosingLine();
        finish();
    }
}

std::size_t QuickUseTypeTwoUI::logSize() const {
    return widgets_->log->getItemCount();
}

std::int64_t QuickUseTypeTwoUI::owned() const {
    return showType_ ? static_cast<std::int64_t>(GlobalFun::getGoodsCount(*showType_, defineid_)) : 0;
}

void QuickUseTypeTwoUI::showOwned() {
    widgets_->own->setString(std::to_string(owned()));
}

void QuickUseTypeTwoUI::sendOne() {
    // Forgets any earlier signal, so that this use again waits for both its reply and its timer.
    paced_ = false;
    CommonServices::inventory().sendUseItem(defineid_, 0, 1, true);
    GlobalFun::delayPerform(
        frameNode.get(), [this] { trigger(); }, kPaceSeconds);
}

// Meeting point of the reply and the timer, in either order. If the reply comes after 0.2 s it
// sets paced_ and the timer steps at 0.5 s; if it comes after 0.8 s the timer has set paced_ and
// the reply steps at once. Signals after finish are ignored.
void QuickUseTypeTwoUI::trigger() {
    if (state_ == State::finished) {
        return;
    }
    if (paced_) {
        step();
    } else {
        paced_ = true;
    }
}

void QuickUseTypeTwoUI::step() {
    paced_ = false;
    // Logging comes before the decision below, so the last use appears above the closing line. The
    // rewards are then cleared so that they cannot be shown again for the next use.
    logUse(lastRewards_);
    lastRewards_.clear();
    if (stopRequested_) {
        logClosingLine();
        // The bag test comes second because it can show a tip, which would be out of place once
        // the stack is empty.
        finish();
    } else if (owned() > 0 && bagTestPasses()) {
        sendOne();
    } else {
        logClosingLine();
        finish();
    }
    showOwned();
}

// From here on trigger and onBatchUsed return at once, so no further use is logged or sent.
void QuickUseTypeTwoUI::finish() {
    state_ = State::finished;
    widgets_->stop->setVisible(false);
    widgets_->complete->setVisible(true);
}

// Decides whether another item may be used. It is more than a query: a full stamina or energy
// store also shows a tip. An item without a use row passes.
bool QuickUseTypeTwoUI::bagTestPasses() const {
    const auto* use = gamedata::loader().row<gamedata::CommodityUseRow>(defineid_);
    if (use == nullptr) {
        return true;
    }
    const InventoryData& bag = InventoryData::get();
    // The first entry that grants a partner, equipment or fabao settles the storage question and
    // ends the loop. Other types are passed over, and stamina and energy are tested separately
    // below.
    for (const auto& entry : use->entries) {
        if (entry.empty()) {
            continue;
        }
        const std::int64_t type = entry.front();
        if (type == RewardType::partner) {
            if (bag.HeroStoreFull()) {
                return false;
            }
            break;
        }
        if (type == RewardType::equip) {
            if (bag.EquipStoreFull()) {
                return false;
            }
            break;
        }
        if (type == RewardType::fabao) {
            if (bag.FabaoStoreFull()) {
                return false;
            }
            break;
        }
    }
    const auto gives = [&](std::int64_t type) {
        return std::any_of(use->entries.begin(), use->entries.end(),
                           [&](const auto& entry) { return !entry.empty() && entry.front() == type; });
    };
    const PlayerData& player = PlayerData::get();
    // Reaching the limit is enough to stop; the amount the next item would add is not considered.
    if (gives(RewardType::stamina) && player.getTiLi() >= GlobalFun::GetTiLiOverLimit()) {
        GlobalFun::showTips(kTextStaminaFull);
        return false;
    }
    if (gives(RewardType::jingli) && player.getJingLi() >= GlobalFun::GetJingLiOverLimit()) {
        GlobalFun::showTips(kTextEnergyFull);
        return false;
    }
    return true;
}

engine::Node::Ptr QuickUseTypeTwoUI::makeHead(const pkt::OneInvReward& reward) {
    engine::Node::Ptr head = headTemplate_ ? headTemplate_->clone() : engine::ui::Layout::create();
    const auto type = static_cast<std::int64_t>(reward.type);
    const auto id = static_cast<std::int64_t>(reward.defineid);
    const DialogParts::ItemLook look = DialogParts::lookOf(type, id);
    WidgetBinder binder = binderFor(*head, std::string(kLayout) + " reward head");
    auto* icon = binder.need<engine::ui::ImageView>("//Image_icon");
    DialogParts::paintHead({binder.need<engine::ui::ImageView>("//Image_diban"), icon,
                            binder.need<engine::ui::ImageView>("//Image_frame")},
                           look, type, id);
    DialogParts::paintName(binder.need<engine::ui::Text>("//Text_name"), look.name, look.color);
    binder.need<engine::ui::Text>("//Text_count")
        ->setString(
            GlobalFun::getConsStr(DialogParts::kTextCount, GlobalFun::GetWan(reward.count, kCountThreshold)));
    DialogParts::onClick(icon, [shownId = look.defineid, showType = look.showType] {
        if (showType) {
            GlobalFun::showInfo(shownId, showType);
        }
    });
    return head;
}

// Adds one numbered entry, also for a use that brought no rewards, which gets the failure caption
// in place of heads.
void QuickUseTypeTwoUI::logUse(const std::vector<pkt::OneInvReward>& rewards) {
    ++useNumber_;
    engine::Node::Ptr entry = entryTemplate_ ? entryTemplate_->clone() : engine::ui::Layout::create();
    const float width = entry->getContentSize().width;
    const float margin = widgets_->log->getItemsMargin();
    const engine::Size headSize = headTemplate_ ? headTemplate_->getContentSize() : engine::Size{};
    // Rounds up to whole rows: 7 rewards at 3 per row give (7 + 2) / 3 = 3 rows. An empty use
    // still takes one row, so its entry is 40 + 1 * 40 = 80 high.
    const std::size_t rows = rewards.empty() ? 1 : (rewards.size() + kHeadsPerRow - 1) / kHeadsPerRow;
    const float rowHeight = rewards.empty() ? kTitleHeight : headSize.height + margin;
    const float height = kTitleHeight + static_cast<float>(rows) * rowHeight;
    entry->setContentSize({width, height});

    if (entryTemplate_) {
        auto* title =
            binderFor(*entry, std::string(kLayout) + " log entry").need<engine::ui::Text>("//Text_title");
        title->setString(GlobalFun::getConsStr(kTextUseNumber, useNumber_));
        title->enableOutline({0, 0, 0, 255}, 2);
        title->setPosition(width / 2, height - kTitleHeight / 2);
    }
    if (rewards.empty()) {
        auto caption = engine::ui::Text::create(kFailedCaption, "", kCaptionFontSize);
        caption->setName("Text_caption");
        caption->setPosition(width / 2, height - kTitleHeight - rowHeight / 2);
        entry->addChild(caption);
    }
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const std::size_t row = i / kHeadsPerRow;
        // Number of heads in this row, needed to centre a short last row. For 7 rewards the third
        // row has min(3, 7 - 6) = 1.
        const std::size_t inRow = std::min(kHeadsPerRow, rewards.size() - row * kHeadsPerRow);
        const std::size_t column = i % kHeadsPerRow;
        const float rowWidth =
            static_cast<float>(inRow) * headSize.width + static_cast<float>(inRow - 1) * margin;
        engine::Node::Ptr head = makeHead(rewards[i]);
        head->setAnchorPoint({0.5f, 0.5f});
        // Positions are head centres, with y measured from the bottom, hence the subtraction from
        // height. In an entry 400 wide, two heads of 100 with a margin of 10 take 210, so their
        // centres are at 95 + 50 = 145 and 255.
        head->setPosition((width - rowWidth) / 2 + headSize.width / 2 +
                              static_cast<float>(column) * (headSize.width + margin),
                          height - kTitleHeight - static_cast<float>(row) * rowHeight - headSize.height / 2);
        entry->addChild(head);
    }
    appendToLog(entry);
}

void QuickUseTypeTwoUI::logClosingLine() {
    auto line = engine::ui::Text::create(kClosingLine, "", kCaptionFontSize);
    line->setName("Text_closing");
    appendToLog(line);
}

void QuickUseTypeTwoUI::appendToLog(const engine::Node::Ptr& entry) {
    widgets_->log->pushBackCustomItem(entry);
    // The list is laid out again before the jump, so that the bottom it jumps to includes the new
    // entry.
    widgets_->log->refreshView();
    widgets_->log->jumpToBottom();
}

void QuickUseTypeTwoUI::onBatchUsed(const evt::COM_BATCHUSE_SUCCESS& batch) {
    if (state_ == State::finished) {
        return;
    }
    // Error code 5 only sets the stop flag; the reply still goes through trigger, so this use is
    // logged before the window finishes.
    if (batch.errorCode == kStopErrorCode) {
        requestStop();
    }
    // Must be stored before trigger, which may run step and log the rewards immediately.
    lastRewards_ = batch.rewards;
    trigger();
}

void QuickUseTypeTwoUI::onBagFullJump(const evt::INVENTORY_FULL_JUMP& jump) {
    const int code = jump.way;
    if (code >= kFirstBagJump && code <= kLastBagJump) {
        close();
    }
}
