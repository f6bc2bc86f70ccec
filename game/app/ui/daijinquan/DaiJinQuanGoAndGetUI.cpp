/*
 * Shows the claimable voucher amount and requests it from the server when the button is pressed;
 * the reply handler in DaiJinQuanMsg closes the window.
 */
#include "app/ui/daijinquan/DaiJinQuanGoAndGetUI.h"

#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/daijinquan/DaiJinQuanMsg.h"
#include "app/ui/helper/GlobalFunEffects.h"

#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(DaiJinQuanGoAndGetUI);

void DaiJinQuanGoAndGetUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_5", [this] { close(); });
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Panel_1"),
    };
    binder.need<engine::ui::Text>("//Text_quan")
        ->setString(DialogParts::plainNumber(PlayerData::get().getMoney(MoneyType::djqenc)) +
                    DaiJinQuan::kYuan);
    binder.onClick("//Button_1", [] {
        // The balance is read again at the press, so the check uses the current amount rather than
        // the text drawn at build. Exactly 1 passes; 0 gets the tip and sends nothing.
        if (PlayerData::get().getMoney(MoneyType::djqenc) < 1) {
            DaiJinQuan::floatTip(kNothing);
            return;
        }
        DaiJinQuan::CSGetDJQEnc();
    });
}

void DaiJinQuanGoAndGetUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}
