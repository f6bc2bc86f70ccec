/*
 * Asks for a place in the team queue as soon as it is built and counts the seconds until an event
 * ends the wait. The cancel button only sends the leave request and does not close the window
 * itself. The wait text is shared with the enemy-matching window.
 */
#include "app/ui/dragonlegend/DragonAutoMatchUI.h"

#include "app/global/helper/Openers.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/dragonlegend/DragonEvents.h"
#include "app/ui/dragonlegend/DragonMsg.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "engine/base/WholeNumber.h"

#include <cmath>

#include <fmt/format.h>

HG_REGISTER_WINDOW(DragonAutoMatchUI);

std::string dragonWaitText(double seconds) {
    // 59.9 seconds show as 59.
    return fmt::format("已用时：{}秒", engine::floorWhole(seconds));
}

void DragonAutoMatchUI::init(const UIArgs& args) {
    GameUI::init(args);
    registEvent(
        [this](const evt::DRAGON_MATCH_SUCCESS& joined) {
            // A success with another flag does not end the wait.
            if (joined.flag == 2) {
                close();
            }
        },
        this);
    registEvent(
        [this](const evt::DRAGON_MATCH_FAILED& failed) {
            // Flag 1 is reported as a failure to join the queue, any other flag as a failure to
            // leave it; the window closes in both cases.
            GlobalFun::showErroTips(failed.flag == 1 ? "加入匹配队列失败" : "离开匹配队列失败");
            close();
        },
        this);
    registEvent(EVT::DRAGON_RECEIVE_MEMBER, EventHandler([this](const EventArgs&) { close(); }), this);
}

void DragonAutoMatchUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .time = binder.ref<engine::ui::Text>("//Text_time"),
    };
    widgets_->time->setString(dragonWaitText(0));
    binder.onClick("//Button_cancel", [] { reqLeaveAutoTeam(); });
    reqEnterAutoTeam();
    registHearbeat();
}

void DragonAutoMatchUI::heartbeat(double seconds) {
    GameUI::heartbeat(seconds);
    waited_ += seconds;
    widgets_->time->setString(dragonWaitText(waited_));
}
