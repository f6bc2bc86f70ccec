#include "app/ui/activity/YuanDanGift.h"

#include "app/ModuleRegistry.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/TopBarUI.h"

HG_REGISTER_WINDOW(YuanDanGift);

void YuanDanGift::init(const UIArgs& args) {
    GameUI::init(args);
    topNode_ = nullptr;
}

void YuanDanGift::build() {
    WidgetBinder binder = bindLayout(kLayout);
    topNode_ = binder.need<engine::Node>("//ProjectNode_1");
    binder.onClick("//Button_back", [this] { close(); });
}

void YuanDanGift::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    if (topNode_ != nullptr) {
        TopBarUI::entrance(topNode_, this, 1, true);
    }
}

HG_REGISTER_MODULE("app/ui/activity/YuanDanGift", [] {});
