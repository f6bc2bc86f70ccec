#pragma once

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/EditBox.h"

#include <optional>

// The own-account boxes. The login box (`UI_Login_Box`) logs in, registers and reaches the password change
// and the migration window; the password-change box (`UI_Login_ChangePwd`) changes the password. Both check
// what was typed, send the login-road requests and keep the accepted account in local storage (the user
// name and the password digest; a typed password is never stored).
class LoginBox : public GameUI {
  public:
    static constexpr const char* kLayout = "login_LoginBox.csb";

    void onLogin();
    void onRegister();

  private:
    struct Widgets {
        WidgetRef<engine::ui::EditBox> user;
        WidgetRef<engine::ui::EditBox> password;
    };

    void build() override;
    void onConnect(const EventArgs& args);
    void onRegistered(const EventArgs& args);
    void onPasswordChanged(const EventArgs& args);

    std::optional<Widgets> widgets_;
    // Set once this box has sent an account query; only its answer stores the typed account.
    bool awaitingQuery_ = false;
};

class LoginChangePwd : public GameUI {
  public:
    static constexpr const char* kLayout = "login_LoginBoxChangePwd.csb";

    void onConfirm();

  private:
    struct Widgets {
        WidgetRef<engine::ui::EditBox> oldPassword;
        WidgetRef<engine::ui::EditBox> newPassword;
    };

    void build() override;
    void onChanged(const EventArgs& args);

    std::optional<Widgets> widgets_;
    std::string sentPassword_;
};

// The separate registration box (`UI_Login_Reg`): registered as a window, opened by no control.
class LoginRegBox : public GameUI {};
