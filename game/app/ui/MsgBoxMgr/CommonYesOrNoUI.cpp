/*
 * Offers two captioned choices and an optional action for a click on the background. build wires
 * the clicks once, onShow writes the texts and starts the opening animation, and the answers meet
 * in answer(), which runs the callback before closing.
 */
#include "app/ui/MsgBoxMgr/CommonYesOrNoUI.h"

#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"

HG_REGISTER_WINDOW(CommonYesOrNoUI);
HG_WINDOW_SAMPLE(CommonYesOrNoUI,
                 [] { return UIArgs::of(CommonYesOrNoUI::Args{.text = "是否跳过新手引导？"}); });

void CommonYesOrNoUI::init(const UIArgs& args) {
    args_ = readArgs<Args>(args);
}

void CommonYesOrNoUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Image_content"),
        .desc = binder.ref<engine::ui::Text>("//Text_desc"),
        .first = binder.ref<engine::ui::Button>("//Button_1"),
        .second = binder.ref<engine::ui::Button>("//Button_2"),
    };
    // A plain click (the sound, no press zoom), as the box always had.
    UIExtends::onClicked(binder.need<engine::ui::Widget>("//Panel_Root"),
                         [this](engine::ui::Widget*) { onBackground(); });
    // The callback is looked up in args_ at the click, not copied when the button is wired.
    UIExtends::onClicked(widgets_->first, [this](engine::ui::Widget*) { answer(args_.first.callback); });
    UIExtends::onClicked(widgets_->second, [this](engine::ui::Widget*) { answer(args_.second.callback); });
}

void CommonYesOrNoUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    widgets_->desc->setString(args_.text);
    widgets_->first->setTitleText(args_.first.text);
    widgets_->second->setTitleText(args_.second.text);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}

void CommonYesOrNoUI::answer(const UICallback& callback) {
    // A button without a callback still closes the box.
    if (callback) {
        callback();
    }
    closeAnimated();
}

void CommonYesOrNoUI::onBackground() {
    // A background action takes precedence over closeOnBackground: with one set, the click closes
    // the box even when that flag is false. With no action and the flag false, the click does
    // nothing.
    if (args_.background) {
        answer(args_.background->callback);
    } else if (args_.closeOnBackground) {
        closeAnimated();
    }
}

void CommonYesOrNoUI::closeAnimated() {
    GlobalFun::closeMsgBoxAni(this, widgets_->panel);
}
