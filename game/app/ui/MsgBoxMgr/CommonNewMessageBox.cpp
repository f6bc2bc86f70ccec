#include "app/ui/MsgBoxMgr/CommonNewMessageBox.h"

#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/helper/GlobalFunEffects.h"

HG_REGISTER_WINDOW(CommonNewMessageBox);

void CommonNewMessageBox::init(const UIArgs& args) {
    args_ = readArgs<Args>(args);
}

void CommonNewMessageBox::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//ImageView_back"),
        .content = binder.ref<engine::ui::Text>("//Label_content"),
        .yes = binder.onClickRef("//Button_yes", [this] { onConfirm(); }),
        .no = binder.onClickRef("//Button_no", [this] { closeAnimated(); }),
        .ok = binder.onClickRef("//Button_ok", [this] { onConfirm(); }),
    };
    widgets_->content->setString(args_.text);
    const bool twoButtons = args_.kind == 2;
    widgets_->ok->setVisible(!twoButtons);
    widgets_->yes->setVisible(twoButtons);
    widgets_->no->setVisible(twoButtons);
}

void CommonNewMessageBox::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}

void CommonNewMessageBox::onConfirm() {
    if (args_.confirm) {
        args_.confirm();
    }
    closeAnimated();
}

void CommonNewMessageBox::closeAnimated() {
    GlobalFun::closeMsgBoxAni(this, widgets_->panel);
}
