#pragma once

#include "app/ui/GameUI/WindowId.h"
#include "app/ui/MsgBoxMgr/MessageBox.h"

#include <string>

// The message box `UI_CommonUIMsgBox`. Kind 2 has yes and no; any other kind one confirm button. Yes and
// confirm close with the animation and then run the confirm callback; no runs the cancel callback and closes
// at once, or without one only closes with the animation.
class CommonUIMsBox : public MessageBox {
  public:
    static constexpr const char* kLayout = "CommonUI_MessageBox.csb";

    struct Args {
        std::string text{};
        int kind = 1;
        UICallback confirm{};
        UICallback cancel{};
    };

    void init(const UIArgs& args) override;

  private:
    void build() override;
    void onYes() override;
    void onNo() override;

    Args args_;
};

HG_WINDOW_ARGS(UI_CommonUIMsgBox, CommonUIMsBox::Args);
