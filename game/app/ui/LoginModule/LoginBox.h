#pragma once

#include "app/ui/GameUI.h"

#include "engine/ui/EditBox.h"

// The own-account boxes. The login box (`UI_Login_Box`) logs in, registers and reaches the password change
// and the migration window; the password-change box (`UI_Login_ChangePwd`) changes the password. Both check
// what was typed, send the login-road requests and keep the accepted account in local storage (the user
// name and the password digest; a typed password is never stored).
class LoginBox : public GameUI {
  public:
    void build() override;

    void onLogin();
    void onRegister();

  private:
    void onConnect(const EventArgs& args);
    void onRegistered(const EventArgs& args);
    void onPasswordChanged(const EventArgs& args);

    engine::ui::EditBox* user_ = nullptr;
    engine::ui::EditBox* password_ = nullptr;
    // Set once this box has sent an account query; only its answer stores the typed account.
    bool awaitingQuery_ = false;
};

class LoginChangePwd : public GameUI {
  public:
    void build() override;
    void onConfirm();

  private:
    void onChanged(const EventArgs& args);

    engine::ui::EditBox* old_ = nullptr;
    engine::ui::EditBox* new_ = nullptr;
    std::string sentPassword_;
};

// The separate registration box (`UI_Login_Reg`): registered as a window, opened by no control.
class LoginRegBox : public GameUI {};
