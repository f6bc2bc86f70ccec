#pragma once

// The reply window `MailReplyUI` (`UI_MailReplyUI`): one line of at most 40 characters to a player, named by
// `MAIL_UPDATEREPLY` right after opening. It does not depend on its opener.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/mail/Mail.h"

#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>

class MailReplyUI : public GameUI {
  public:
    static constexpr const char* kLayout = "mail_MailReply.csb";
    static constexpr int kMaxCharacters = 40;

    void updateInfo(const evt::MAIL_UPDATEREPLY& record);
    void pressSend();
    const std::string& receiver() const { return receiver_; }
    engine::ui::EditBox* input() const { return widgets_->input; }

  private:
    void build() override;

    struct Widgets {
        WidgetRef<engine::ui::EditBox> input;
        WidgetRef<engine::ui::Text> title;
    };
    std::optional<Widgets> widgets_;
    std::string receiver_;
};
