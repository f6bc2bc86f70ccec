#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"

#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/helper/GlobalFunEffects.h"

HG_REGISTER_WINDOW(CommonUIMsBox);

void CommonUIMsBox::init(const UIArgs& args) {
    args_ = readArgs<Args>(args);
}

void CommonUIMsBox::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//ImageView_145"),
        .content = binder.ref<engine::ui::Text>("//Label_content"),
        .yes = binder.onClickRef<engine::ui::Button>("//Button_yes", [this] { onYes(); }),
        .no = binder.onClickRef<engine::ui::Button>("//Button_no", [this] { onNo(); }),
        .ok = binder.onClickRef<engine::ui::Button>("//Button_ok", [this] { onYes(); }),
    };
    binder.need<engine::Node>("//ImageView_no")->setVisible(true);
    binder.need<engine::Node>("//Image_fq")->setVisible(false);

    widgets_->content->setString(args_.text);
    const bool twoButtons = args_.kind == 2;
    widgets_->ok->setVisible(!twoButtons);
    widgets_->yes->setVisible(twoButtons);
    widgets_->no->setVisible(twoButtons);
    widgets_->no->setSwallowTouches(true);
}

void CommonUIMsBox::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}

void CommonUIMsBox::onYes() {
    GlobalFun::closeMsgBoxAni(this, widgets_->panel, args_.confirm);
}

void CommonUIMsBox::onNo() {
    if (args_.cancel) {
        const UICallback cancel = args_.cancel;
        cancel();
        close();
        return;
    }
    GlobalFun::closeMsgBoxAni(this, widgets_->panel);
}
