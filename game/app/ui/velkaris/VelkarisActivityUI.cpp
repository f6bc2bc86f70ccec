/*
 * Shows the season announcement; its activate button requests the main data, the tasks and the
 * shop goods, then closes the window without waiting for a reply. Both buttons close through the
 * animation on the panel that onShow animated in.
 */
#include "app/ui/velkaris/VelkarisActivityUI.h"

#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/velkaris/VelkarisMsg.h"

HG_REGISTER_WINDOW(VelkarisActivityUI);

void VelkarisActivityUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_Content"),
    };
    binder.onClick("//Button_Close", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
    binder.onClick("//Button_JiHuo", [this] {
        sendVelkarMain(true);
        sendVelkarTask();
        sendCS_VelkarShop();
        GlobalFun::closeMsgBoxAni(this, widgets_->content);
    });
}

void VelkarisActivityUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}
