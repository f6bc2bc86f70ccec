/*
 * Sends the typed message and then waits: pressing OK leaves the box open, and the reply event
 * decides whether it closes. Cancel closes it without sending anything.
 */
#include "app/ui/famousPerson/FamousPersonLiuYanUI.h"

#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/famousPerson/HallOfFameMsg.h"
#include "app/ui/helper/GlobalFunLayout.h"

HG_REGISTER_WINDOW(FamousPersonLiuYanUI);

void FamousPersonLiuYanUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .input = GlobalFun::replaceTextField(binder.ref<engine::ui::TextField>("//TextField_input"), false),
    };
    engine::ui::EditBox& input = *widgets_->input;
    // A positive limit already on the box is kept; otherwise 100 applies.
    if (input.getMaxLength() <= 0) {
        input.setMaxLength(kDefaultLength);
    }
    input.setFontColor({0, 0, 0, 255});
    input.setPlaceholderFontColor({0, 0, 0, 255});
    binder.onClick("//Button_ok", [this] { pressOk(); });
    binder.onClick("//Button_cancel", [this] {
        widgets_->input->finishEditing();
        close();
    });
    registMember<&FamousPersonLiuYanUI::onReply>();
}

void FamousPersonLiuYanUI::pressOk() {
    // The server judges the message; the box only bounds its length.
    SendC2S_HallOfFameLeaveMessage(widgets_->input->getText());
    widgets_->input->finishEditing();
}

void FamousPersonLiuYanUI::onReply(const evt::FAMOUSPERSON_CLOSE_LIUYAN& event) {
    // A refusal leaves the box open, so the player can edit the text and send it again.
    if (event.success) {
        close();
    }
}
