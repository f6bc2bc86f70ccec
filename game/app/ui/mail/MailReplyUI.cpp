/*
 * Sends a typed reply to the player named by a MAIL_UPDATEREPLY event. That event must arrive
 * after build(), which registers updateInfo() for it, and before pressSend(), which uses the
 * receiver_ it stores.
 */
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
    widgets_ = Widgets{
        .input = GlobalFun::replaceTextField(binder.ref<engine::ui::TextField>("//TextField_msg")),
        .title = binder.ref<engine::ui::Text>("//Text_title"),
    };
    widgets_->input->setMaxLength(kMaxCharacters);
    binder.onClick("//Button_send", [this] { pressSend(); });
    binder.onClick("//Button_cancel", [this] { close(); });
}

void MailReplyUI::updateInfo(const evt::MAIL_UPDATEREPLY& record) {
    receiver_ = record.sourceId;
    widgets_->title->setString(GlobalFun::getConsStr(kTitleText, record.source));
}

void MailReplyUI::pressSend() {
    const std::string text = widgets_->input->getText();
    // An empty text shows the tip and leaves the window open for another try. Only the empty
    // string is caught here; a text of spaces is sent.
    if (text.empty()) {
        GlobalFun::showErroTips(kEmptyTip);
        return;
    }
    MailMsg::sendEmailEvent(receiver_, text);
    close();
}
