#include "app/ui/mail/MailReplyUI.h"

#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/mail/MailMsg.h"

HG_REGISTER_WINDOW(MailReplyUI);

namespace {
constexpr std::int64_t kTitleText = 110259;
constexpr const char* kEmptyTip = "请输入内容！";
}  // namespace

void MailReplyUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    registMember<&MailReplyUI::updateInfo>();
    title_ = binder.need<engine::ui::Text>("//Text_title");
    input_ = GlobalFun::replaceTextField(binder.need<engine::ui::Widget>("//TextField_msg"));
    if (input_ != nullptr) {
        input_->setMaxLength(kMaxCharacters);
    }
    binder.onClick("//Button_send", [this] { pressSend(); });
    binder.onClick("//Button_cancel", [this] { close(); });
}

void MailReplyUI::updateInfo(const evt::MAIL_UPDATEREPLY& record) {
    receiver_ = record.sourceId;
    title_->setString(GlobalFun::getConsStr(kTitleText, record.source));
}

void MailReplyUI::pressSend() {
    const std::string text = input_ != nullptr ? input_->getText() : std::string();
    if (text.empty()) {
        GlobalFun::showErroTips(kEmptyTip);
        return;
    }
    MailMsg::sendEmailEvent(receiver_, text);
    close();
}
