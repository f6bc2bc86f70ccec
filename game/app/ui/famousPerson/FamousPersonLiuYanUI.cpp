#include "app/ui/famousPerson/FamousPersonLiuYanUI.h"

#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/famousPerson/HallOfFameMsg.h"
#include "app/ui/helper/GlobalFunLayout.h"

HG_REGISTER_WINDOW(FamousPersonLiuYanUI);

void FamousPersonLiuYanUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    input_ = GlobalFun::replaceTextField(binder.need<engine::ui::Widget>("//TextField_input"), false);
    if (input_ != nullptr) {
        if (input_->getMaxLength() <= 0) {
            input_->setMaxLength(kDefaultLength);
        }
        input_->setFontColor({0, 0, 0, 255});
        input_->setPlaceholderFontColor({0, 0, 0, 255});
    }
    binder.onClick("//Button_ok", [this] { pressOk(); });
    binder.onClick("//Button_cancel", [this] {
        if (input_ != nullptr) {
            input_->finishEditing();
        }
        close();
    });
    registMember<&FamousPersonLiuYanUI::onReply>();
}

void FamousPersonLiuYanUI::pressOk() {
    if (input_ == nullptr) {
        return;
    }
    // The server judges the message; the box only bounds its length.
    SendC2S_HallOfFameLeaveMessage(input_->getText());
    input_->finishEditing();
}

void FamousPersonLiuYanUI::onReply(const evt::FAMOUSPERSON_CLOSE_LIUYAN& event) {
    if (event.success) {
        close();
    }
}
