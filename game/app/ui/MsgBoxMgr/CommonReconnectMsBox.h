#pragma once

#include "app/ui/GameUI.h"

// The box shown when the game-server connection is lost (`UI_CommonReconnectMsgBox`): (optional text).
// Return goes back to the login scene; reconnect connects to the game server again and logs in with the
// kept fields, closing the box at once.
class CommonReconnectMsBox : public GameUI {
  public:
    static constexpr const char* kLayout = "common_ReconnectLayer.csb";

    void init(const UIArgs& args) override;
    void build() override;

  private:
    void onReturn();
    void onReconnect();

    std::optional<std::string> text_;
};
