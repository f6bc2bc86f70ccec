/*
 * Runs the sex change through two windows: the first previews the other sex and sends the request,
 * the second shows the resulting figure. Pressing the button changes nothing locally; the
 * CHANGE_ROLESEX_OK event makes onChanged open the result window and close the first. The result
 * window picks its model while it is built and restarts its title animation at each show.
 */
#include "app/ui/changeRoleSex/ChangeRoleSexUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/changeRoleSex/ChangeRoleSexWindowIds.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/knight/Knight.h"

#include "engine/actions/Actions.h"
#include "engine/ui/ImageView.h"

HG_REGISTER_WINDOW(ChangeRoleSexUI);
HG_REGISTER_WINDOW(ChangeRoleSexOkUI);

namespace {
constexpr const char* kButtonEffect = "effect_arround_button";
constexpr engine::Vec2 kEffectAt{78, 39};
}  // namespace

void ChangeRoleSexUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    job_ = PlayerData::get().getJob();
    // The sex the player will become.
    const bool becomeMale = job_ == 0;
    binder.need<engine::Node>("//Panel_male")->setVisible(becomeMale);
    binder.need<engine::Node>("//Image_male")->setVisible(becomeMale);
    binder.need<engine::Node>("//Panel_female")->setVisible(!becomeMale);
    binder.need<engine::Node>("//Image_female")->setVisible(!becomeMale);
    auto* change = binder.onClick("//Button_change", [this] { pressChange(); });
    // The effect is decoration only; if it cannot be created, the button still works without it.
    if (auto effect = GlobalFun::createUiEffect(kButtonEffect, 0)) {
        effect->setPosition(kEffectAt);
        change->addChild(effect);
    }
    binder.onClick("//Button_return", [this] { close(); });
    // This subscription is what carries the window on after the request, since pressChange only
    // sends.
    registMember<&ChangeRoleSexUI::onChanged>();
}

void ChangeRoleSexUI::pressChange() {
    KnightMsg::SendC2S_ChangeRoleSex();
}

void ChangeRoleSexUI::onChanged(const evt::CHANGE_ROLESEX_OK&) {
    GlobalFun::showFullLight();
    showUI(eUI::UI_ChangeRoleSexOkUI);
    close();
}

// Tries the worn outfit first. An outfit with no look for this code falls through to the main
// hero, whose type, breakthrough level and fslevel decide the model. Without a main hero the
// result is 0, which build takes as nothing to draw.
std::int64_t ChangeRoleSexOkUI::newModel(int job) {
    const std::int64_t dress = getCurDressID();
    if (dress > 0) {
        if (const auto look = GlobalFun::getFashionFaceModeByJob(dress, job)) {
            return look->model;
        }
    }
    const bag::HeroPtr hero = getMainPartner();
    if (!hero) {
        return 0;
    }
    return GlobalFun::getTuPoFaceModel(hero->data.defineid, hero->data.tplevel, hero->data.fslevel).model;
}

void ChangeRoleSexOkUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .title = binder.ref<engine::Node>("//Image_title"),
    };
    // The reply has already turned the player's sex code.
    model_ = newModel(PlayerData::get().getJob());
    if (model_ != 0) {
        GlobalFun::setHeroModle(binder.need<engine::ui::Widget>("//Image_hero"), model_);
    }
    GlobalFun::BlinkAni(binder.need<engine::Node>("//Image_continue"));
    auto* root = binder.need<engine::ui::Widget>("//Panel_Root");
    // The root panel itself takes the touch, so it has to be touch enabled for the handler below
    // to run.
    root->setTouchEnabled(true);
    UIExtends::onClicked(root, [this](engine::ui::Widget*) { touchEnded(); });
}

void ChangeRoleSexOkUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // A sequence left from an earlier show is stopped first, or it would go on changing the
    // title's visibility and scale beside the new one.
    widgets_->title->stopAllActions();
    widgets_->title->setVisible(false);
    widgets_->title->setScale(2);
    // The title stays hidden for 0.4 seconds, appears at double size and shrinks to normal in 0.5,
    // so it settles after 0.9 seconds.
    widgets_->title->runAction(engine::Sequence::create(engine::DelayTime::create(kTitleDelay),
                                                        engine::Show::create(),
                                                        engine::ScaleTo::create(kTitleShrink, 1.0F)));
}

void ChangeRoleSexOkUI::touchEnded() {
    GlobalFun::updateMainPartnerIconAndModel();
    close();
}
