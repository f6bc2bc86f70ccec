/*
 * Shows the spending return in two phases, a countdown while spending still counts and then a
 * claim button or a claimed mark. `build` binds the widgets and subscribes to three events, after
 * which each event redraws its own part from the pool's record. A claim only sends the request;
 * the picture changes when the pool has handled the reply and sent the button event.
 */
#include "app/ui/activity/SevenDayRetReward.h"

#include "app/ModuleRegistry.h"
#include "app/global/helper/TimeFormats.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/activity/ActivityEvents.h"
#include "app/ui/activity/SevenDayRetDataPool.h"

#include <string>

HG_REGISTER_WINDOW(SevenDayRetReward);
HG_REGISTER_MODULE("app/ui/activity/SevenDayRetReward", [] {});

void SevenDayRetReward::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .cost = binder.ref<engine::ui::Text>("//Text_cost"),
        .back = binder.ref<engine::ui::Text>("//Text_return"),
        .time = binder.ref<engine::ui::Text>("//Text_time"),
        .timeTitle = binder.ref<engine::Node>("//Text_timeTitle"),
        .info2 = binder.ref<engine::Node>("//Panel_info2"),
        .get = binder.onClickRef<engine::ui::Button>("//Button_get", [this] { claim(); }),
        .got = binder.ref<engine::Node>("//Image_geted"),
    };
    binder.onClick("//Button_close", [this] { close(); });
    registEvent(EVT::UPDATE_SEVENDAY_RET_UI, EventHandler([this](const EventArgs&) { updateValues(); }),
                this);
    registEvent(EVT::UPDATE_SEVENDAY_BUTTON_STATE,
                EventHandler([this](const EventArgs&) { updateButtonState(); }), this);
    registEvent(EVT::UPDATE_SEVENDAY_TIME, EventHandler([this](const EventArgs&) { updateTime(); }), this);
    // Time and button stay blank until the first time or button event arrives; only the two
    // amounts are drawn at once.
    widgets_->time->setString("");
    widgets_->get->setVisible(false);
    widgets_->got->setVisible(false);
    updateValues();
}

void SevenDayRetReward::claim() {
    const auto& record = SevenDayRetDataPool::getSevenDayRetData();
    // Guards against a tap after the claim was answered, since the pool sets `isget` to 0 on
    // success.
    if (record && record->isget == 1) {
        SevenDayRetDataPool::getCS_GetSevenReward();
    }
}

void SevenDayRetReward::updateValues() {
    const auto& record = SevenDayRetDataPool::getSevenDayRetData();
    if (!record) {
        return;
    }
    widgets_->cost->setString(std::to_string(record->costUnbind));
    widgets_->back->setString(std::to_string(SevenDayRetDataPool::returnAmount(record->costUnbind)));
}

void SevenDayRetReward::updateTime() {
    if (!SevenDayRetDataPool::getSevenDayRetData()) {
        return;
    }
    const std::int64_t left = SevenDayRetDataPool::spendLeft();
    if (left > 0) {
        widgets_->time->setString(GlobalFun::changeCDStr_new(left));
    } else {
        widgets_->get->setBright(true);
    }
    // Run on every tick, so the window changes from countdown to claim on the first tick after the
    // spending period ends, without a server message.
    updateButtonState();
}

// The spending period is tested first and hides both claim widgets whatever `isget` says. After
// it, `isget` 1 offers the button, and any other value shows the claimed mark.
void SevenDayRetReward::updateButtonState() {
    const auto& record = SevenDayRetDataPool::getSevenDayRetData();
    if (!record) {
        return;
    }
    engine::ui::Button& get = *widgets_->get;
    if (SevenDayRetDataPool::spendLeft() > 0) {
        widgets_->time->setVisible(true);
        widgets_->timeTitle->setVisible(true);
        widgets_->info2->setVisible(true);
        get.setBright(false);
        get.setVisible(false);
        get.setTouchEnabled(false);
        widgets_->got->setVisible(false);
        return;
    }
    widgets_->time->setVisible(false);
    widgets_->timeTitle->setVisible(false);
    widgets_->info2->setVisible(false);
    if (record->isget == 1) {
        get.setBright(true);
        // A player who spent nothing sees neither button nor mark. The test is on the spending,
        // not on the return, so 5 spent still shows the button although the return rounds down to
        // 0.
        get.setVisible(record->costUnbind != 0);
        get.setTouchEnabled(true);
        widgets_->got->setVisible(false);
    } else {
        get.setVisible(false);
        widgets_->got->setVisible(true);
    }
}
