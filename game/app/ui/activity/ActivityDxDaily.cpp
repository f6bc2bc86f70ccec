/*
 * Keeps the server's latest recharge sign-in record in one shared state and shows its days as rows
 * of a page. A record packet replaces the state, reports the tip and redraws the page if there is
 * one. The page works on its own sorted copy of the days, so a change to the record shows only
 * after `updateUI`. A tap on a row's claim button stores the day as pending and then sends the
 * claim; the reply handler takes the day from that pending slot, marks it claimed in the record
 * and opens the reward window.
 */
#include "app/ui/activity/ActivityDxDaily.h"
#include "app/public/WelfarePacket.h"
#include "app/ui/activity/ActivityMsg.h"
#include "app/ui/common/SignInViews.h"

#include "app/ModuleRegistry.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/Openers.h"
#include "app/network/NetInit.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityDataPool.h"
#include "app/ui/activity/SignInTables.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "config/Config.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace ChargeSignRecord {
namespace {

// The `DayState` values compared here. A value outside these three sorts last and, for a day
// already open, shows no control.
constexpr std::uint32_t kNotAchieved = 0;
constexpr std::uint32_t kClaimable = 1;
constexpr std::uint32_t kClaimed = 2;
constexpr std::uint8_t kSecondSet = 2;
constexpr std::int64_t kTextRefused = 112301;

// `record` stays empty until the first record packet, and the functions below must cope with that.
// `tipReported` belongs to the tip reporting alone and says nothing about the record.
struct State {
    std::optional<pkt::SC_ChargeSign> record;
    std::optional<std::uint32_t> pending;
    bool tipReported = false;
};

// A function-local static is built on first use, so packet handlers, the page and the pool reset
// can reach it in any order.
State& state() {
    static State held;
    return held;
}

// Gives the primary sort key of a day; a lower number is shown higher up.
int groupOf(std::uint32_t dayState) {
    switch (dayState) {
        case kClaimable:
            return 0;
        case kNotAchieved:
            return 1;
        case kClaimed:
            return 2;
        default:
            return 3;
    }
}

}  // namespace

// Hands out a reference into the shared state, so its content changes with the next record, claim
// reply or reset. Copy what has to stay stable, as `updateUI` does with the days.
const std::optional<pkt::SC_ChargeSign>& get() {
    return state().record;
}

std::optional<std::uint32_t> pendingDay() {
    return state().pending;
}

// Without a record the flag is false and the day is mapped as in the first set. With `RewardType`
// 2, day 5 pays from row 35, otherwise from row 5.
std::int64_t rowOfDay(std::int64_t day) {
    return SignInTables::signRowOf(day, state().record && state().record->RewardType == kSecondSet);
}

std::vector<RewardEntry> rewardsOfDay(std::int64_t day) {
    std::vector<RewardEntry> rewards;
    for (const gamedata::RewardRecord& reward : SignInTables::signRewards(rowOfDay(day), SignType::High)) {
        rewards.push_back(
            CommonAwardTips::make(static_cast<int>(reward.enctype), static_cast<int>(reward.id), reward.num));
    }
    return rewards;
}

// The state group decides first and the day index only breaks ties. Days 1 to 4 with states 2, 0,
// 1, 1 come out as 3, 4, 2, 1.
void sortDays(std::vector<pkt::SC_DaySign>& days) {
    std::stable_sort(days.begin(), days.end(), [](const pkt::SC_DaySign& left, const pkt::SC_DaySign& right) {
        const int a = groupOf(left.DayState);
        const int b = groupOf(right.DayState);
        return a != b ? a < b : left.DayIndex < right.DayIndex;
    });
}

bool tipOn() {
    if (!state().record) {
        return false;
    }
    const pkt::SC_ChargeSign& record = *state().record;
    // A claimable day counts whatever its index, but a day not achieved counts only if it is the
    // current one. With `CurrIndex` 4 and day 4 in state 0 the tip is on; once day 4 is claimed, a
    // missed day 2 in state 0 does not keep it on.
    return std::any_of(record.Mutiple.begin(), record.Mutiple.end(), [&record](const pkt::SC_DaySign& day) {
        return day.DayState == kClaimable ||
               (day.DayIndex == record.CurrIndex && day.DayState == kNotAchieved);
    });
}

Control controlOf(const pkt::SC_DaySign& day) {
    // Without a record today is 0, so day 1 and later read as not open.
    const std::uint32_t today = state().record ? state().record->CurrIndex : 0;
    // This test comes before the state, so a future day shows the stamp whatever its state. With
    // `CurrIndex` 4 and state 0 throughout, day 5 is `NotOpen`, day 4 is `Recharge` and day 2 is
    // `None`, as a missed day can't be made up here.
    if (day.DayIndex > today) {
        return Control::NotOpen;
    }
    switch (day.DayState) {
        case kNotAchieved:
            return day.DayIndex == today ? Control::Recharge : Control::None;
        case kClaimable:
            return Control::Claim;
        case kClaimed:
            return Control::Claimed;
        default:
            return Control::None;
    }
}

// Works from the record as it is now, so a caller must change the record first and report
// afterwards.
void reportTip() {
    const bool on = tipOn();
    ActivityPages::applyTip(state().tipReported, ActivityType::AdvancedSign, on);
}

void forgetTip() {
    state().tipReported = false;
}

void setPending(std::uint32_t day) {
    state().pending = day;
}

// Replaces the whole state at once, so a field added to `State` is cleared here too.
void reset() {
    state() = State();
}

}  // namespace ChargeSignRecord

namespace {

// The callback clears the reported flag and leaves the record and the pending day alone.
ActivityPageSlot<ActivityDxDaily>& chargeSignSlot() {
    static ActivityPageSlot<ActivityDxDaily> pages([] { ChargeSignRecord::forgetTip(); });
    return pages;
}

constexpr std::int64_t kTextCondition = 154009;
constexpr std::int64_t kTextDesc = 154010;
constexpr std::size_t kGlowFrom = 3;
constexpr const char* kNotOpenStamp = "city/weikaiqi.png";
constexpr const char* kClaimedStamp = "activity/yilingqu.png";

}  // namespace

namespace ChargeSignRecord {

void onChargeSign(const pkt::SC_ChargeSign& record) {
    // With this switch on the record stays empty, in line with `loadChargeSign`, which then
    // registers no page.
    if (Config::get().IOSTISHEN) {
        return;
    }
    state().record = record;
    // Reported here because the tip must follow the record even when no page exists; an existing
    // page reports it once more through `updateUI`.
    reportTip();
    if (const auto& page = chargeSignSlot().instance()) {
        page->updateUI();
    }
}

void onClaimReply(const pkt::SC_ChargeSignReward& reply) {
    // The pending day is taken and cleared before any check, so a refused claim frees the slot
    // too, and a second reply to the same claim ends in the error log below.
    const std::optional<std::uint32_t> day = state().pending;
    state().pending.reset();
    if (!day) {
        engine::log::error("recharge sign-in: a claim reply came with no claim sent");
        return;
    }
    // Only a reply without an error code means the day was paid.
    if (reply.errorcode != 0) {
        engine::log::info("recharge sign-in: the server refused the claim of day {} (code {})", *day,
                          reply.errorcode);
        GlobalFun::showTips(kTextRefused);
        return;
    }
    // The rewards shown come from the sign-in tables for the pending day, not from the reply.
    const std::vector<RewardEntry> rewards = rewardsOfDay(*day);
    if (state().record) {
        // Marking the day locally lets the row and the tip change at once, without waiting for
        // another record packet.
        for (pkt::SC_DaySign& entry : state().record->Mutiple) {
            if (entry.DayIndex == *day) {
                entry.DayState = kClaimed;
            }
        }
    }
    // `updateUI` reports the tip itself, so the direct call is needed only without a page.
    if (const auto& page = chargeSignSlot().instance()) {
        page->updateUI();
    } else {
        reportTip();
    }
    openWindow(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = rewards});
}

}  // namespace ChargeSignRecord

// The widgets of one table row. `day` is rewritten on each draw and is what the claim button
// sends.
struct ActivityDxDaily::Row {
    WidgetRef<engine::ui::Text> condition;
    WidgetRef<engine::ui::ImageView> stamp;
    WidgetRef<engine::ui::Widget> go;
    WidgetRef<engine::ui::Widget> get;
    WidgetRef<engine::ui::ScrollView> strip;
    std::uint32_t day = 0;
};

void ActivityDxDaily::build() {
    WidgetBinder binder = ActivityPages::loadInto(*this, kLayout);
    auto* model = binder.need<engine::Node>("//Panel_root//Panel_model1");
    for (const char* unused : {"//Panel_root//Panel_model2", "//Panel_root//Panel_model3"}) {
        if (auto* node = binder.maybe<engine::Node>(unused)) {
            node->removeFromParent();
        }
    }
    // The reward item template is kept through an owning pointer and hidden; `drawRow` passes it
    // on to fill the strips.
    if (auto* item = binder.need<engine::Node>("//Panel_root//Panel_itemModel")) {
        itemModel_ = item->sharedPtr();
        item->setVisible(false);
    }
    DialogParts::setText(binder.need<engine::ui::Text>("//Panel_root//Text_title"), "豪华签到");
    DialogParts::setText(binder.need<engine::ui::Text>("//Panel_root//Label_desc"),
                         GlobalFun::getConsStr(kTextDesc));
    DialogParts::setVisible(binder.maybe<engine::Node>("//Panel_root//Panel_end"), false);
    DialogParts::setVisible(binder.maybe<engine::Node>("//Panel_root//Panel_endReward"), false);
    auto* listBg = binder.need<engine::ui::Widget>("//Panel_root//Panel_listviewBg");
    if (listBg != nullptr) {
        listBg->setTouchEnabled(true);
    }
    auto* list = binder.need<engine::Node>("//Panel_root//Panel_listviewBg//Panel_listview");
    // Without the row template, the list or the item template no table is created and `updateUI`
    // is not called from here.
    if (model == nullptr || list == nullptr || !itemModel_) {
        return;
    }
    rowModel_ = model->sharedPtr();
    model->setVisible(false);
    // The callbacks read `days_` when they are called, so `days_` has to be updated before each
    // reload.
    table_.create(ActivityPages::host(), *list, rowModel_,
                  {.count = [this] { return days_.size(); },
                   .bind = [this](WidgetBinder& row) { return bindRow(row); },
                   .draw = [this](Row& row, std::size_t index) { drawRow(row, index); }});
    updateUI();
}

std::shared_ptr<ActivityDxDaily::Row> ActivityDxDaily::bindRow(WidgetBinder& row) {
    auto parts = std::make_shared<Row>(Row{
        .condition = row.ref<engine::ui::Text>("//Label_condition"),
        .stamp = row.ref<engine::ui::ImageView>("//Image_yilingqu"),
        .go = row.onClickRef("//Button_goBtn", [] { openWindow(eUI::UI_CHARGE); }),
        .get = row.ref<engine::ui::Widget>("//Button_getBtn"),
        .strip = row.ref<engine::ui::ScrollView>("//ScrollView_scroll"),
    });
    for (const char* hidden : {"//Label_progressTag", "//Label_progress", "//Panel_needMoney",
                               "//Button_BuQian", "//Image_DoubleTip"}) {
        DialogParts::setVisible(row.maybe<engine::Node>(hidden), false);
    }
    // The handler reads `day` at the moment of the tap, so one binding serves whichever day the
    // row shows. It holds a plain pointer and does not own the `Row`, so the returned object must
    // live as long as the button can be tapped.
    GlobalFun::BindClickEventWithCtrl(parts->get, [this, shown = parts.get()] { signUp(shown->day); });
    return parts;
}

void ActivityDxDaily::drawRow(Row& row, std::size_t index) {
    if (index >= days_.size()) {
        return;
    }
    const pkt::SC_DaySign& day = days_[index];
    row.day = day.DayIndex;
    // All three are hidden first because the row may still show another day's control; the switch
    // below then shows at most one.
    row.stamp->setVisible(false);
    row.go->setVisible(false);
    row.get->setVisible(false);
    row.condition->setString(GlobalFun::getConsStr(kTextCondition, static_cast<std::int64_t>(day.DayIndex)));
    SignInViews::fillStrip(
        ActivityPages::host(), *row.strip, *itemModel_,
        SignInTables::signRewards(ChargeSignRecord::rowOfDay(day.DayIndex), SignType::High), kGlowFrom);
    using ChargeSignRecord::Control;
    switch (ChargeSignRecord::controlOf(day)) {
        case Control::NotOpen:
        case Control::Claimed:
            row.stamp->loadTexture(ChargeSignRecord::controlOf(day) == Control::NotOpen ? kNotOpenStamp
                                                                                        : kClaimedStamp);
            row.stamp->setVisible(true);
            break;
        case Control::Recharge:
            row.go->setVisible(true);
            break;
        case Control::Claim:
            row.get->setVisible(true);
            break;
        case Control::None:
            break;
    }
}

void ActivityDxDaily::checkTip() {
    ChargeSignRecord::reportTip();
}

void ActivityDxDaily::updateUI() {
    checkTip();
    const auto& record = ChargeSignRecord::get();
    // The copy is sorted, so the record keeps the server's order. No record gives an empty list
    // and clears the rows.
    days_ = record ? record->Mutiple : std::vector<pkt::SC_DaySign>{};
    ChargeSignRecord::sortDays(days_);
    table_.reload();
}

void ActivityDxDaily::signUp(std::uint32_t day) {
    // Stored before sending, because a reply that finds no pending day is logged as an error and
    // shows no reward.
    ChargeSignRecord::setPending(day);
    ActivityMsg::sendChargeSignReward(day);
}

namespace {

void loadChargeSign() {
    chargeSignSlot().listen();
    ScriptPacketManager::RegistScriptPacket(ChargeSignRecord::onChargeSign);
    ScriptPacketManager::RegistScriptPacket(ChargeSignRecord::onClaimReply);
    // The packet handlers are registered in either case; only the page depends on the switch.
    if (Config::get().IOSTISHEN) {
        return;
    }
    g_regActivityPage(
        ActivityType::AdvancedSign, [] { return chargeSignSlot().create(); }, toInt(ActivityType::Daily),
        "豪华签到",
        [](std::int64_t id) {
            // The callback gets an id and redraws only for this page's own, and only while a page
            // exists.
            if (id == toInt(ActivityType::AdvancedSign) && chargeSignSlot().instance()) {
                chargeSignSlot().instance()->updateUI();
            }
        });
}

}  // namespace

HG_REGISTER_MODULE("app/ui/activity/ActivityDxDaily", loadChargeSign);
// The page is dropped before the record it draws from is cleared.
HG_REGISTER_POOL("ActivityDxDaily", [] {
    chargeSignSlot().drop();
    ChargeSignRecord::reset();
});
