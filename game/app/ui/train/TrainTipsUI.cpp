/*
 * Shows the tips window for a stage pass record: a hero figure, a title picture and a line of
 * text. init stores the arguments, build fills the layout from them, and onShow plays the pop-up
 * animation. widgets_ links the last two: it stays empty when the layout fails to load, and onShow
 * then skips the animation.
 */
#include "app/ui/train/TrainTipsUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HeroTables.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(TrainTipsUI);
HG_WINDOW_SAMPLE(TrainTipsUI, [] {
    return UIArgs::of(TrainTipsArgs{.heroId = 21003, .tipsType = TrainTipsArgs::Strongest});
});

namespace {

constexpr float kTipsFigureScale = 0.6F;

}  // namespace

void TrainTipsUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void TrainTipsUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    if (!binder.loaded()) {
        engine::log::error("trial tips: no layout {}", kLayout);
        return;
    }
    widgets_ = Widgets{
        .wind = binder.ref<engine::Node>("//Panel_wind"),
    };
    // Background and panel both close the window, so a tap on either will do.
    binder.onClick("//Panel_Bg", [this] { close(); });
    binder.onClick("//Panel_wind", [this] { close(); });
    GlobalFun::clickContinueAni(binder.need<engine::Node>("//Text_continue"));
    auto* hero = binder.need<engine::ui::Widget>("//Panel_hero");
    const auto* partner = gamedata::loader().row<gamedata::PartnerBaseRow>(args_.heroId);
    if (partner == nullptr) {
        engine::log::error("trial tips: no partnerbase row {}", args_.heroId);
    } else if (partner->modelID != 0) {
        GlobalFun::setHeroModle(hero, partner->modelID);
        // The scale goes on the children setHeroModle leaves in the panel, so it must follow that
        // call; the panel keeps its own scale.
        for (const auto& child : hero->getChildren()) {
            child->setScale(kTipsFigureScale);
        }
    }
    // A tipsType other than Strongest gets the extreme title and text.
    const bool strongest = args_.tipsType == TrainTipsArgs::Strongest;
    binder.need<engine::ui::ImageView>("//Image_title")
        ->loadTexture(strongest ? kStrongestTitle : kExtremeTitle);
    binder.need<engine::ui::Text>("//Text_desc")
        ->setString(GlobalFun::getConsStr(strongest ? kTextStrongest : kTextExtreme));
}

void TrainTipsUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // popped_ limits the animation to the first show, so showing the window again does not replay
    // it.
    if (!popped_ && widgets_) {
        popped_ = true;
        GlobalFun::AttachMsgBoxAni(widgets_->wind);
    }
}
