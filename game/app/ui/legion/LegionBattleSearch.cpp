/*
 * Each heartbeat adds its time to an accumulator, and once more than a second has gathered a tick
 * updates the label. From the sixth tick on, each one also tests for a running fight, and the
 * first success requests the battle info and closes the window.
 */
#include "app/ui/legion/LegionBattleSearch.h"

#include "app/global/EVT.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionBattleMsg.h"
#include "app/ui/legion/LegionWindowIds.h"

#include <string>

HG_REGISTER_WINDOW(LegionBattleSearch);

void LegionBattleSearch::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .time = binder.ref<engine::ui::Text>("//lbTime"),
    };
    registEvent(EVT::LEGION_CLOSE_UI, EventHandler([this](const EventArgs&) { close(); }), this);
    registHearbeat();
}

void LegionBattleSearch::teardown() {
    unregistHearbeat();
}

void LegionBattleSearch::heartbeat(double seconds) {
    elapsed_ += seconds;
    if (elapsed_ <= 1) {
        return;
    }
    ++ticks_;
    widgets_->time->setString(std::to_string(ticks_) + "s");
    // The excess over the second is dropped: a tick comes a little later than every second.
    elapsed_ = 0;
    // While no fight is running the count goes on past six, so the test repeats with each later
    // tick.
    if (ticks_ >= kHandOverTick && g_getLegionActor().isFight()) {
        ticks_ = 0;
        close(eUI::UI_LegionBattleCity);
        LegionBattleMsg::getBatteInfo();
        close();
    }
}
