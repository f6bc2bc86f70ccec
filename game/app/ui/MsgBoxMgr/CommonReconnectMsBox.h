#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include <optional>
#include <string>

// The box shown when the game-server connection is lost (`UI_CommonReconnectMsgBox`). Return goes back to
// the login scene; reconnect connects to the game server again and logs in with the kept fields, closing the
// box at once.
class CommonReconnectMsBox : public GameUI {
  public:
    static constexpr const char* kLayout = "common_ReconnectLayer.csb";

    struct Args {
        // Replaces the layout's own text.
        std::optional<std::string> text{};
    };

    void init(const UIArgs& args) override;

  private:
    void build() override;
    void onReturn();
    void onReconnect();

    Args args_;
};

HG_WINDOW_ARGS(UI_CommonReconnectMsgBox, CommonReconnectMsBox::Args);
