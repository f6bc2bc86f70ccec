/*
 * Keeps what SC_GoldDayList brings in one shared State, announces it with GOLDDAY_RECV_DATA, and
 * lets an open window redraw itself from there. The packet handlers are static, so the state, the
 * top button and the red point are updated without a window. In the window, updateUI() fills the
 * cumulative list and hands the current day to showDay(). A claim runs from a button through
 * claim(), with a stop at the reward chooser for choose-one rows, to sendGoldDayClaimReward(),
 * which remembers the rewards until onClaimReply() shows them.
 */
#include "app/ui/activity/ActivityGoldDay.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/network/NetInit.h"
#include "app/public/GoldWeekPacket.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/XingMing/XingMing.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityEvents.h"
#include "app/ui/activity/ActivityHelpers.h"
#include "app/ui/activity/ActivityMsg.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"

#include <algorithm>

HG_REGISTER_WINDOW(ActivityGoldDay);

namespace {

using ActivityHelpers::kChooseOneMode;

constexpr int kTopBarStyle = 1;
constexpr std::size_t kRewardSlots = 4;
// The values 0 to 3 are also positions in StatePanel::widgets, so these constants and the widget
// order in bindState() and updateUI() have to change together. -1 matches no position.
constexpr int kNotDue = -1;
constexpr int kNotAchieved = 0;
constexpr int kClaimable = 1;
constexpr int kClaimed = 2;
constexpr int kExpired = 3;
constexpr const char* kTodayTab = "activity/goldday/jintian.png";
constexpr const char* kOtherTab = "activity/goldday/mingtian.png";
constexpr std::array<const char*, 7> kNumerals{"一", "二", "三", "四", "五", "六", "七"};

ActivityGoldDay::State& state() {
    return ActivityGoldDay::get();
}

// Searches by the row's param1, not by its position. The result points into `row` and is null when
// nothing matches; of several rows with the same param1 the first wins.
const gamedata::GoldDayRewardRow* findRow(const gamedata::GoldDayRow& row, bool daily, std::int64_t param1) {
    const auto& rows = daily ? row.reward1 : row.reward2;
    const auto found = std::find_if(rows.begin(), rows.end(), [param1](const gamedata::GoldDayRewardRow& r) {
        return r.param1 == param1;
    });
    return found != rows.end() ? &*found : nullptr;
}

std::vector<RewardEntry> entriesOf(const std::vector<gamedata::RewardRecord>& rewards) {
    std::vector<RewardEntry> entries;
    for (const gamedata::RewardRecord& reward : rewards) {
        entries.push_back(
            CommonAwardTips::make(static_cast<int>(reward.enctype), static_cast<int>(reward.id), reward.num));
    }
    return entries;
}

// Two digits counted from the end of the number: `fromEnd` is the position of the first one.
std::string digitsFromEnd(const std::string& number, std::size_t fromEnd) {
    std::string pair;
    for (const std::size_t position : {fromEnd, fromEnd - 1}) {
        // A position beyond the front of a short number reads as '0' instead of indexing before
        // the first digit: "12345" with `fromEnd` 6 gives "01".
        pair += position <= number.size() ? number[number.size() - position] : '0';
    }
    return pair;
}

}  // namespace

// The function-local static is built on the first call and shared by the packet handlers, the
// windows and the main city port.
ActivityGoldDay::State& ActivityGoldDay::get() {
    static State held;
    return held;
}

// For a daily row `day` is the day of the event, for a cumulative row the number of recharge days
// it asks for. Both are measured against curDay, since a count of days cannot be reached before
// that many days have come.
int ActivityGoldDay::rewardState(std::int64_t day, bool daily) {
    const State& held = state();
    if (day > held.curDay) {
        return kNotDue;
    }
    const auto& list = daily ? held.OneGetEncState : held.TwoGetEncState;
    const auto found = std::find_if(list.begin(), list.end(),
                                    [day](const pkt::GoldState& entry) { return entry.day == day; });
    if (found != list.end()) {
        return found->state;
    }
    // With no entry from the server the day alone decides. On day 3, day 5 has already returned -1
    // above, day 3 gives 0 because it can still be achieved, and day 2 gives 3.
    return day == held.curDay ? kNotAchieved : kExpired;
}

std::string ActivityGoldDay::dateText(const std::string& label, std::int64_t number) {
    if (number <= 0) {
        return {};
    }
    // Counting from the end skips the year in front, whatever its length, and leaves the last four
    // digits, minutes and seconds, out of the text.
    const std::string digits = std::to_string(number);
    return label + digitsFromEnd(digits, 10) + "月" + digitsFromEnd(digits, 8) + "日" +
           digitsFromEnd(digits, 6) + "时";
}

std::string ActivityGoldDay::tabText(std::int64_t day) {
    // This test comes before the range check, so the current day gets its text even when it lies
    // outside 1 to kDays. Other days index kNumerals with day - 1 and must be in range: day 3
    // reads element 2, "三".
    if (day == state().curDay) {
        return "今天";
    }
    if (day < 1 || day > kDays) {
        return {};
    }
    return std::string("第") + kNumerals[static_cast<std::size_t>(day - 1)] + "天";
}

// Stores the whole packet before sending any event, because the listeners read the shared state
// and not the packet. Both entry lists are replaced, not merged.
void ActivityGoldDay::onList(const pkt::SC_GoldDayList& list) {
    State& held = state();
    held.openFlag = list.OpenFlag > 0;
    held.curDay = list.curday;
    held.defineid = list.defineid;
    held.OneGetEncState = list.OneGetEncState;
    held.TwoGetEncState = list.TwoGetEncState;
    // A closed event still sends GOLDDAY_RECV_DATA: that makes an open window reach updateUI() and
    // close itself. The counts below are not worked out in this case.
    if (!held.openFlag) {
        EventManager::sendEvent(EVT::GOLDDAY_RECV_DATA);
        EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{kTopButton, false});
        return;
    }
    // Claimed days count as well as claimable ones, so collecting a reward does not lower the
    // cumulative progress.
    const auto recharged = [](const pkt::GoldState& entry) {
        return entry.state == kClaimable || entry.state == kClaimed;
    };
    const auto claimable = [](const pkt::GoldState& entry) { return entry.state == kClaimable; };
    held.chongzhiCount = std::count_if(held.OneGetEncState.begin(), held.OneGetEncState.end(), recharged);
    const bool todayListed =
        std::any_of(held.OneGetEncState.begin(), held.OneGetEncState.end(),
                    [&held](const pkt::GoldState& entry) { return entry.day == held.curDay; });
    // The red point shows when today has no entry yet, or when a daily or cumulative reward waits
    // to be claimed. With today listed as claimed and nothing claimable elsewhere it goes out.
    held.showRedPoint = !todayListed ||
                        std::any_of(held.OneGetEncState.begin(), held.OneGetEncState.end(), claimable) ||
                        std::any_of(held.TwoGetEncState.begin(), held.TwoGetEncState.end(), claimable);
    RedPoint::sendRedPoint(held.showRedPoint, eUI::UI_ActivityGoldDay);
    EventManager::sendEvent(EVT::GOLDDAY_RECV_DATA);
    EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{kTopButton, true});
}

// The reply carries no reward list that is used here; the window shows what
// sendGoldDayClaimReward() stored, and only when one of the two states is above 0.
void ActivityGoldDay::onClaimReply(const pkt::SC_GoldDayEncRet& reply) {
    sendGoldDayMain();
    if (reply.OneEncState > 0 || reply.TwoEncState > 0) {
        openWindow(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = state().reqRewardsTable});
    }
}

// `day` is the row's param1 in the daily or the cumulative list. `choiceIndex` counts from 1 and
// names the picked reward of a choose-one row; 0 stands for a row given out whole. It works from
// the shared state alone, so no window is needed.
void ActivityGoldDay::sendGoldDayClaimReward(bool isDaily, std::int64_t day, std::int64_t choiceIndex) {
    const gamedata::GoldDayRow* row = SignInTables::goldDayRow(state().defineid);
    const gamedata::GoldDayRewardRow* reward = row != nullptr ? findRow(*row, isDaily, day) : nullptr;
    if (reward == nullptr) {
        engine::log::error("gold week: no {} row {} in goldday {}", isDaily ? "daily" : "cumulative", day,
                           state().defineid);
        return;
    }
    pkt::OneList entry;
    entry.day = static_cast<std::uint8_t>(reward->param1);
    entry.Choice = static_cast<std::uint8_t>(reward->param2);
    // The index is checked before the subtraction below: with three rewards, 1 to 3 pick elements
    // 0 to 2, while 0 or 4 takes the branch that sends no single reward and remembers the whole
    // list.
    const bool chosen = choiceIndex >= 1 && static_cast<std::size_t>(choiceIndex) <= reward->enclist.size();
    if (chosen) {
        const gamedata::RewardRecord& picked = reward->enclist[static_cast<std::size_t>(choiceIndex - 1)];
        entry.enctype = static_cast<std::uint32_t>(picked.enctype);
        entry.id = static_cast<std::uint32_t>(picked.id);
        entry.num = static_cast<std::uint32_t>(picked.num);
        // Set before the request goes out, so the rewards are in place when onClaimReply() reads
        // them. A further claim overwrites them.
        state().reqRewardsTable = entriesOf({picked});
    } else {
        state().reqRewardsTable = entriesOf(reward->enclist);
    }
    // One packet type serves both kinds of claim; the entry goes into the list that matches
    // `isDaily` and the other list is left as it was created.
    pkt::CS_GoldGetEnc request;
    (isDaily ? request.OneAward : request.TwoAward).push_back(entry);
    sendGoldDayClaim(request);
}

// The child names are looked up below `path`, which lets the slots of one row use the same names
// for their parts.
ActivityGoldDay::Slot ActivityGoldDay::bindSlot(WidgetBinder& binder, const std::string& path) {
    return Slot{
        .root = binder.ref<engine::Node>(path),
        .head = {binder.need<engine::ui::ImageView>(path + "//Image_iconbg"),
                 binder.need<engine::ui::ImageView>(path + "//Image_icon"),
                 binder.need<engine::ui::ImageView>(path + "//Image_color")},
        .count = binder.ref<engine::ui::Text>(path + "//Text_num"),
    };
}

void ActivityGoldDay::showRewards(const std::vector<Slot>& slots,
                                  const std::vector<gamedata::RewardRecord>& rewards) {
    // Runs over the slots, not the rewards. Slots without a reward are hidden, so nothing of a
    // previously shown day stays behind, and rewards beyond the last slot are not drawn: six
    // rewards in four slots show the first four.
    for (std::size_t k = 0; k < slots.size(); ++k) {
        const bool shown = k < rewards.size();
        slots[k].root->setVisible(shown);
        if (shown) {
            DialogParts::paintReward(slots[k].head, slots[k].count, rewards[k].enctype, rewards[k].id,
                                     static_cast<double>(rewards[k].num), true);
        }
    }
}

ActivityGoldDay::StatePanel ActivityGoldDay::bindState(WidgetBinder& binder, const std::string& path,
                                                       bool daily) {
    // The order is the meaning: charge button for state 0, get button for 1, and the two images
    // for 2 and 3.
    return StatePanel{
        .widgets = {binder.onClickRef(path + "//Button_charge", [] { openWindow(eUI::UI_CHARGE); }),
                    binder.onClickRef(path + "//Button_get",
                                      [this, daily] {
                                          if (daily) {
                                              // conditionDay_ is read at the click, not at binding
                                              // time, so one button serves whichever day showDay()
                                              // put up last.
                                              claim(true, conditionDay_);
                                          }
                                      }),
                    binder.ref<engine::Node>(path + "//Image_yidacheng"),
                    binder.ref<engine::Node>(path + "//Image_yiguoqi")}};
}

void ActivityGoldDay::showState(const StatePanel& panel, int shown) {
    for (std::size_t k = 0; k < panel.widgets.size(); ++k) {
        // At most one widget stays visible. State 2 shows widgets[2] and hides the other three; -1
        // hides the four together.
        panel.widgets[k]->setVisible(static_cast<int>(k) == shown);
    }
}

void ActivityGoldDay::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .start = binder.ref<engine::ui::Text>("//Text_StartDate"),
        .end = binder.ref<engine::ui::Text>("//Text_EndDate"),
        .amount = binder.ref<engine::ui::TextBMFont>("//BFont_Yuan"),
        .cumulative = binder.ref<engine::ui::ListView>("//ListView_LeiJi"),
        .tabImages = refsOf<engine::ui::ImageView, kDays>([&binder](std::size_t k) -> engine::ui::ImageView& {
            return binder.ref<engine::ui::ImageView>("//Image_day_" + std::to_string(k + 1));
        }),
        .tabLabels = refsOf<engine::ui::Text, kDays>([&binder](std::size_t k) -> engine::ui::Text& {
            return binder.ref<engine::ui::Text>("//Text_Day_" + std::to_string(k + 1));
        }),
        .tabButtons = refsOf<engine::ui::Widget, kDays>([&](std::size_t k) -> engine::ui::Widget& {
            // The tabs count from 0 and the days from 1; `day` is captured by value so that each
            // button keeps its own number.
            const auto day = static_cast<std::int64_t>(k) + 1;
            return binder.onClickRef("//Button_Day_" + std::to_string(day), [this, day] { showDay(day); });
        }),
    };
    if (auto* model = binder.need<engine::Node>("//Panel_Row")) {
        // The shared pointer has to be taken before the node leaves its parent, since the parent's
        // hold on it ends there. The detached node then serves as the template that updateUI()
        // clones for the cumulative rows.
        rowModel_ = model->sharedPtr();
        model->removeFromParent(false);
    }
    today_ = bindState(binder, "//Panel_TodayState", true);
    // Until the server's state comes, today shows none of its states: the layout's would lie over each other.
    showState(*today_, -1);
    for (std::size_t k = 1; k <= kRewardSlots; ++k) {
        dailySlots_.push_back(bindSlot(binder, "//Panel_icon" + std::to_string(k)));
    }
    binder.onClick("Button_charge", [] { openWindow(eUI::UI_CHARGE); });
    binder.onClick("//Button_return", [this] { close(); });
}

void ActivityGoldDay::teardown() {
    // The event handlers capture `this`, so they are removed before the window goes away. Calling
    // it after onHide() does nothing more.
    listen(false);
    rowModel_.reset();
}

void ActivityGoldDay::listen(bool on) {
    // Makes repeated calls harmless: onShow() twice in a row registers one set of handlers, so one
    // event does not redraw the window or send a claim twice.
    if (on == listening_) {
        return;
    }
    listening_ = on;
    if (on) {
        registEvent(EVT::GOLDDAY_RECV_DATA, EventHandler([this](const EventArgs&) { updateUI(); }), this);
        registEvent([this](const evt::GOLDDAY_SEL_REWARD& picked) { selectRewardReady(picked.index); }, this);
    } else {
        EventManager::removeObjectAllFunc(EVT::GOLDDAY_RECV_DATA, this);
        EventManager::removeObjectAllFunc(EVT::GOLDDAY_SEL_REWARD, this);
    }
}

void ActivityGoldDay::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, kTopBarStyle, false);
    row_ = SignInTables::goldDayRow(state().defineid);
    // Listening starts before the request goes out, so the answer finds its handler. Until then
    // the window keeps what build() left, and row_ comes from the state held so far.
    listen(true);
    sendGoldDayMain();
}

void ActivityGoldDay::onHide() {
    listen(false);
}

void ActivityGoldDay::updateUI() {
    if (!state().openFlag) {
        close();
        return;
    }
    // Looked up again on each update, because a new list can bring another defineid and row_ would
    // still point at the former event's row.
    row_ = SignInTables::goldDayRow(state().defineid);
    if (row_ == nullptr) {
        engine::log::error("没有对应的活动配置 defineid = {}", state().defineid);
        return;
    }
    if (rowModel_) {
        // The list is rebuilt from the template on each update, so earlier rows must go first or
        // they would double.
        widgets_->cumulative->removeAllItems();
        for (const gamedata::GoldDayRewardRow& reward : row_->reward2) {
            engine::Node::Ptr node = rowModel_->clone();
            node->setVisible(true);
            widgets_->cumulative->pushBackCustomItem(node);
            WidgetBinder binder(*this, *node, std::string(kLayout) + " cumulative row");
            const std::int64_t days = reward.param1;
            const StatePanel panel{
                .widgets = {binder.onClickRef("//Button_charge", [] { openWindow(eUI::UI_CHARGE); }),
                            binder.onClickRef("//Button_get", [this, days] { claim(false, days); }),
                            binder.ref<engine::Node>("//Image_yidacheng"),
                            binder.ref<engine::Node>("//Image_yiguoqi")}};
            // The state is also the index of the widget to show, which is why the four widgets
            // above follow the same order as in bindState().
            const int shown = rewardState(days, false);
            showState(panel, shown);
            DialogParts::setText(binder.need<engine::ui::Text>("//Text_36"), std::to_string(days) + "天");
            // Keeps the progress between 0 and the goal: for a goal of 5 days, 3 recharge days
            // read "(3/5)" and 7 read "(5/5)".
            const std::int64_t progress = std::min(days, std::max<std::int64_t>(0, state().chongzhiCount));
            DialogParts::setText(binder.need<engine::ui::Text>("//Label_discribe_0"),
                                 "(" + std::to_string(progress) + "/" + std::to_string(days) + ")");
            DialogParts::setVisible(binder.need<engine::Node>("//Image_danxuan"), reward.param2 == 1);
            std::vector<Slot> slots;
            for (std::size_t k = 1; k <= kRewardSlots; ++k) {
                slots.push_back(bindSlot(binder, "//Image_Itm_" + std::to_string(k)));
            }
            showRewards(slots, reward.enclist);
        }
    }
    // An update returns the window to the current day's tab, even if the player had another one
    // open.
    showDay(state().curDay);
}

// Shows one day without asking the server. It needs row_, so clicks on the tabs do nothing until a
// configuration row is found, and days outside 1 to kDays would index past the tab arrays.
void ActivityGoldDay::showDay(std::int64_t day) {
    if (row_ == nullptr || day < 1 || day > kDays) {
        return;
    }
    const auto index = static_cast<std::size_t>(day - 1);
    // The daily row is taken by position, day 1 being element 0, while its param1 is kept in
    // conditionDay_ as the key that claim() searches with. If the list is too short the day number
    // stands in and the slots are emptied below.
    const gamedata::GoldDayRewardRow* daily = index < row_->reward1.size() ? &row_->reward1[index] : nullptr;
    conditionDay_ = daily != nullptr ? daily->param1 : day;
    for (std::int64_t n = 1; n <= kDays; ++n) {
        const auto k = static_cast<std::size_t>(n - 1);
        widgets_->tabImages[k]->loadTexture(n == day ? kTodayTab : kOtherTab);
        // Graying follows the current day, not the tab picked: on day 4, tabs 1 to 3 are gray
        // whichever of them is open.
        UIExtends::setGray(widgets_->tabImages[k], n < state().curDay ? 1 : 0);
        widgets_->tabImages[k]->setGrayed(n < state().curDay);
        DialogParts::setText(widgets_->tabLabels[k], tabText(n));
    }
    showRewards(dailySlots_, daily != nullptr ? daily->enclist : std::vector<gamedata::RewardRecord>{});
    showState(*today_, rewardState(day, true));
    for (auto [label, text, number] : {std::tuple{widgets_->start, "活动开始日期:", row_->startime},
                                       std::tuple{widgets_->end, "活动结束日期:", row_->endtime}}) {
        DialogParts::setVisible(label, number > 0);
        DialogParts::setText(label, dateText(text, number));
    }
    widgets_->amount->setString(std::to_string(row_->conditions));
}

void ActivityGoldDay::claim(bool daily, std::int64_t param1) {
    const gamedata::GoldDayRewardRow* reward = row_ != nullptr ? findRow(*row_, daily, param1) : nullptr;
    if (reward == nullptr) {
        return;
    }
    if (reward->param2 == 1) {
        // The choice is made in another window, so the row's key and kind are put aside here.
        // selectRewardReady() picks them up when GOLDDAY_SEL_REWARD comes back, and nothing is
        // sent until then.
        cfgForSel_ = std::pair{param1, daily};
        XingMingRewardArgs pick{.pageType = kChooseOneMode};
        for (const gamedata::RewardRecord& r : reward->enclist) {
            pick.rewards.push_back({r.enctype, r.id, r.num});
        }
        showUI(eUI::UI_XingMingReward, pick);
        return;
    }
    sendGoldDayClaimReward(daily, param1, 0);
}

void ActivityGoldDay::selectRewardReady(std::int64_t index) {
    if (!cfgForSel_) {
        return;
    }
    const auto [param1, daily] = *cfgForSel_;
    // Cleared before sending, so a second selection event finds nothing waiting and returns
    // without another claim.
    cfgForSel_.reset();
    sendGoldDayClaimReward(daily, param1, index);
}

namespace {

void loadGoldDay() {
    // The port reads the shared state anew on each call, so the main city gets the current values
    // and not those from load time.
    MainCity::ports().goldDay = [] {
        const ActivityGoldDay::State& state = ActivityGoldDay::get();
        return MainCity::GoldDayFace{.open = state.openFlag, .redPoint = state.showRedPoint};
    };
    ScriptPacketManager::RegistScriptPacket(ActivityGoldDay::onList);
    ScriptPacketManager::RegistScriptPacket(ActivityGoldDay::onClaimReply);
}

}  // namespace

HG_REGISTER_MODULE("app/ui/activity/ActivityGoldDay", loadGoldDay);
// Puts the shared state back to its defaults through the pool registry: closed, day 1, no entries,
// no red point and no remembered rewards.
HG_REGISTER_POOL("ActivityGoldDay", [] { ActivityGoldDay::get().reset(); });
