/*
 * Shows the three meals, hands out their stamina and keeps the activity's red point up to date.
 * Entering the page asks for the records through ActivityWineMsg; a scheduled update then draws
 * the meals once records are held, and again whenever the server hour changes. Taps are judged by
 * the hour last drawn and end in a request, whose successful reply comes back through the
 * mealTaken port and redraws the page. The red point runs apart from the page, on a timer started
 * when records arrive. The state rules are plain functions shared by both paths.
 */
#include "app/ui/activity/ActivityWine.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/global/TimerMgr.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonNewMessageBox.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityDataPool.h"
#include "app/ui/activity/ActivityEvents.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/helper/GlobalFunSound.h"

#include "engine/base/Log.h"
#include "engine/base/StateReset.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

constexpr std::int64_t kTextTaken = 8198;
constexpr std::int64_t kTextNotStarted = 8199;
constexpr std::int64_t kTextLateAsk = 8200;
// One caption per meal panel, in panel order; the length of this array sets how many panels
// build() binds.
constexpr std::int64_t kMealTimeTexts[] = {110216, 110217, 110854};
constexpr int kMealSound = 298;

ActivityPageSlot<ActivityWine>& wineSlot() {
    static ActivityPageSlot<ActivityWine> pages;
    return pages;
}

// Handle of the running tip timer, 0 until the first one is set. It lives outside the page because
// the red point has to be updated while no page exists.
int& wineTipTimer() {
    static int handle = 0;
    return handle;
}

void wineTip(const std::string& text) {
    openWindow(eUI::UI_CommonUIShowTips, CommonUIShowTips::Args{.text = text});
}

}  // namespace

namespace ActivityWinePage {
ActivityWine* instance() {
    return wineSlot().instance().get();
}
}  // namespace ActivityWinePage

namespace ActivityWineRules {

// Reads rows 1 to 3 of the table. An unreadable table gives an empty list and a missing row is
// skipped, so callers must not count on three entries.
std::vector<WineMeal> meals() {
    std::vector<WineMeal> list;
    const gamedata::ConfigTable* table = nullptr;
    try {
        table = gamedata::GameDataLoader::get().getTable("CopperBirdPavilion");
    } catch (const std::exception& error) {
        engine::log::error("meal page: the table CopperBirdPavilion cannot be read: {}", error.what());
    }
    for (std::int64_t position = 1; table != nullptr && position <= 3; ++position) {
        const gamedata::Json* row = table->row(position);
        if (row == nullptr || !row->is_object()) {
            engine::log::error("meal page: CopperBirdPavilion has no row {}", position);
            continue;
        }
        // A field that is absent or not a number reads as 0 instead of throwing.
        const auto number = [row](const char* name) {
            const auto found = row->find(name);
            return found != row->end() && found->is_number() ? found->get<std::int64_t>() : 0;
        };
        list.push_back(WineMeal{static_cast<std::uint32_t>(number("defineid")),
                                static_cast<int>(number("StartHour")), static_cast<int>(number("EndHour")),
                                number("Stamina"), number("Cost")});
    }
    return list;
}

// The start hour is tested before the taken flag, so a meal ahead of its window is NotStarted
// whatever its record says. EndHour is exclusive: with a window of 11 to 13, hour 10 is
// NotStarted, 11 and 12 are Claimable, and 13 onwards is LateClaim until the meal is taken.
WineMealState stateOf(const WineMeal& meal, bool taken, int hour) {
    if (hour < meal.StartHour) {
        return WineMealState::NotStarted;
    }
    if (taken) {
        return WineMealState::Enjoyed;
    }
    return hour < meal.EndHour ? WineMealState::Claimable : WineMealState::LateClaim;
}

int currentHour() {
    return GlobalFun::getTimeData(GlobalFun::getServerTime()).Hour;
}

// There is no test of EndHour, so a meal that can only be had for coupons still lights the point.
bool tip(const std::vector<WineMeal>& list, int hour) {
    const ActivityWineData& data = ActivityWineData::get();
    return data.hasRecords() && std::any_of(list.begin(), list.end(), [&](const WineMeal& meal) {
               return !data.isTaken(meal.defineid) && hour >= meal.StartHour;
           });
}

}  // namespace ActivityWineRules

using namespace ActivityWineRules;

void g_ActivityWineShowPoint() {
    ActivityDataPool::get().updateTipInfo(toInt(ActivityType::Wine), tip(meals(), currentHour()));
}

// The old timer is killed first, so repeated replies leave one timer running. The last call
// updates the point at once instead of waiting for the first tick.
void calcShowRewPoint() {
    TimerMgr::KillTimerMgr(wineTipTimer());
    const std::int64_t now = GlobalFun::getServerTime();
    auto timer = TimerData::create();
    // Seconds left until midnight: at 18:00 the day start plus 86400 minus now leaves 21600.
    timer->elapse = static_cast<double>(GlobalFun::getDayStart(now) + 86400 - now);
    timer->TimerMgrFrameFunc = [](int, double) { g_ActivityWineShowPoint(); };
    wineTipTimer() = TimerMgr::SetTimer(timer);
    g_ActivityWineShowPoint();
}

void ActivityWine::build() {
    WidgetBinder binder = ActivityPages::loadInto(*this, kLayout);
    meals_ = meals();
    for (std::size_t i = 0; i < std::size(kMealTimeTexts); ++i) {
        // Panels are numbered from 1, and the tap passes this number on as the meal id.
        // getWineReward looks it up among the defineid values, so the table's ids have to match
        // the panel numbers.
        const std::uint32_t meal = static_cast<std::uint32_t>(i + 1);
        WidgetBinder cell(ActivityPages::host(),
                          *binder.need<engine::Node>("//Panel_meal" + std::to_string(meal)),
                          std::string(kLayout) + " meal");
        cell.need<engine::ui::Text>("//Text_time")->setString(GlobalFun::getConsStr(kMealTimeTexts[i]));
        // A panel without a table row still gets built, with a cost of 0; redraw() later leaves it
        // alone.
        const std::int64_t cost = i < meals_.size() ? meals_[i].Cost : 0;
        cell.need<engine::ui::Text>("//Text_cost")->setString(std::to_string(cost));
        cells_.push_back({.food = cell.onClickRef<engine::ui::ImageView>(
                              "//Image_food", [this, meal] { getWineReward(meal); }),
                          .label = cell.ref<engine::ui::ImageView>("//Image_label"),
                          .steam = cell.ref<engine::Node>("//Image_steam"),
                          .cost = cell.ref<engine::Node>("//Panel_cost")});
    }
    // No real hour equals -1, so the first update that finds records always draws.
    hourDrawn_ = -1;
}

void ActivityWine::onEnter() {
    engine::ui::Layout::onEnter();
    ActivityWineMsg::getWineInfo();
    watch();
}

void ActivityWine::watch() {
    // Entering again would otherwise leave a second update running whose handle is lost.
    stopWatch();
    watching_ = scheduleUpdate([this](double) {
        // A meal without a record counts as taken, so drawing before the reply would show three
        // empty plates.
        if (!ActivityWineData::get().hasRecords()) {
            return;
        }
        const int hour = currentHour();
        if (hour != hourDrawn_) {
            redraw(hour);
        }
    });
}

void ActivityWine::stopWatch() {
    if (watching_ != 0) {
        unschedule(watching_);
        watching_ = 0;
    }
}

// Ids start at 1. An id outside the bound cells makes at() throw.
bool ActivityWine::costShown(std::uint32_t mealId) const {
    return cells_.at(mealId - 1).cost->isVisible();
}

void ActivityWine::redraw(int hour) {
    hourDrawn_ = hour;
    const ActivityWineData& data = ActivityWineData::get();
    // Bounded by both lists, since the table may have yielded fewer meals than there are cells.
    for (std::size_t i = 0; i < cells_.size() && i < meals_.size(); ++i) {
        const WineMeal& meal = meals_[i];
        const WineMealState state = stateOf(meal, data.isTaken(meal.defineid), hour);
        shown_[i] = state;
        // Food and steam appear for both states in which the meal can still be had; the cost panel
        // is for LateClaim alone.
        const bool food = state == WineMealState::Claimable || state == WineMealState::LateClaim;
        std::string picture = "activity/icon_kongpan.png";
        std::string label = "activity/label_yixiangyong.png";
        if (state == WineMealState::NotStarted) {
            picture = "activity/icon_gaizi.png";
            label = "activity/label_weikaishi.png";
        } else if (food) {
            // The picture is chosen by id: meal 2 loads activity/icon_food2.png.
            picture = "activity/icon_food" + std::to_string(meal.defineid) + ".png";
            label = state == WineMealState::Claimable ? "activity/label_kelingqu.png"
                                                      : "activity/label_kebuling.png";
        }
        const Cell& cell = cells_[i];
        cell.food->loadTexture(picture);
        cell.label->loadTexture(label);
        cell.steam->setVisible(food);
        cell.cost->setVisible(state == WineMealState::LateClaim);
    }
}

// The checks run in order and the first that fails ends the tap with its own message. Stamina
// comes first, so at 450 or more even a taken meal gives the stamina tip.
void ActivityWine::getWineReward(std::uint32_t mealId) {
    const PlayerData& player = PlayerData::get();
    if (player.getTiLi() >= kStaminaCap) {
        wineTip("您当前体力已达上限");
        return;
    }
    const auto found = std::find_if(meals_.begin(), meals_.end(),
                                    [mealId](const WineMeal& meal) { return meal.defineid == mealId; });
    if (found == meals_.end()) {
        return;
    }
    if (ActivityWineData::get().isTaken(mealId)) {
        GlobalFun::showTips(kTextTaken);
        return;
    }
    // Uses the drawn hour, not the current one, so the answer agrees with the picture the player
    // tapped. Before the first draw it is -1, which is below any start hour.
    if (hourDrawn_ < found->StartHour) {
        GlobalFun::showTips(kTextNotStarted);
        return;
    }
    // Past the window the meal costs coupons: too few opens the shop prompt, otherwise the player
    // is asked first. The callback captures just the id, so it does not depend on the page still
    // existing when the player confirms.
    if (hourDrawn_ >= found->EndHour) {
        if (player.getUnbind() < static_cast<double>(found->Cost)) {
            openWindow(eUI::UI_ShopGoldNotEnough);
            return;
        }
        openWindow(eUI::UI_CommonNewMessage,
                   CommonNewMessageBox::Args{
                       .text = GlobalFun::getConsStr(kTextLateAsk), .kind = 2, .confirm = [mealId] {
                           ActivityWineMsg::sendWineReward(mealId);
                       }});
        return;
    }
    ActivityWineMsg::sendWineReward(mealId);
}

namespace {

const EventHandler& wineOnHide() {
    static const EventHandler handler([](const EventArgs&) {
        // The event can arrive while no page exists, hence the null check.
        if (ActivityWine* page = ActivityWinePage::instance()) {
            page->stopWatch();
        }
    });
    return handler;
}

void loadActivityWine() {
    // The message module is loaded first, as its ports are filled below.
    ModuleRegistry::require("app/ui/activity/ActivityWineMsg");
    wineSlot().listen();
    EventManager::registEvent(EVT::ACTIVITY_ONHIDE, wineOnHide());
    ActivityWineMsg::ports().recordsArrived = [] { calcShowRewPoint(); };
    ActivityWineMsg::ports().mealTaken = [](std::uint32_t mealId) {
        GlobalFun::PlaySoundEffect(kMealSound);
        // The reply handler passes on only the id, so the stamina amount for the tip is looked up
        // in the table again.
        for (const WineMeal& meal : meals()) {
            if (meal.defineid == mealId) {
                wineTip("+" + std::to_string(meal.Stamina) + "体力");
            }
        }
        // The record is already marked taken when this port runs, so the redraw shows the meal as
        // Enjoyed.
        if (ActivityWine* page = ActivityWinePage::instance()) {
            page->redraw(currentHour());
        }
    };
    g_regActivityPage(
        ActivityType::Wine, [] { return wineSlot().create(); }, toInt(ActivityType::Wine), "吃香肠");
}

}  // namespace

HG_REGISTER_MODULE("app/ui/activity/ActivityWine", loadActivityWine);

// Clearing the handle keeps a later calcShowRewPoint() from killing a timer by a stale number.
HG_REGISTER_STATE("ActivityWine", [] {
    wineSlot().drop();
    wineTipTimer() = 0;
});
