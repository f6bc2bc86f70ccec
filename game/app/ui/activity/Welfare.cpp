/*
 * Stores the server's weekly benefits list in `WelfareData` and shows it as a page with a task tab
 * and a discount tab. The task, shown-task and discount lists hold only positions in that list, so
 * they must be rebuilt whenever it is replaced. Reward replies and counter updates go through
 * `patch`, which changes records in place, rebuilds the shown tasks and refreshes an existing
 * page. Claims and purchases are sent at once or, for records with a choice, after the choice
 * window reports back through an event. A one-second timer counts `leftTime` down with or without
 * a page.
 */
#include "app/ui/activity/Welfare.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/network/NetInit.h"
#include "app/public/WelfarePacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityCommon.h"
#include "app/ui/activity/ActivityDataPool.h"
#include "app/ui/activity/WelfareItems.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/sevenDay/SevenDay.h"
#include "config/Config.h"

#include "engine/base/Director.h"
#include "engine/base/WholeNumber.h"
#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace WelfareRules {
namespace {

// The product at two decimals as "%.2f" prints it, then up: the float factors are not exact (0.8 × 100 is
// 80.0000012), and rounding them up directly would charge 81.
std::int64_t twoDecimalsUp(double value) {
    // Both factors started as 32-bit values, so even the largest product prints in under 64
    // characters.
    char printed[64];
    std::snprintf(printed, sizeof printed, "%.2f", value);
    return engine::ceilWhole(std::strtod(printed, nullptr));
}

}  // namespace

// Only the extra on top of `count`, which callers add themselves: 15 at a bonus of 0.1 is 1.50, so
// 2 more and 17 in all.
std::int64_t bonusAmount(std::uint32_t count, float bonus) {
    return twoDecimalsUp(static_cast<double>(count) * static_cast<double>(bonus));
}

// A factor of 0 or less stands for "no tier reached" and leaves the full price. Otherwise the
// product is rounded up once: 15 at 0.85 is 12.75, so 13.
std::int64_t discountedPrice(std::uint32_t count, float factor) {
    if (factor <= 0) {
        return count;
    }
    return twoDecimalsUp(static_cast<double>(count) * static_cast<double>(factor));
}

// The last tier in list order whose limit is reached, or null. There is no early exit, so the
// result is the highest such tier only if the limits ascend: with limits 10 and 20, a count of 15
// gives the tier of 10. The pointer aims into `item` and lives no longer than its list.
const pkt::WeekBenefitsDisCount* currentTier(const pkt::WeekBenefitsItem& item, std::uint32_t factor) {
    const pkt::WeekBenefitsDisCount* found = nullptr;
    for (const pkt::WeekBenefitsDisCount& tier : item.DisCount) {
        if (tier.LimitCount <= factor) {
            found = &tier;
        }
    }
    return found;
}

// The counterpart of `currentTier`: the first tier still out of reach, again relying on ascending
// limits. Null means there is no further tier to announce.
const pkt::WeekBenefitsDisCount* nextTier(const pkt::WeekBenefitsItem& item, std::uint32_t factor) {
    for (const pkt::WeekBenefitsDisCount& tier : item.DisCount) {
        if (tier.LimitCount > factor) {
            return &tier;
        }
    }
    return nullptr;
}

// Positions count from 1. Position 0 or one past the end reads as 0, so short parameter lists need
// no check at the call.
std::uint32_t entry(const std::vector<std::uint32_t>& list, std::size_t index) {
    return index >= 1 && index <= list.size() ? list[index - 1] : 0;
}

// Two lists that both lack a second entry compare as 0 and 0, so such a record counts as current.
bool isCurrent(const pkt::WeekBenefitsItem& item) {
    return entry(item.CurParam, 2) == entry(item.Param, 2);
}

// A `MaxCount` of 0 counts as finished from the start.
bool isFinished(const pkt::WeekBenefitsItem& item) {
    return item.CurCount >= item.MaxCount;
}

// The test comes before the subtraction because the counts are unsigned: 5 used of 3 would wrap to
// a huge number instead of giving 0.
std::uint32_t remaining(const pkt::WeekBenefitsItem& item) {
    return item.CurCount >= item.MaxCount ? 0 : item.MaxCount - item.CurCount;
}

// The factor in whole hundredths, used as a picture name. Printing removes the float error, and
// the small addition keeps the floor from losing one: 0.29 * 100 is 28.999999999999996 in a
// double, yet must give 29.
int badgeNumber(float factor) {
    char printed[64];
    std::snprintf(printed, sizeof printed, "%.2f", static_cast<double>(factor));
    return engine::floorWhole<int>(std::strtod(printed, nullptr) * 100 + 1e-9);
}

// Units that are zero are left out, also in the middle: 3601 seconds give "1时1秒" and 90061 give
// "1天1时1分1秒". Zero or less gives an empty text.
std::string endTimeText(std::int64_t seconds) {
    if (seconds <= 0) {
        return {};
    }
    const std::int64_t parts[] = {seconds / 86400, seconds % 86400 / 3600, seconds % 3600 / 60, seconds % 60};
    const char* units[] = {"天", "时", "分", "秒"};
    std::string text;
    for (std::size_t i = 0; i < 4; ++i) {
        if (parts[i] > 0) {
            text += std::to_string(parts[i]) + units[i];
        }
    }
    return text;
}

}  // namespace WelfareRules

using namespace WelfareRules;

namespace {

constexpr std::int64_t kHelpRow = 22;
constexpr double kTimerLifetime = 86400;

// Built on first use and shared by the whole module. The callback clears `accepted`, which is what
// lets `S2C_GetWeekBenefitsData_func` take a list again.
ActivityPageSlot<Welfare>& welfareSlot() {
    static ActivityPageSlot<Welfare> pages([] { WelfareData::get().accepted = false; });
    return pages;
}

// The go button's jump goes through the common activities' jump table, which opens only registered windows.
void goEvent(std::uint32_t windowId) {
    // Only `jump` is filled in; the other fields keep their defaults. The record lives just for
    // the duration of the call.
    pkt::ActivityOneItem record;
    record.jump = windowId;
    ActivityCommon::goEvent(&record);
}

// Tells whether two records are steps of one series, of which `setInfoList1` shows a single step.
// All login records form one series; records of another type belong together when their first
// parameter matches.
bool sameChain(const pkt::WeekBenefitsItem& a, const pkt::WeekBenefitsItem& b) {
    if (a.Type != b.Type) {
        return false;
    }
    if (a.Type == static_cast<std::uint32_t>(WeekBenefitsType::Login)) {
        return true;
    }
    return entry(a.Param, 1) == entry(b.Param, 1);
}

// 0 when no tier is reached; the discount sort puts such records behind those with a real factor.
float sortFactor(const pkt::WeekBenefitsItem& item) {
    const pkt::WeekBenefitsDisCount* tier = currentTier(item, item.CurCount);
    return tier != nullptr ? tier->DisCount : 0.0F;
}

// For a record with a choice (`Seaoect` not 0) only the base reward at the 1-based `choice` is
// shown, so 2 picks `BaseReward[1]` and 0 picks none. The bonus raises base rewards only; extra
// rewards are listed as they are, whatever was chosen.
void showRewards(const pkt::WeekBenefitsItem& record, std::uint32_t choice) {
    std::vector<RewardEntry> rewards;
    for (std::size_t i = 0; i < record.BaseReward.size(); ++i) {
        if (record.Seaoect != 0 && i + 1 != choice) {
            continue;
        }
        const pkt::WeekBenefitsGood& good = record.BaseReward[i];
        rewards.push_back(CommonAwardTips::make(static_cast<int>(good.RewardType),
                                                static_cast<int>(good.DefineID),
                                                good.Count + bonusAmount(good.Count, record.Bonus)));
    }
    for (const pkt::WeekBenefitsGood& good : record.ExtraReward) {
        rewards.push_back(CommonAwardTips::make(static_cast<int>(good.RewardType),
                                                static_cast<int>(good.DefineID), good.Count));
    }
    openWindow(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = rewards});
}

bool listHolds(const std::vector<std::size_t>& list, std::uint32_t defineId) {
    WelfareData& data = WelfareData::get();
    return std::any_of(list.begin(), list.end(),
                       [&](std::size_t position) { return data.record(position).DefineID == defineId; });
}

// The current records of that id take the counters; the last one patched, or null.
template <class Msg>
const pkt::WeekBenefitsItem* patch(const Msg& msg) {
    // Shared by the reward reply and the counter update, whose messages carry the same counter
    // fields. The returned pointer aims into `week->List` and is good until that list is replaced
    // or reset.
    WelfareData& data = WelfareData::get();
    if (!data.week) {
        return nullptr;
    }
    const pkt::WeekBenefitsItem* last = nullptr;
    for (pkt::WeekBenefitsItem& record : data.week->List) {
        // Several records may share an id, so the loop goes on after a match. The test reads the
        // old `CurParam` and therefore has to come before the assignments below.
        if (record.DefineID != msg.DefineID || !isCurrent(record)) {
            continue;
        }
        record.CurCount = msg.CurCount;
        record.CurParam = msg.CurParam;
        record.AccomplishedTime = msg.AccomplishedTime;
        record.DisCountFactor = msg.DisCountFactor;
        last = &record;
    }
    if (last == nullptr) {
        return nullptr;
    }
    // New counters can finish a step and bring up the next one of its series, so the shown tasks
    // are rebuilt before the page redraws from them. The positions in the other lists stay valid
    // because no record was added or moved.
    setInfoList1();
    if (Welfare* page = WelfarePage::instance()) {
        if (listHolds(data.taskList, msg.DefineID)) {
            page->updateCell1(msg.DefineID);
        }
        if (listHolds(data.discountList, msg.DefineID)) {
            page->updateCell2(msg.DefineID);
        }
    }
    return last;
}

}  // namespace

WelfareData& WelfareData::get() {
    static WelfareData data;
    return data;
}

void WelfareData::reset() {
    // The assignment below wipes the handle, so the timer has to be stopped first; otherwise it
    // would keep ticking with nothing left to cancel it by.
    if (timer != 0) {
        engine::Director::get().scheduler().unschedule(timer);
    }
    *this = WelfareData{};
}

HG_REGISTER_POOL("WelfareData", [] {
    // The slot is dropped before the data is reset, so the reset has the last word on every field,
    // `accepted` included.
    welfareSlot().drop();
    WelfareData::get().reset();
});

namespace WelfarePage {
// A borrowed pointer, null while there is no page; callers test it before use.
Welfare* instance() {
    return welfareSlot().instance().get();
}
}  // namespace WelfarePage

// Splits the list by `TabNum`: 1 goes to the tasks, any other value to the discounts. Call it
// after each replacement of `week`, since old positions would point at the wrong records or past
// the end. Without a list, all three position lists end up empty.
void setWelfareInfoList() {
    WelfareData& data = WelfareData::get();
    data.taskList.clear();
    data.discountList.clear();
    if (data.week) {
        for (std::size_t i = 0; i < data.week->List.size(); ++i) {
            (data.week->List[i].TabNum == 1 ? data.taskList : data.discountList).push_back(i);
        }
    }
    setInfoList1();
}

// Reduces each login or single-charge series to one row, the first step in `taskList` order that
// is still open. With steps 1, 2 and 3 and the first finished, step 2 is shown and 3 is held back.
// Other types are all shown. The result follows the order of `taskList`; sorting is a separate
// call.
void setInfoList1() {
    WelfareData& data = WelfareData::get();
    data.shownTaskList.clear();
    for (std::size_t position : data.taskList) {
        const pkt::WeekBenefitsItem& record = data.record(position);
        const bool chained = record.Type == static_cast<std::uint32_t>(WeekBenefitsType::Login) ||
                             record.Type == static_cast<std::uint32_t>(WeekBenefitsType::SingleCharge);
        if (!chained) {
            data.shownTaskList.push_back(position);
            continue;
        }
        // A finished step makes room for the next one. The step whose second parameter is 7 is
        // exempt and stays listed when finished, so a series that has it does not vanish from the
        // page.
        if (isFinished(record) && entry(record.Param, 2) != 7) {
            continue;
        }
        // An earlier record of the series already has the row, so this one waits.
        const bool held =
            std::any_of(data.shownTaskList.begin(), data.shownTaskList.end(),
                        [&](std::size_t other) { return sameChain(data.record(other), record); });
        if (!held) {
            data.shownTaskList.push_back(position);
        }
    }
}

// Reorders positions only; the records stay where they are. Rows already on screen keep their old
// order until the lists are filled again.
void sortWelfareInfoList() {
    WelfareData& data = WelfareData::get();
    if (!data.week) {
        return;
    }
    // Open tasks come before finished ones, then by type, then by step. Single charges are first
    // grouped by their first parameter, so that the steps of different series do not mix.
    std::stable_sort(data.shownTaskList.begin(), data.shownTaskList.end(), [&](std::size_t l, std::size_t r) {
        const pkt::WeekBenefitsItem& a = data.record(l);
        const pkt::WeekBenefitsItem& b = data.record(r);
        if (isFinished(a) != isFinished(b)) {
            return !isFinished(a);
        }
        if (a.Type != b.Type) {
            return a.Type < b.Type;
        }
        if (a.Type == static_cast<std::uint32_t>(WeekBenefitsType::SingleCharge) &&
            entry(a.Param, 1) != entry(b.Param, 1)) {
            return entry(a.Param, 1) < entry(b.Param, 1);
        }
        return entry(a.Param, 2) < entry(b.Param, 2);
    });
    // Open offers come first, then the lowest factor, which is the deepest cut in price. Factors
    // 0.8, 0 and 0.5 end up as 0.5, 0.8, 0.
    std::stable_sort(data.discountList.begin(), data.discountList.end(), [&](std::size_t l, std::size_t r) {
        const pkt::WeekBenefitsItem& a = data.record(l);
        const pkt::WeekBenefitsItem& b = data.record(r);
        if (isFinished(a) != isFinished(b)) {
            return !isFinished(a);
        }
        const float fa = sortFactor(a);
        const float fb = sortFactor(b);
        // Equal factors, including two offers without a tier, are settled by the fewer purchases
        // left and then by id.
        if (fa == fb) {
            if (remaining(a) != remaining(b)) {
                return remaining(a) < remaining(b);
            }
            return a.DefineID < b.DefineID;
        }
        if (fa > 0 && fb > 0) {
            return fa < fb;
        }
        // Here at most one side has a real factor, and that side goes first.
        return fa > 0;
    });
}

// Looks through `taskList` rather than the shown tasks, so a step held back by its series counts
// too; discounts do not. A task is claimable while fewer rewards were taken than earned: 1 taken
// of 2 earned with a maximum of 3 lights the point, 2 of 2 does not.
bool checkWelfareShowRedPoint() {
    WelfareData& data = WelfareData::get();
    bool claimable = false;
    for (std::size_t position : data.taskList) {
        const pkt::WeekBenefitsItem& record = data.record(position);
        claimable =
            claimable || (record.CurCount != record.MaxCount && record.CurCount < record.AccomplishedTime);
    }
    ActivityPages::applyTip(data.firstTip, ActivityType::Welfare, claimable);
    return claimable;
}

void welfareStartTimer() {
    WelfareData& data = WelfareData::get();
    engine::Scheduler& scheduler = engine::Director::get().scheduler();
    // `ENTER_MAIN` can come more than once in a run. Two timers side by side would take two
    // seconds off `leftTime` every second.
    if (data.timer != 0) {
        scheduler.unschedule(data.timer);
    }
    data.timer =
        scheduler.schedule([](double) { welfareUpdateTime(); }, 1.0, static_cast<int>(kTimerLifetime) - 1);
}

// Counts ticks instead of reading the clock, and stops at 0. The page is still told about the step
// from 1 to 0, which is what empties the text.
void welfareUpdateTime() {
    WelfareData& data = WelfareData::get();
    if (data.leftTime <= 0) {
        return;
    }
    --data.leftTime;
    if (Welfare* page = WelfarePage::instance()) {
        page->updateEndTime();
    }
}

void S2C_GetWeekBenefitsData_func(const pkt::S2C_GetWeekBenefitsData& msg) {
    WelfareData& data = WelfareData::get();
    // Once a list is accepted, later ones are ignored until the slot's callback or a pool reset
    // clears the flag. An empty list is dropped without setting it, so a filled one can still
    // follow.
    if (msg.List.empty() || Config::get().IOSTISHEN || data.accepted) {
        return;
    }
    // The list has to be stored before the position lists are built from it, and those before they
    // are sorted.
    data.week = msg;
    // An end time already past gives a value of zero or less, which `welfareUpdateTime` leaves
    // alone and `endTimeText` shows as nothing.
    data.leftTime = static_cast<std::int64_t>(msg.EndTime) - GlobalFun::getServerTime();
    setWelfareInfoList();
    sortWelfareInfoList();
    g_regActivityPage(
        ActivityType::Welfare, [] { return welfareSlot().create(); }, toInt(ActivityType::Welfare),
        "每周福利",
        [](std::int64_t id) {
            // The callback is handed a page id and acts only on its own. It sorts again because
            // counters may have changed since the last time, then redraws the page if there is
            // one.
            if (id != toInt(ActivityType::Welfare)) {
                return;
            }
            sortWelfareInfoList();
            if (Welfare* page = WelfarePage::instance()) {
                page->reloadData();
            }
        },
        true);
    data.accepted = true;
    checkWelfareShowRedPoint();
}

void S2C_GetWeekBenefitsReward_func(const pkt::S2C_GetWeekBenefitsReward& msg) {
    // A refused claim changes nothing: counters, choice and red point stay as they were.
    if (msg.Ret != 0) {
        return;
    }
    const pkt::WeekBenefitsItem* last = patch(msg);
    if (last == nullptr) {
        return;
    }
    // Without a page the counters are still patched, but no award window opens. The chosen index
    // lives in the page and must be read before `clearChoice`.
    if (Welfare* page = WelfarePage::instance()) {
        showRewards(*last, last->Seaoect != 0 ? page->choiceIndex() : 0);
        if (last->Seaoect != 0) {
            page->clearChoice();
        }
    }
    checkWelfareShowRedPoint();
}

// Takes over new counters without showing rewards. The red point is recomputed only if a current
// record matched.
void S2C_UpdateWeekBenefits_func(const pkt::S2C_UpdateWeekBenefits& msg) {
    if (patch(msg) != nullptr) {
        checkWelfareShowRedPoint();
    }
}

void Welfare::build() {
    WidgetBinder binder = ActivityPages::loadInto(*this, kLayout);
    binder.onClick("//Button_help", [] { GlobalFun::showHelp(kHelpRow); });
    widgets_ = Widgets{
        .panel1 = binder.ref<engine::Node>("//Panel_task"),
        .panel2 = binder.ref<engine::Node>("//Panel_discount"),
        .taskView = binder.ref<engine::ui::ListView>("//ListView_task"),
        .discountView = binder.ref<engine::ui::ListView>("//ListView_discount"),
        .endTime = binder.ref<engine::ui::Text>("//Text_endTime"),
        .tabs = refsOf<engine::ui::CheckBox, 2>([&](std::size_t k) -> engine::ui::CheckBox& {
            const int tab = static_cast<int>(k) + 1;
            auto& box = binder.ref<engine::ui::CheckBox>("//CheckBox_" + std::to_string(tab));
            // After the box's own flip, so that the tapped tab ends selected, a tapped open one too.
            box.addEventListener(
                [this, tab](engine::ui::CheckBox*, engine::ui::CheckBoxEventType) { checkBoxEvent(tab); });
            return box;
        }),
    };
    // Blank until `updateEndTime` writes the first countdown.
    widgets_->endTime->setString("");
    for (auto [name, model] : {std::pair{"//Panel_cell1", &cell1_}, std::pair{"//Panel_cell2", &cell2_},
                               std::pair{"//Panel_item", &item_}}) {
        // The cells in the layout serve as models. They are hidden before being cloned, so the
        // clones start hidden as well and `fill` has to make each row visible.
        engine::Node* node = binder.need<engine::Node>(name);
        node->setVisible(false);
        *model = node->clone();
    }
    // Must stay last: it fills the task list and needs the bound widgets and all the models.
    checkBoxEvent(1);
}

void Welfare::checkBoxEvent(int tab) {
    // Comes before the early return, because a tap on the open tab has just unticked its box; the
    // return then spares a needless refill.
    widgets_->tabs[tab == 1 ? 0 : 1]->setSelected(true);
    if (tab == tab_) {
        return;
    }
    tab_ = tab;
    widgets_->tabs[tab == 1 ? 1 : 0]->setSelected(false);
    widgets_->panel1->setVisible(tab == 1);
    widgets_->panel2->setVisible(tab == 2);
    WelfareData& data = WelfareData::get();
    // Only the tab being opened is filled, from the current lists, so changes made while it was
    // hidden show up here.
    if (tab == 1) {
        fill(widgets_->taskView, data.shownTaskList, 1);
    } else {
        fill(widgets_->discountView, data.discountList, 2);
    }
}

// Rebuilds the view from scratch, one clone per position. The model is picked by `tab`, so `list`
// and `view` must belong to the same one.
void Welfare::fill(engine::ui::ListView* view, const std::vector<std::size_t>& list, int tab) {
    view->removeAllItems();
    WelfareData& data = WelfareData::get();
    for (std::size_t position : list) {
        const pkt::WeekBenefitsItem& record = data.record(position);
        engine::Node::Ptr cell = (tab == 1 ? cell1_ : cell2_)->clone();
        cell->setVisible(true);
        cell->setTag(static_cast<int>(record.DefineID));
        if (tab == 1) {
            setModelInfo1(*cell, record);
        } else {
            setModelInfo2(*cell, record);
        }
        view->pushBackCustomItem(cell);
    }
    // An invisible item of height 100 closes a filled list. The view therefore holds one item more
    // than `list`, which code walking its items has to allow for.
    if (!list.empty()) {
        auto spacer = engine::ui::Layout::create();
        spacer->setContentSize({(tab == 1 ? cell1_ : cell2_)->getContentSize().width, 100});
        spacer->setVisible(false);
        view->pushBackCustomItem(spacer);
    }
    view->refreshView();
}

// Fills one task row. A record that is not current gets the other condition text and shows no
// progress.
void Welfare::setModelInfo1(engine::Node& cell, const pkt::WeekBenefitsItem& record) {
    WidgetBinder binder(ActivityPages::host(), cell, std::string(kLayout) + " task");
    const bool current = isCurrent(record);
    const bool login = record.Type == static_cast<std::uint32_t>(WeekBenefitsType::Login);
    const std::int64_t condition = login ? (current ? 110833 : 110834) : (current ? 110835 : 110836);
    binder.need<engine::ui::Text>("//Text_cond")
        ->setString(GlobalFun::getConsStr(condition, static_cast<std::int64_t>(entry(record.Param, 3))));
    auto* caption = binder.need<engine::ui::Text>("//Text_progressTitle");
    auto* progress = binder.need<engine::ui::Text>("//Text_progress");
    caption->setVisible(current);
    progress->setVisible(current);
    caption->setString(GlobalFun::getConsStr(110212));
    // Shows what is left, not what is done: 1 of 3 used reads "2/3".
    progress->setString(GlobalFun::numberChange(remaining(record)) + "/" +
                        GlobalFun::numberChange(record.MaxCount));
    auto* stamp = binder.need<engine::Node>("//Image_claimed");
    auto* go = binder.need<engine::ui::Widget>("//Button_go");
    auto* get = binder.need<engine::ui::Widget>("//Button_get");
    auto* nextDay = binder.need<engine::ui::ImageView>("//Image_nextDay");
    stamp->setVisible(false);
    go->setVisible(false);
    get->setVisible(false);
    nextDay->setVisible(false);
    // Exactly one of the four widgets hidden above comes back. The finished test precedes the
    // comparison of counts, since a finished task can also have taken everything it earned and
    // would otherwise show the go button.
    if (!current) {
        nextDay->setVisible(true);
        nextDay->loadTexture(login ? "activity/icon_ciridenglu.png" : "activity/icon_cirichongzhi.png");
    } else if (isFinished(record)) {
        stamp->setVisible(true);
    } else if (record.CurCount == record.AccomplishedTime) {
        go->setVisible(true);
    } else {
        get->setVisible(true);
        get->setEnabled(true);
    }
    auto* choose = binder.need<engine::ui::ImageView>("//Image_choose");
    choose->loadTexture("activity/danxuan.png");
    choose->setVisible(record.Seaoect != 0);
    // The handlers keep copies of the two numbers, not the record, which may be gone by the time
    // of a press. `claim` looks the record up again by its id.
    const std::uint32_t defineId = record.DefineID;
    const std::uint32_t jump = record.JumpTo;
    DialogParts::onClick(go, [jump] { goEvent(jump); });
    DialogParts::onClick(get, [this, defineId] { claim(defineId); });
    setScrollInfo1(*binder.need<engine::Node>("//ScrollView_items"), record);
}

// Draws the rewards from left to right; `x` carries the end of one item to the start of the next.
// A scroll view keeps its items in the inner container, so that is emptied as well.
void Welfare::setScrollInfo1(engine::Node& strip, const pkt::WeekBenefitsItem& record) {
    strip.removeAllChildren();
    if (auto* scroll = dynamic_cast<engine::ui::ScrollView*>(&strip)) {
        scroll->getInnerContainer()->removeAllChildren();
    }
    float x = 0;
    // A bonus of 0.5 gives "+50%"; no bonus gives an empty badge.
    const std::string badge =
        record.Bonus != 0 ? "+" + std::to_string(engine::saturatingWhole<int>(record.Bonus * 100)) + "%"
                          : std::string();
    for (const pkt::WeekBenefitsGood& good : record.BaseReward) {
        // The same sum as in `showRewards`, so the row and the award window agree on the amount.
        const std::int64_t count =
            good.Count + (record.Bonus > 0 ? bonusAmount(good.Count, record.Bonus) : 0);
        x = WelfareItems::place(
            strip,
            WelfareItems::make(*item_,
                               {good.RewardType, good.DefineID,
                                GlobalFun::getConsStr(110229, GlobalFun::numberChange(count)), badge}),
            x);
    }
    for (const pkt::WeekBenefitsGood& good : record.ExtraReward) {
        x = WelfareItems::place(
            strip,
            WelfareItems::make(*item_, {good.RewardType, good.DefineID,
                                        GlobalFun::getConsStr(110229, GlobalFun::numberChange(good.Count)),
                                        GlobalFun::getConsStr(110845)}),
            x);
    }
    WelfareItems::finish(strip, x);
}

void Welfare::setModelInfo2(engine::Node& cell, const pkt::WeekBenefitsItem& record) {
    WidgetBinder binder(ActivityPages::host(), cell, std::string(kLayout) + " discount");
    engine::Node* tag = binder.need<engine::Node>("//Panel_tag");
    // `updateCell2` runs this on rows already filled, so the previous hint has to go first or the
    // texts would pile up.
    tag->removeAllChildren();
    // `DisCountFactor` is a count to compare with the limits, not a price factor. At 4, with the
    // next tier at 10 and a factor of 0.8, the text receives 6 still to go and "8.0". The
    // difference is at least 1, as `nextTier` returns only limits above the count.
    if (const pkt::WeekBenefitsDisCount* next = nextTier(record, record.DisCountFactor)) {
        char factor[32];
        std::snprintf(factor, sizeof factor, "%.1f", static_cast<double>(next->DisCount) * 10);
        auto text = engine::ui::Text::create();
        text->setName("Text_next");
        text->setString(GlobalFun::getConsStr(
            110837,
            static_cast<std::int64_t>(next->LimitCount) - static_cast<std::int64_t>(record.DisCountFactor),
            std::string(factor)));
        tag->addChild(text);
    }
    binder.need<engine::ui::Text>("//Text_left")
        ->setString(GlobalFun::numberChange(remaining(record)) + "/" +
                    GlobalFun::numberChange(record.MaxCount));
    auto* soldOut = binder.need<engine::Node>("//Image_soldOut");
    auto* buyButton = binder.need<engine::ui::Widget>("//Button_buy");
    soldOut->setVisible(isFinished(record));
    buyButton->setVisible(!isFinished(record));
    if (!isFinished(record)) {
        bool enabled = true;
        if (!record.OrgCost.empty() && record.OrgCost.front().RewardType == RewardType::commodity) {
            enabled = std::all_of(
                record.OrgCost.begin(), record.OrgCost.end(), [](const pkt::WeekBenefitsGood& cost) {
                    return GlobalFun::getGoodsCount(cost.RewardType, cost.DefineID) >= cost.Count;
                });
        }
        buyButton->setEnabled(enabled);
    }
    const pkt::WeekBenefitsDisCount* tier = currentTier(record, record.DisCountFactor);
    const float factor = tier != nullptr ? tier->DisCount : 0.0F;
    auto* badge = binder.need<engine::ui::ImageView>("//Image_discount");
    // No badge without a tier (0) or at full price (1). A factor of 0.85 loads "activity/85.png".
    badge->setVisible(factor > 0 && factor < 1);
    if (factor > 0 && factor < 1) {
        badge->loadTexture("activity/" + std::to_string(badgeNumber(factor)) + ".png");
    }
    const std::uint32_t defineId = record.DefineID;
    DialogParts::onClick(buyButton, [this, defineId] { buy(defineId); });
    setScrollInfo2(*binder.need<engine::Node>("//ScrollView_items"), record, factor);
}

// Lays the strip out as an equation: the costs at the discounted price, an equals sign, then the
// goods. `factor` is 0 when no tier applies, which leaves the prices whole.
void Welfare::setScrollInfo2(engine::Node& strip, const pkt::WeekBenefitsItem& record, float factor) {
    if (auto* scroll = dynamic_cast<engine::ui::ScrollView*>(&strip)) {
        scroll->getInnerContainer()->removeAllChildren();
    }
    float x = 0;
    for (const pkt::WeekBenefitsGood& cost : record.OrgCost) {
        const std::int64_t price = discountedPrice(cost.Count, factor);
        // Only goods counted in the bag turn grey when short; other kinds of cost keep their
        // colour.
        const bool grey =
            cost.RewardType == RewardType::commodity &&
            GlobalFun::getGoodsCount(cost.RewardType, cost.DefineID) < static_cast<double>(price);
        x = WelfareItems::place(
            strip,
            WelfareItems::make(*item_,
                               {cost.RewardType, cost.DefineID,
                                GlobalFun::getConsStr(110229, GlobalFun::numberChange(price)), "", grey}),
            x);
    }
    auto equals = engine::ui::ImageView::create();
    equals->setName("Image_equals");
    equals->loadTexture("activity/denghao.png");
    equals->setPosition({x, item_->getContentSize().height / 2});
    if (auto* scroll = dynamic_cast<engine::ui::ScrollView*>(&strip)) {
        scroll->getInnerContainer()->addChild(equals);
    }
    x += 10;
    for (const pkt::WeekBenefitsGood& good : record.BaseReward) {
        x = WelfareItems::place(
            strip,
            WelfareItems::make(*item_,
                               {good.RewardType, good.DefineID,
                                GlobalFun::getConsStr(110229, GlobalFun::numberChange(good.Count)), ""}),
            x);
    }
    WelfareItems::finish(strip, x);
}

// A claim can change which step of a series is shown, so the whole list is refilled and the id is
// not needed. With the other tab open nothing is done, as switching back refills it.
void Welfare::updateCell1(std::uint32_t) {
    if (tab_ == 1) {
        fill(widgets_->taskView, WelfareData::get().shownTaskList, 1);
    }
}

// Refreshes the rows in place without refilling the view. Rows and `discountList` are matched by
// index, so a new order of the list requires a `fill` first.
void Welfare::updateCell2(std::uint32_t) {
    WelfareData& data = WelfareData::get();
    const std::vector<engine::Node::Ptr>& rows = widgets_->discountView->getItems();
    // Bounded by both sizes: the view ends with the spacer, which is no record, and has no rows at
    // all before its first fill.
    for (std::size_t i = 0; i < rows.size() && i < data.discountList.size(); ++i) {
        setModelInfo2(*rows[i], data.record(data.discountList[i]));
    }
}

// Remembers which record the choice is for, since the result brings back only an index. The window
// is opened before the event with the options is sent, so that it is there to receive them.
// `withBonus` is set for tasks and not for purchases.
void Welfare::startChoice(const pkt::WeekBenefitsItem& record, bool withBonus) {
    choiceDefine_ = record.DefineID;
    choiceIndex_ = 0;
    std::vector<ChoiceReward> options;
    for (const pkt::WeekBenefitsGood& good : record.BaseReward) {
        options.push_back({static_cast<int>(good.RewardType), static_cast<int>(good.DefineID),
                           good.Count + (withBonus ? bonusAmount(good.Count, record.Bonus) : 0)});
    }
    openWindow(eUI::UI_SevenDayChoiseUI);
    EventManager::sendEvent(evt::SEVEN_CHOISEENTER{ActivityType::Welfare, options});
}

void Welfare::claim(std::uint32_t defineId) {
    WelfareData& data = WelfareData::get();
    for (std::size_t position : data.shownTaskList) {
        const pkt::WeekBenefitsItem& record = data.record(position);
        if (record.DefineID != defineId) {
            continue;
        }
        // Without a choice the claim goes out at once with index 0; otherwise `choiseResult` sends
        // it once a reward is picked.
        if (record.Seaoect == 0) {
            sendGetWeekBenefitsReward(defineId, 0);
        } else {
            startChoice(record, true);
        }
        return;
    }
}

// Checks what can be checked before sending. A finished record with this id is passed over, so the
// search can go on to an open one.
void Welfare::buy(std::uint32_t defineId) {
    WelfareData& data = WelfareData::get();
    for (std::size_t position : data.discountList) {
        const pkt::WeekBenefitsItem& record = data.record(position);
        if (record.DefineID != defineId || isFinished(record)) {
            continue;
        }
        // Looks at the first cost alone and compares the discounted price: 100 at a factor of 0.8
        // needs 80. When that is short, the shop window opens and nothing is sent.
        if (!record.OrgCost.empty() && record.OrgCost.front().RewardType == RewardType::unbind) {
            const pkt::WeekBenefitsDisCount* tier = currentTier(record, record.DisCountFactor);
            const std::int64_t price =
                discountedPrice(record.OrgCost.front().Count, tier ? tier->DisCount : 0.0F);
            if (PlayerData::get().getUnbind() < static_cast<double>(price)) {
                openWindow(eUI::UI_ShopGoldNotEnough);
                return;
            }
        }
        // All goods must fit in the bag, since all are handed out. With a choice the good is not
        // known yet, so `choiseResult` makes this check for the one picked.
        if (record.Seaoect == 0) {
            for (const pkt::WeekBenefitsGood& good : record.BaseReward) {
                if (GlobalFun::bagIsFullByRewardType(good.DefineID, good.RewardType, good.Count)) {
                    return;
                }
            }
            sendGetWeekBenefitsReward(defineId, 0);
        } else {
            startChoice(record, false);
        }
        return;
    }
}

void Welfare::choiseResult(std::uint32_t index) {
    // Stored before any check, because the reward reply reads it later to show the right item.
    choiceIndex_ = index;
    WelfareData& data = WelfareData::get();
    // The data may have been reset while the choice window was open.
    if (!data.week) {
        return;
    }
    for (const pkt::WeekBenefitsItem& record : data.week->List) {
        if (record.DefineID != choiceDefine_ || !isCurrent(record)) {
            continue;
        }
        // Indexes count from 1, and 0 means nothing was picked; either this or an index past the
        // rewards ends the matter without a request.
        if (index == 0 || index > record.BaseReward.size()) {
            return;
        }
        const pkt::WeekBenefitsGood& good = record.BaseReward[index - 1];
        if (GlobalFun::bagIsFullByRewardType(good.DefineID, good.RewardType, good.Count)) {
            return;
        }
        sendGetWeekBenefitsReward(choiceDefine_, index);
        return;
    }
}

void Welfare::updateEndTime() {
    widgets_->endTime->setString(endTimeText(WelfareData::get().leftTime));
}

// Fills both views whichever tab is open, so the row order of each matches its freshly sorted
// list.
void Welfare::reloadData() {
    WelfareData& data = WelfareData::get();
    fill(widgets_->taskView, data.shownTaskList, 1);
    fill(widgets_->discountView, data.discountList, 2);
}

namespace {

void loadWelfare() {
    welfareSlot().listen();
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(S2C_GetWeekBenefitsData_func);
    RegistScriptPacket(S2C_GetWeekBenefitsReward_func);
    RegistScriptPacket(S2C_UpdateWeekBenefits_func);
    // The handlers are static and so outlive this function.
    static const EventHandler choice([](const evt::SEVEN_CHOISERESULT& result) {
        // The result event is shared with other users of the choice window. The key says who
        // asked; one of another type or value is ignored.
        const auto* key = std::get_if<ActivityType>(&result.key);
        if (key != nullptr && *key == ActivityType::Welfare && WelfarePage::instance() != nullptr) {
            // A negative choice becomes 0, "nothing picked", before the cast; -1 would otherwise
            // turn into 4294967295.
            WelfarePage::instance()->choiseResult(static_cast<std::uint32_t>(std::max(result.chosen, 0)));
        }
    });
    EventManager::registEvent(choice);
    // The countdown timer starts on entering the main scene, possibly before any list has arrived;
    // until then its ticks find `leftTime` at 0 and do nothing.
    static const EventHandler enterMain([](const EventArgs&) { welfareStartTimer(); });
    EventManager::registEvent(EVT::ENTER_MAIN, enterMain);
}

}  // namespace

HG_REGISTER_MODULE("app/ui/activity/Welfare", loadWelfare);
