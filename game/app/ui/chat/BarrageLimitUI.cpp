#include "app/ui/chat/BarrageLimitUI.h"

#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/chat/BarrageMsg.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(BarrageLimitUI);

void BarrageLimitUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    tick_ = binder.need<engine::ui::ImageView>("//Image_yes");
    tick_->setVisible(barrage::blocked());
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
    tick_->setVisible(!tick_->isVisible());
    barrage::setBlocked(tick_->isVisible());
}
