/*
 * Binds the layout's top node and back button, then plays the top bar's entrance on show. build()
 * has to run before onShow() or topNode(), because both read widgets_, which is empty until then.
 */
#include "app/ui/activity/YuanDanGift.h"

#include "app/ModuleRegistry.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/TopBarUI.h"

HG_REGISTER_WINDOW(YuanDanGift);

void YuanDanGift::init(const UIArgs& args) {
    GameUI::init(args);
}

void YuanDanGift::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .topNode = binder.ref<engine::Node>("//ProjectNode_1"),
    };
    binder.onClick("//Button_back", [this] { close(); });
}

void YuanDanGift::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topNode, this, 1, true);
}

HG_REGISTER_MODULE("app/ui/activity/YuanDanGift", [] {});
