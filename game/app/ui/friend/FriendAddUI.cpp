/*
 * Builds a one-field dialog whose OK hands the typed name to the friend messages and then closes.
 */
#include "app/ui/friend/FriendAddUI.h"

#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/friend/FriendMsg.h"
#include "app/ui/helper/GlobalFunLayout.h"

HG_REGISTER_WINDOW(FriendAddUI);

void FriendAddUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // The layout's text field is replaced by an edit box; pressOk reads the replacement, so that
    // is the reference kept.
    widgets_ =
        Widgets{.name = GlobalFun::replaceTextField(binder.ref<engine::ui::TextField>("//TextField_name"))};
    binder.onClick("//Button_ok", [this] { pressOk(); });
    binder.onClick("//Button_cancel", [this] { close(); });
}

void FriendAddUI::pressOk() {
    FriendMsg::reqAddFriendByName(widgets_->name->getText());
    close();
}
