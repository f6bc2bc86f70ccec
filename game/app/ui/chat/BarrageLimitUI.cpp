/*
 * Shows a notice with a switch for blocking barrage texts and a button that leads to the recharge
 * window. The tick image itself holds the switch's state while the window is open, and
 * barrage::setBlocked saves each change.
 */
#include "app/ui/chat/BarrageLimitUI.h"

#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/chat/BarrageMsg.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(BarrageLimitUI);

void BarrageLimitUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .tick = binder.ref<engine::ui::ImageView>("//Image_yes"),
    };
    widgets_->tick->setVisible(barrage::blocked());
    binder.onClick("//Button_select", [this] { pressSwitch(); });
    binder.need<engine::ui::Text>("//Text_describe")
        ->setString(GlobalFun::getStrFromCsv(barrage::kTextLimit));
    binder.onClick("//Button_gotopay", [this] {
        showUI(eUI::UI_CHARGE);
        close();
    });
    binder.onClick("//Button_close", [this] { close(); });
}

void BarrageLimitUI::pressSwitch() {
    // The tick is flipped first, because the next line reads the new state back from it: a visible
    // tick means blocked.
    widgets_->tick->setVisible(!widgets_->tick->isVisible());
    barrage::setBlocked(widgets_->tick->isVisible());
}
