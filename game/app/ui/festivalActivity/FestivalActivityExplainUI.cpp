/*
 * Fills a small dialog once, while it is built, from the festival the pool shows at that moment; a
 * later change of festival does not alter the open window. With no festival, both texts stay as
 * the layout has them.
 */
#include "app/ui/festivalActivity/FestivalActivityExplainUI.h"

#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/festivalActivity/FestivalActivityDataPool.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

HG_REGISTER_WINDOW(FestivalActivityExplainUI);

void FestivalActivityExplainUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{.wind = *DialogParts::onClick(binder, "//Panel_wind", [this] { close(); })};
    auto* explain = binder.need<engine::ui::Text>("//Text_explain");
    auto* time = binder.need<engine::ui::Text>("//Text_time");
    if (const festival::Festival* shown = FestivalActivityDataPool::get().getCurInfo()) {
        // A `desc` of 0 means there is no text, so the string table is not asked.
        explain->setString(shown->info.desc != 0 ? GlobalFun::getConsStr(shown->info.desc) : "");
        time->setString(FestivalActivityDataPool::dateText(shown->info.exchangeend));
    }
}

void FestivalActivityExplainUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->wind);
}
