/*
 * Holds the marathon event's state as the server reports it and draws the page from it. An
 * accepted list packet updates the per-day states, rebuilds the display order, sets the tip, sends
 * the data event and registers the page; the page's handler for that event then reloads its table.
 * A claim runs from a row's button, by way of the reward chooser where the row offers a choice, to
 * the claim packet, and a good reply opens the reward popup. The state sits in one static object
 * apart from the page, so it is kept while no page exists and is cleared by the pool hook.
 */
#include "app/ui/activity/MaLaSong.h"
#include "app/global/EVT.h"
#include "app/public/MarathonPacket.h"
#include "app/ui/activity/ActivityEvents.h"
#include "app/ui/common/SignInViews.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/network/NetInit.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/XingMing/XingMing.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityDataPool.h"
#include "app/ui/activity/ActivityHelpers.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "config/Config.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <array>

namespace MarathonState {
namespace {

// These are the numbers the server sends in `GetEncState`, stored as they come. The table's draw
// callback compares against the same values as plain literals, so both places have to change
// together.
constexpr std::uint8_t kNotReached = 0;
constexpr std::uint8_t kClaimable = 1;
constexpr std::uint8_t kClaimed = 2;

struct State {
    std::map<std::int64_t, std::uint8_t> states;
    std::int64_t curday = 0;
    std::vector<std::int64_t> order;
    bool tipReported = false;
};

State& state() {
    static State held;
    return held;
}

// Makes one pass over the table per group, so rows inside a group keep their table order. With
// rows 3, 7 and 15 in states claimed, claimable and not reached, the result is 7, 15, 3. A day
// with no stored state falls in the not-reached group.
void buildOrder() {
    std::vector<std::int64_t>& order = state().order;
    order.clear();
    for (const std::uint8_t group : {kClaimable, kNotReached, kClaimed}) {
        for (const gamedata::MarathonRow* row : SignInTables::marathonRows()) {
            if (stateOf(row->defineid) == group) {
                order.push_back(row->defineid);
            }
        }
    }
}

void reportTip(bool on) {
    ActivityPages::applyTip(state().tipReported, ActivityType::MaLaSong, on);
}

}  // namespace

// Looks up with `find` rather than `[]`, so asking about an unknown day adds no entry to the map.
std::uint8_t stateOf(std::int64_t day) {
    const auto found = state().states.find(day);
    return found != state().states.end() ? found->second : kNotReached;
}

std::int64_t curday() {
    return state().curday;
}

const std::vector<std::int64_t>& order() {
    return state().order;
}

// With 12 days counted and 10 required this gives "(10/10)", not "(12/10)".
std::string progressText(std::int64_t required) {
    return "(" + std::to_string(std::min(state().curday, required)) + "/" + std::to_string(required) + ")";
}

void forgetTip() {
    state().tipReported = false;
}

void reset() {
    state() = State();
}

}  // namespace MarathonState

namespace {

using ActivityHelpers::kChooseOneMode;

ActivityPageSlot<MaLaSong>& marathonSlot() {
    static ActivityPageSlot<MaLaSong> pages([] { MarathonState::forgetTip(); });
    return pages;
}

constexpr const char* kAlreadyClaimed = "已领取过奖励";

void registerPage() {
    g_regActivityPage(
        ActivityType::MaLaSong, [] { return marathonSlot().create(); }, toInt(ActivityType::Daily), "马拉松");
}

// Returns null for a day the table does not have; callers test for it before using the row.
const gamedata::MarathonRow* rowOf(std::int64_t day) {
    for (const gamedata::MarathonRow* row : SignInTables::marathonRows()) {
        if (row->defineid == day) {
            return row;
        }
    }
    return nullptr;
}

// Each value travels as one byte, so day, choice and key have to stay within 0 to 255; 256 would
// arrive as 0.
void sendClaim(const gamedata::MarathonRow& row, std::int64_t key) {
    sendMarathonClaim(static_cast<std::uint8_t>(row.defineid), static_cast<std::uint8_t>(row.param),
                      static_cast<std::uint8_t>(key));
}

}  // namespace

namespace MarathonState {

void onList(const pkt::SC_MarathonList& list) {
    if (list.OpenFlag == 0) {
        removeActivityByType(ActivityType::MaLaSong);
        return;
    }
    // Any flag other than 1 leaves the stored state and the page as they were, and so does the
    // `IOSTISHEN` setting.
    if (list.OpenFlag != 1 || Config::get().IOSTISHEN) {
        return;
    }
    bool tip = false;
    for (const pkt::MarathonState& entry : list.GetEncState) {
        // Days the table lacks are dropped before the tip is worked out, so a reward that no row
        // can show never lights it.
        if (rowOf(entry.day) == nullptr) {
            continue;
        }
        // Entries are merged into the map: a day not named in this list keeps the state it had.
        state().states[entry.day] = entry.state;
        tip = tip || entry.state == kClaimable;
    }
    // The day count and the order have to be in place before the event goes out, because its
    // handler redraws the table from them.
    state().curday = list.curday;
    buildOrder();
    reportTip(tip);
    EventManager::sendEvent(EVT::MALASONG_RECV_DATA);
    registerPage();
}

// Changes no stored state: the claimed row moves to its new group when the next list arrives.
// Replies other than 0 and 1 are ignored.
void onClaimReply(const pkt::SC_MarathonEncRet& reply) {
    if (reply.EncState == 1) {
        EventManager::sendEvent(EVT::MALASONG_RECV_GET);
    } else if (reply.EncState == 0) {
        GlobalFun::showErroTips(kAlreadyClaimed);
    }
}

}  // namespace MarathonState

// The widgets of one table row. `day` is rewritten at every draw and read by the claim button when
// pressed, so the button follows whatever day the row shows at that moment.
struct MaLaSong::Row {
    WidgetRef<engine::Node> tips;
    WidgetRef<engine::ui::Text> title;
    WidgetRef<engine::ui::Text> progress;
    WidgetRef<engine::ui::Widget> get;
    WidgetRef<engine::Node> notYet;
    WidgetRef<engine::Node> got;
    WidgetRef<engine::ui::ScrollView> strip;
    std::int64_t day = 0;
};

// The handlers registered in `build` capture `this`, so they must be gone before the page is.
MaLaSong::~MaLaSong() {
    for (const EvtId event : {EVT::MALASONG_RECV_DATA, EVT::MALASONG_RECV_GET, EVT::GOLDDAY_SEL_REWARD}) {
        EventManager::removeObjectAllFunc(event, this);
    }
}

void MaLaSong::build() {
    WidgetBinder binder = ActivityPages::loadInto(*this, kLayout);
    auto* panel = binder.need<engine::Node>("//Panel_tableView");
    auto* model = binder.need<engine::Node>("//Panel_model");
    if (auto* item = binder.need<engine::Node>("//Panel_itemModel")) {
        // Hidden but kept through a shared pointer, since every draw uses it as the template for
        // the reward strip.
        itemModel_ = item->sharedPtr();
        item->setVisible(false);
    }
    EventManager::registEvent(EVT::MALASONG_RECV_DATA, EventHandler([this](const EventArgs&) { updateUI(); }),
                              this);
    EventManager::registEvent(EVT::MALASONG_RECV_GET,
                              EventHandler([this](const EventArgs&) { receiveReward(); }), this);
    EventManager::registEvent(
        EventHandler([this](const evt::GOLDDAY_SEL_REWARD& picked) { selectRewardReady(picked.index); }),
        this);
    if (panel == nullptr || model == nullptr || !itemModel_) {
        return;
    }
    model->setVisible(false);
    table_.create(ActivityPages::host(), *panel, model->sharedPtr(),
                  {.count = [] { return MarathonState::order().size(); },
                   .bind =
                       [this](WidgetBinder& row) {
                           auto parts = std::make_shared<Row>(Row{
                               .tips = row.ref<engine::Node>("//Image_tips"),
                               .title = row.ref<engine::ui::Text>("//Text_cdPro"),
                               .progress = row.ref<engine::ui::Text>("//Text_dayNum"),
                               .get = row.ref<engine::ui::Widget>("//Button_getBtn"),
                               .notYet = row.ref<engine::Node>("//Image_not"),
                               .got = row.ref<engine::Node>("//Image_got"),
                               .strip = row.ref<engine::ui::ScrollView>("//Panel_scroll//ScrollView_scroll"),
                           });
                           // The handler keeps a raw pointer to the row's parts, which stays valid
                           // only as long as the table holds the shared pointer returned below.
                           GlobalFun::BindClickEventWithCtrl(
                               parts->get, [this, shown = parts.get()] { pressClaim(shown->day); });
                           return parts;
                       },
                   .draw =
                       [this](Row& row, std::size_t index) {
                           const auto& order = MarathonState::order();
                           // The order is rebuilt apart from the table, so an index is checked
                           // against its present length first.
                           if (index >= order.size()) {
                               return;
                           }
                           const std::int64_t day = order[index];
                           const gamedata::MarathonRow* data = rowOf(day);
                           const std::uint8_t state = MarathonState::stateOf(day);
                           row.day = day;
                           row.title->setString("累计登陆" + std::to_string(day) + "天");
                           row.progress->setString(MarathonState::progressText(day));
                           // Marks the rows where the player picks one reward out of several;
                           // `pressClaim` tests the same `param`.
                           row.tips->setVisible(data != nullptr && data->param == 1);
                           row.get->setVisible(state == 1);
                           row.notYet->setVisible(state == 0);
                           row.got->setVisible(state == 2);
                           if (data != nullptr) {
                               SignInViews::fillStrip(ActivityPages::host(), *row.strip, *itemModel_,
                                                      data->reward);
                           }
                       }});
}

void MaLaSong::updateUI() {
    table_.reload();
}

void MaLaSong::pressClaim(std::int64_t day) {
    const gamedata::MarathonRow* row = rowOf(day);
    if (row == nullptr) {
        return;
    }
    // Remembered for later steps: neither the chooser's event nor the server's reply hands a day
    // on, so both handlers take the row from here.
    cfgForSel_ = day;
    if (row->param == 1) {
        XingMingRewardArgs pick{.pageType = kChooseOneMode};
        for (const gamedata::RewardRecord& reward : row->reward) {
            pick.rewards.push_back({reward.enctype, reward.id, reward.num});
        }
        openWindow(eUI::UI_XingMingReward, pick);
        return;
    }
    // Key 0 means there was nothing to choose.
    sendClaim(*row, 0);
}

// `index` counts from 1, as `receiveReward` expects. Without an earlier press there is no row to
// claim and the pick is ignored.
void MaLaSong::selectRewardReady(std::int64_t index) {
    if (!cfgForSel_) {
        return;
    }
    if (const gamedata::MarathonRow* row = rowOf(*cfgForSel_)) {
        selected_ = index;
        sendClaim(*row, index);
    }
}

void MaLaSong::receiveReward() {
    const gamedata::MarathonRow* row = cfgForSel_ ? rowOf(*cfgForSel_) : nullptr;
    if (row == nullptr) {
        return;
    }
    std::vector<RewardEntry> rewards;
    for (std::size_t k = 0; k < row->reward.size(); ++k) {
        // For a choice row only the picked reward is shown: with `selected_` at 2, the entry at
        // `k` = 1 passes and the others are skipped. Other rows show their whole list.
        if (row->param == 1 && static_cast<std::int64_t>(k + 1) != selected_) {
            continue;
        }
        const gamedata::RewardRecord& reward = row->reward[k];
        rewards.push_back(
            CommonAwardTips::make(static_cast<int>(reward.enctype), static_cast<int>(reward.id), reward.num));
    }
    openWindow(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = rewards});
}

namespace {

void loadMarathon() {
    marathonSlot().listen();
    ScriptPacketManager::RegistScriptPacket(MarathonState::onList);
    ScriptPacketManager::RegistScriptPacket(MarathonState::onClaimReply);
}

}  // namespace

HG_REGISTER_MODULE("app/ui/activity/MaLaSong", loadMarathon);
// The state has to be emptied here because `onList` only merges; old days would otherwise show up
// in the next list's order.
HG_REGISTER_POOL("MaLaSong", [] {
    marathonSlot().drop();
    MarathonState::reset();
});
