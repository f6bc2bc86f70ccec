/*
 * Draws the gift page and connects it to the activity centre. The page is registered once, when an
 * open state arrives, and from then on its rows are drawn from the data pool alone. Countdown
 * events rewrite one label, while other changes reload the table. The buttons only send requests,
 * so a row changes after the reply has updated the pool. The page slot and the registration flags
 * live outside the page object and are reset together.
 */
#include "app/ui/timeGift/TimeGiftMainUI.h"
#include "app/public/TimeGiftPacket.h"
#include "app/ui/common/SignInViews.h"

#include "app/global/EventManager.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/enum/ActivityEnums.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/timeGift/TimeGiftEvents.h"
#include "app/ui/timeGift/TimeGiftMsg.h"

#include "config/Config.h"
#include "engine/base/StateReset.h"

namespace {

struct TimeGiftPageState {
    // Set by the first red point check, which reports differently from the later ones.
    bool redReported = false;
    // Keeps later state messages from adding the activity a second time.
    bool registered = false;
};

TimeGiftPageState& pageState() {
    static TimeGiftPageState held;
    return held;
}

ActivityPageSlot<TimeGift>& timeGiftSlot() {
    static ActivityPageSlot<TimeGift> pages;
    return pages;
}

constexpr std::int64_t timeGiftId() {
    return toInt(ActivityType::TimeGift);
}

const engine::Color4B kTimeGiftOutline{0, 0, 0, 255};

// The flag means usable: true makes the button bright and clickable, false greys it and blocks
// touches.
void timeGiftGrey(engine::ui::Button* button, bool on) {
    button->setTouchEnabled(on);
    button->setBright(on);
}

}  // namespace

// Units at zero are left out: 90061 seconds give "1天1时1分1秒", 86405 give "1天5秒" and 3600 give "1时".
// Zero or less gives an empty text.
std::string TimeGift::countdownText(std::int64_t seconds) {
    const std::int64_t days = seconds / 86400;
    const std::int64_t hours = seconds % 86400 / 3600;
    const std::int64_t minutes = seconds % 3600 / 60;
    const std::int64_t secs = seconds % 60;
    std::string text;
    for (const auto& [value, unit] :
         {std::pair{days, "天"}, std::pair{hours, "时"}, std::pair{minutes, "分"}, std::pair{secs, "秒"}}) {
        if (value > 0) {
            text += std::to_string(value) + unit;
        }
    }
    return text;
}

// The handlers registered in build capture this page; left in place, the next countdown event
// would call into a destroyed object.
TimeGift::~TimeGift() {
    EventManager::removeObjectAllFunc(EVT::TIMEGIFT_UPDATECD, this);
    EventManager::removeObjectAllFunc(EVT::TIMEGIFT_UPDATEMODEL, this);
}

void TimeGift::build() {
    WidgetBinder binder = ActivityPages::loadInto(*this, kLayout);
    binder.onClick("//Button_help", [] { GlobalFun::showHelp(kHelp); });
    widgets_ = Widgets{
        .endTime = binder.ref<engine::ui::Text>("//Text_endTime"),
    };
    engine::Node* model = binder.need<engine::Node>("//Panel_model");
    model->setVisible(false);
    engine::Node* item = binder.need<engine::Node>("//Panel_itemModel");
    item->setVisible(false);
    // Must be set before the table draws its first row, because setModelInfo dereferences it to
    // fill the reward strip.
    itemModel_ = item->clone();
    table_.create(
        ActivityPages::host(), *binder.need<engine::Node>("//Panel_tableView"), model->clone(),
        {.count = [] { return TimeGiftDataPool::get().getConfigData().size(); },
         .bind =
             [](WidgetBinder& cell) {
                 return std::make_shared<Row>(Row{
                     .get = cell.ref<engine::ui::Button>("//Button_getBtn"),
                     .charge = cell.ref<engine::ui::Button>("//Button_chargeBtn"),
                     .chargeLabel = cell.ref<engine::ui::ImageView>("//Button_chargeBtn/Image_charge"),
                     .cdPro = cell.ref<engine::Node>("//Text_cdPro"),
                     .cd = cell.ref<engine::ui::Text>("//Text_cd"),
                     .unlocked = cell.ref<engine::Node>("//Image_get"),
                     .got = cell.ref<engine::Node>("//Image_got"),
                     .scroll = cell.ref<engine::ui::ScrollView>("//Panel_scroll/ScrollView_scroll"),
                 });
             },
         .draw =
             [this](Row& row, std::size_t index) {
                 setModelInfo(row, *TimeGiftDataPool::get().getConfigData()[index]);
             }});
    // Registered with the page as owner, which is what lets the destructor remove them.
    EventManager::registEvent(
        EventHandler([this](const evt::TIMEGIFT_UPDATECD& cd) { updateModelCD(cd.gift, cd.seconds); }), this);
    EventManager::registEvent(
        EventHandler([this](const evt::TIMEGIFT_UPDATEMODEL& changed) { updateModelInfo(changed.gift); }),
        this);
    updateUI();
}

void TimeGift::updateUI() {
    TimeGiftDataPool& pool = TimeGiftDataPool::get();
    const auto& info = pool.getInfoData();
    // Before the first state there is nothing to draw; the layout stays as loaded.
    if (!info || !pool.configLoaded()) {
        return;
    }
    // Sorting happens here and not on single changes, so a gift finished while the page is open
    // keeps its place until the next full update.
    pool.sortConfig();
    if (!pool.getConfigData().empty()) {
        // The end is the trigger time plus the LastTime of the gift that sorts first. The text
        // stops at the hour, so minutes are dropped.
        const GlobalFun::TimeData end = GlobalFun::getTimeData(static_cast<std::int64_t>(info->TriggerTime) +
                                                               pool.getConfigData().front()->LastTime);
        widgets_->endTime->setString(std::to_string(end.Year) + "年" + std::to_string(end.Month) + "月" +
                                     std::to_string(end.Day) + "日" + std::to_string(end.Hour) + "时");
        widgets_->endTime->enableOutline(kTimeGiftOutline);
    }
    table_.reload();
}

const std::string& TimeGift::endTimeText() const {
    return widgets_->endTime->getString();
}

// Fills a row for one of three situations: locked, unlocked with something left, or finished.
// Table rows are reused for other gifts, so each path sets the visibility of every button, label
// and mark again; a widget left out would keep the look of the gift drawn there before.
void TimeGift::setModelInfo(Row& row, const BeginnerGiftRow& gift) {
    row.gift = gift.DefineID;
    const std::int64_t defineId = gift.DefineID;
    // The id is captured by value, since the row may show another gift later. The second argument
    // picks the half: 0 for the normal reward, 1 for the charge reward.
    DialogParts::onClick(row.get, [defineId] { sendTimeGiftGetRewardEvent(defineId, 0); });
    // Back to blue on every draw, because a reused row may still carry the red texture set further
    // down.
    row.charge->loadTextures(kBlueButton, kBlueButton, "");
    const std::int64_t cd = TimeGiftDataPool::get().getCD(defineId);
    const pkt::S2C_BeginnerGiftRecord* record = TimeGiftDataPool::get().getRecordByID(defineId);
    // A gift without a record is treated as having nothing claimed and nothing charged.
    const std::uint32_t normal = record != nullptr ? record->Normal : 0;
    const std::uint32_t charge = record != nullptr ? record->Charge : 0;
    const std::uint32_t chargeValue = record != nullptr ? record->ChargeValue : 0;
    if (cd > 0) {
        row.cdPro->setVisible(true);
        row.cd->setVisible(true);
        row.cd->setString(countdownText(cd));
        row.cd->enableOutline(kTimeGiftOutline);
        row.unlocked->setVisible(false);
        row.got->setVisible(false);
        row.get->setVisible(true);
        row.charge->setVisible(true);
        timeGiftGrey(row.get, false);
        timeGiftGrey(row.charge, false);
        row.chargeLabel->loadTexture(kLockedLabel);
    } else {
        row.cdPro->setVisible(false);
        row.cd->setVisible(false);
        row.get->setVisible(true);
        timeGiftGrey(row.get, normal == 0);
        // The charge button has two uses while its half is unclaimed. With ChargeValue 0 it stays
        // blue with the locked label and opens the charge window; with any other value it turns
        // red and asks the server for the draw.
        if (charge == 0) {
            row.charge->setVisible(true);
            timeGiftGrey(row.charge, true);
            if (chargeValue == 0) {
                row.chargeLabel->loadTexture(kLockedLabel);
                DialogParts::onClick(row.charge, [] { openWindow(eUI::UI_CHARGE); });
            } else {
                row.charge->loadTextures(kRedButton, kRedButton, "");
                row.chargeLabel->loadTexture(kDrawLabel);
                DialogParts::onClick(row.charge, [defineId] { sendTimeGiftGetRewardEvent(defineId, 1); });
            }
        } else {
            row.charge->setVisible(false);
            timeGiftGrey(row.charge, false);
            row.chargeLabel->loadTexture(kDrawLabel);
        }
        const bool done = normal > 0 && charge > 0;
        row.unlocked->setVisible(!done);
        row.got->setVisible(done);
        // Runs after the button states above and overrides them: a finished gift shows only its
        // claimed mark.
        if (done) {
            row.get->setVisible(false);
            row.charge->setVisible(false);
        }
    }
    // Only the normal reward is listed; the charge reward appears after the lottery.
    std::vector<gamedata::RewardRecord> rewards;
    for (const gamedata::RewardEntry& reward : gift.NormalReward) {
        rewards.push_back({reward.RewardType, reward.DefineID, reward.Count});
    }
    SignInViews::fillStrip(ActivityPages::host(), *row.scroll, *itemModel_, rewards);
}

// Rewrites just the label, as this event comes for every locked gift on each timer step and a full
// reload would be wasteful. The row is found by its gift id, since positions change with scrolling
// and sorting. If the gift has no visible cell nothing happens, and its next draw takes the time
// from the pool.
void TimeGift::updateModelCD(std::int64_t gift, std::int64_t seconds) {
    const auto& view = table_.view();
    if (!view) {
        return;
    }
    for (const auto& child : view->getContainer()->getChildren()) {
        auto* cell = dynamic_cast<engine::ui::TableViewCell*>(child.get());
        Row* row = table_.rowOf(cell);
        if (row == nullptr) {
            continue;
        }
        if (row->gift == gift && cell->isVisible()) {
            row->cd->setString(countdownText(seconds));
            return;
        }
    }
}

// The gift id isn't used: every visible row is drawn again from the pool, which must already hold
// the change.
void TimeGift::updateModelInfo(std::int64_t) {
    table_.reload();
}

void TimeGift_checkShowRedPoint() {
    const bool red = TimeGiftDataPool::get().checkRedPoint();
    TimeGiftPageState& state = pageState();
    // The first check after a reset adds a tip only when there is one to show. Later checks pass
    // the state either way, so that a lit tip can also go out.
    if (!state.redReported) {
        state.redReported = true;
        if (red) {
            activityCentre::updateTipList(timeGiftId());
        }
    } else {
        activityCentre::updateTipInfo(timeGiftId(), red);
    }
    // The top button follows whether the gifts are open, not whether anything can be claimed.
    EventManager::sendEvent(
        evt::UPDATE_MAIN_TOPBTN{TimeGiftDataPool::kTopButton, TimeGiftDataPool::get().isOpen()});
    const RedPoint::Key key = static_cast<RedPoint::Key>(timeGiftId());
    if (red) {
        EventManager::sendEvent(evt::UI_RED_POINT_OPEN{key});
    } else {
        EventManager::sendEvent(evt::UI_RED_POINT_CLOSE{key});
    }
}

// Called for every state with a trigger time, but goes through only once until the flags are
// reset. The pool must hold its state and countdowns by then, because the closing red point check
// reads them.
void regTimeGiftMain() {
    TimeGiftPageState& state = pageState();
    if (state.registered || Config::get().IOSTISHEN || !TimeGiftDataPool::get().isOpen()) {
        return;
    }
    g_regActivityPage(
        ActivityType::TimeGift, [] { return timeGiftSlot().create(); }, timeGiftId(), "限时福利",
        [](std::int64_t id) {
            // The update callback can come for another activity or while no page exists, so both
            // are checked.
            if (id == timeGiftId() && timeGiftSlot().instance()) {
                timeGiftSlot().instance()->updateUI();
            }
        });
    g_addOneActivityToList(ActivityType::TimeGift);
    activityCentre::updateTipList(timeGiftId());
    state.registered = true;
    TimeGift_checkShowRedPoint();
}

namespace TimeGiftPage {

void onModuleLoad() {
    timeGiftSlot().listen();
}

bool registered() {
    return pageState().registered;
}

// Clearing the flags matters as much as dropping the page: with the registered flag still set, the
// next account's state would not add the activity again.
void reset() {
    timeGiftSlot().drop();
    pageState() = TimeGiftPageState{};
}

}  // namespace TimeGiftPage

HG_REGISTER_STATE("TimeGiftMainUI", [] {
    timeGiftSlot().drop();
    pageState() = {};
});
