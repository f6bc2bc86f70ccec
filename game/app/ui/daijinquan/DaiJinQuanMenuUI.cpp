/*
 * Links four buttons to the voucher windows and, on platforms that qualify, requests the goods
 * list while the menu is being built, ahead of a visit to the shop.
 */
#include "app/ui/daijinquan/DaiJinQuanMenuUI.h"

#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/daijinquan/DaiJinQuanMsg.h"
#include "app/ui/daijinquan/DaijinquanWindowIds.h"
#include "app/ui/helper/GlobalFunEffects.h"

#include <utility>

HG_REGISTER_WINDOW(DaiJinQuanMenuUI);

void DaiJinQuanMenuUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_5", [this] { close(); });
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Panel_1"),
    };
    // Each pair ties a button to the window it opens; a further entry needs only another pair.
    for (const auto& [button, window] : {std::pair{"//Button_1", eUI::UI_DAIJINQUAN_ACCOUNT},
                                         std::pair{"//Button_1_0", eUI::UI_DAIJINQUAN_BUY},
                                         std::pair{"//Button_1_1", eUI::UI_DAIJINQUAN_GOANDGET},
                                         std::pair{"//Button_1_2", eUI::UI_DAIJINQUAN_LOG}}) {
        // Captured by value, as the click comes long after the loop's pair is gone.
        const WindowId opened = window;
        binder.onClick(button, [this, opened] {
            close();
            showUI(opened);
        });
    }
    if (DaiJinQuan::asksForList()) {
        DaiJinQuan::CSDJQListQuest();
    }
}

void DaiJinQuanMenuUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}
