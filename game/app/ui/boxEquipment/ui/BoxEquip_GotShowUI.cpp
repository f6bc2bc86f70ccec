/*
 * Shows one weapon type, picked by its numeric defineid, in a window that closes on touch. init
 * stores the argument, build loads the layout and fills the name picture, banner and figure from
 * it, and onShow turns the three bound panels visible.
 */
#include "app/ui/boxEquipment/ui/BoxEquip_GotShowUI.h"

#include "app/global/GlobaVar.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/boxEquipment/service/BoxEquip_Service.h"
#include "app/ui/extends/UIExtends.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"

HG_REGISTER_WINDOW(BoxEquip_GotShowUI);
HG_WINDOW_SAMPLE(BoxEquip_GotShowUI, [] { return UIArgs::of(BoxEquip_GotShowUI::Args{.defineid = 70001}); });

namespace S = BoxEquip_Service;

void BoxEquip_GotShowUI::init(const UIArgs& uiArgs) {
    GameUI::init(uiArgs);
    args_ = readArgs<Args>(uiArgs);
}

void BoxEquip_GotShowUI::build() {
    // 0 is the default of Args, so it means the caller named no type; this test comes before any
    // picture path is made from the id.
    if (args_.defineid == 0) {
        engine::log::error("BoxEquip_GotShowUI: opened without a hidden-weapon type");
        close();
        return;
    }
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .top = binder.ref<engine::Node>("//Panel_top"),
        .des = binder.ref<engine::Node>("//Panel_des"),
        .ani = binder.ref<engine::Node>("//Panel_ani"),
    };
    UIExtends::setImage(binder.need<engine::ui::ImageView>("//Image_name"),
                        std::string(config::dirRes::ui) + "anqi/" + std::to_string(args_.defineid) + ".png");
    const std::int64_t quality = S::getBoxEquipQualityByDefineid(args_.defineid);
    // Qualities count from 1 and the colour table from 0, so quality 3 takes entry 2. A value
    // outside 1 to 8 leaves the banner as the layout has it.
    if (quality >= 1 && quality <= 8) {
        UIExtends::setImage(binder.need<engine::ui::ImageView>("//Image_banner"),
                            std::string(GlobaVar::ColorKnight[static_cast<std::size_t>(quality - 1)]), false);
    }
    // A type without a figure still opens the window, and hasFigure() then stays false.
    if (engine::Armature::Ptr figure = S::createBoxEquipArmatureByDefineid(args_.defineid)) {
        widgets_->ani->addChild(figure);
        hasFigure_ = true;
    }
    engine::Node* hint = binder.need<engine::Node>("//Text_continue");
    hint->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeTo::create(1, 0), engine::FadeTo::create(1, 255))));
    binder.onClick("//Panel_touch", [this] { close(); });
}

void BoxEquip_GotShowUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    for (engine::Node* node : {widgets_->top, widgets_->des, widgets_->ani}) {
        if (node != nullptr) {
            node->setVisible(true);
        }
    }
}
