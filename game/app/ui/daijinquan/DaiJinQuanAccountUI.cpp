/*
 * Fills in the player's name and voucher balance once, while the window is built, and plays the
 * message box animation when it is shown.
 */
#include "app/ui/daijinquan/DaiJinQuanAccountUI.h"

#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/daijinquan/DaiJinQuanMsg.h"
#include "app/ui/helper/GlobalFunEffects.h"

#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(DaiJinQuanAccountUI);

void DaiJinQuanAccountUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_5", [this] { close(); });
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Panel_1"),
    };
    const PlayerData& player = PlayerData::get();
    binder.need<engine::ui::Text>("//Text_Account")->setString(player.getName());
    // The balance is read a single time and no event is registered, so a change while the window
    // is open appears only after it is built again.
    binder.need<engine::ui::Text>("//Text_quan")
        ->setString(DialogParts::plainNumber(player.getMoney(MoneyType::djq)) + DaiJinQuan::kYuan);
}

void DaiJinQuanAccountUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}
