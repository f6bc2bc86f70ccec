#pragma once

// The reply window `MailReplyUI` (`UI_MailReplyUI`): one line of at most 40 characters to a player, named by
// `MAIL_UPDATEREPLY` right after opening. It does not depend on its opener.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/mail/MailEvents.h"

#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"

#include <string>

class MailReplyUI : public GameUI {
  public:
    static constexpr const char* kLayout = "mail_MailReply.csb";
    static constexpr int kMaxCharacters = 40;

    void updateInfo(const evt::MAIL_UPDATEREPLY& record);
    void pressSend();
    const std::string& receiver() const { return receiver_; }
    engine::ui::EditBox* input() const { return input_; }

  private:
    void build() override;

    engine::ui::EditBox* input_ = nullptr;
    engine::ui::Text* title_ = nullptr;
    std::string receiver_;
};
