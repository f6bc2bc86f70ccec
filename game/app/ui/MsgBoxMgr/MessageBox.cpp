/*
 * Binds and animates the parts common to the message boxes. A subclass calls bindBox from its
 * build, which fills widgets_; onShow and closeAnimated read the panel from there, so the binding
 * has to come first.
 */
#include "app/ui/MsgBoxMgr/MessageBox.h"

#include "app/ui/helper/GlobalFunEffects.h"

#include <utility>

WidgetBinder MessageBox::bindBox(const char* layout, std::string_view panel, const std::string& text,
                                 int kind) {
    WidgetBinder binder = bindLayout(layout);
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>(panel),
        .content = binder.ref<engine::ui::Text>("//Label_content"),
        .yes = binder.onClickRef("//Button_yes", [this] { onYes(); }),
        .no = binder.onClickRef("//Button_no", [this] { onNo(); }),
        .ok = binder.onClickRef("//Button_ok", [this] { onYes(); }),
    };
    widgets_->content->setString(text);
    // Kind 2 shows yes and no and hides ok; 1, or a value such as 5, does the reverse.
    const bool twoButtons = kind == kYesNo;
    widgets_->ok->setVisible(!twoButtons);
    widgets_->yes->setVisible(twoButtons);
    widgets_->no->setVisible(twoButtons);
    // Handed back so that the subclass can bind further widgets of the same layout.
    return binder;
}

void MessageBox::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}

void MessageBox::closeAnimated(UICallback done) {
    GlobalFun::closeMsgBoxAni(this, widgets_->panel, std::move(done));
}
