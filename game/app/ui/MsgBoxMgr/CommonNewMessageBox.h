#pragma once

#include "app/ui/GameUI/WindowId.h"
#include "app/ui/MsgBoxMgr/MessageBox.h"

#include <string>

// The second message box `UI_CommonNewMessage`. Kind 2 has yes and no, any other kind one confirm button.
// Yes and confirm run the callback at once and then close with the animation; no only closes with the
// animation.
class CommonNewMessageBox : public MessageBox {
  public:
    static constexpr const char* kLayout = "common_NewMessageBox.csb";

    struct Args {
        std::string text{};
        int kind = 1;
        UICallback confirm{};
    };

    void init(const UIArgs& args) override;

  private:
    void build() override;
    void onYes() override;
    void onNo() override;

    Args args_;
};

HG_WINDOW_ARGS(UI_CommonNewMessage, CommonNewMessageBox::Args);
