/*
 * Sends the typed account's login, registration and password-change requests and stores what comes
 * back. A request carries the password's MD5 digest, and its answer arrives as an event bound in
 * `build`. `LoginState` is the shared ground: `tmp` holds the typed password and `pwd` its digest.
 * A registration leads straight into a login query, and the `CONNECT` that answers a query saves
 * the account and closes the box. The password-change window updates `LoginState` first and then
 * tells the login box to refill its field.
 */
#include "app/ui/LoginModule/LoginBox.h"

#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/LoginModule/LoginEvents.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/LoginModule/LoginModuleWindowIds.h"
#include "app/ui/LoginModule/LoginMsg.h"
#include "app/ui/LoginModule/LoginServerEvents.h"
#include "app/ui/LoginModule/LoginSettings.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/platform/Crypto.h"
#include "engine/ui/LayoutLoader.h"

HG_REGISTER_WINDOW(LoginBox);
HG_REGISTER_WINDOW(LoginChangePwd);
HG_REGISTER_WINDOW(LoginRegBox);

namespace {

// The layout's text field, replaced by an edit box.
engine::ui::EditBox* editBox(WidgetBinder& binder, std::string_view name, bool password) {
    return GlobalFun::replaceTextField(binder.need<engine::ui::TextField>(name), password,
                                       "common/empty.png");
}

}  // namespace

void LoginBox::build() {
    registMember<&LoginBox::onConnect>(EVT::CONNECT);
    registMember<&LoginBox::onRegistered>(EVT::NOTIFY_REGACCOUNT);
    registMember<&LoginBox::onPasswordChanged>(EVT::NOTIFY_CHANGEPWD2);
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .user = *editBox(binder, "//TextField_1", false),
        .password = *editBox(binder, "//TextField_1_0", true),
    };
    binder.onClick("//Button_1_1", [this] { onLogin(); });
    binder.onClick("//Button_1_0", [this] { onRegister(); });
    binder.onClick("//Button_1_0_0", [this] { showUI(eUI::UI_Login_ChangePwd); });
    binder.onClick("//Button_1", [this] { showUI(eUI::UI_LOGINNEWWORLDCOMINGBACKUI); });
    binder.onClick("//Panel_1", [this] { close(); });

    // Prefills from the state held in memory, so reopening the box shows the last name and
    // password without typing.
    const LoginState& state = LoginState::get();
    widgets_->user->setText(state.username());
    widgets_->password->setText(state.tmp);
}

void LoginBox::onLogin() {
    const std::string user = widgets_->user->getText();
    const std::string password = widgets_->password->getText();
    if (user.empty() || password.empty()) {
        LoginWindows::showMessage("用户名或密码不能为空");
        return;
    }
    // Raised before the request leaves, so that `onConnect` recognises the answer as this box's
    // own.
    awaitingQuery_ = true;
    const std::string digest = engine::Crypto::md5Hex(password);
    // The lambda owns copies of both strings, so sending doesn't depend on the edit boxes still
    // holding them.
    GlobalFun::LoginSendMsg([user, digest] { CSSendLogin(user, digest, 0); });
}

// An empty password is allowed here, unlike in `onLogin`: the configured default is hashed
// instead. `awaitingQuery_` stays untouched, because `onRegistered` raises it when it sends the
// login that follows.
void LoginBox::onRegister() {
    const std::string user = widgets_->user->getText();
    const std::string password = widgets_->password->getText();
    const std::string chosen = password.empty() ? LoginSettings::get().defaultPassword : password;
    const std::string digest = engine::Crypto::md5Hex(chosen);
    GlobalFun::LoginSendMsg([user, digest] { CSSendReg(user, digest); });
}

void LoginBox::onConnect(const EventArgs&) {
    // Without this check, a `CONNECT` this box did not ask for would overwrite the saved account
    // with whatever is in the fields.
    if (!awaitingQuery_) {
        return;
    }
    awaitingQuery_ = false;
    // The answer has already cleared a previous account's state (another user id) before it was applied.
    LoginState& state = LoginState::get();
    const std::string user = widgets_->user->getText();
    const std::string password = widgets_->password->getText();
    state.setUsername(user);
    state.pwd = engine::Crypto::md5Hex(password);
    state.tmp = password;
    // Local storage gets the name and the digest; the plain password goes no further than `tmp`.
    GlobalFun::SaveKey(Login_UserName, state.username());
    GlobalFun::SaveKey(Login_Pwd, state.pwd);
    close();
}

void LoginBox::onRegistered(const EventArgs&) {
    LoginState& state = LoginState::get();
    widgets_->user->setText(state.username());
    // Field and `tmp` must agree before the login answer comes, because `onConnect` hashes the
    // field again. A typed password goes to `tmp`; with an empty field, `tmp` fills the field.
    if (!widgets_->password->getText().empty()) {
        state.tmp = widgets_->password->getText();
    } else {
        widgets_->password->setText(state.tmp);
    }
    awaitingQuery_ = true;
    const std::string user = state.username();
    // The digest already in the state is sent as it is; nothing is hashed a second time.
    const std::string digest = state.pwd;
    GlobalFun::LoginSendMsg([user, digest] { CSSendLogin(user, digest, 0); });
}

// Runs on the event `LoginChangePwd::onChanged` sends, so the next login from this box uses the
// new password.
void LoginBox::onPasswordChanged(const EventArgs&) {
    widgets_->password->setText(LoginState::get().tmp);
}

void LoginChangePwd::build() {
    registMember<&LoginChangePwd::onChanged>(EVT::NOTIFY_CHANGEPWD);
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .oldPassword = *editBox(binder, "//TextField_old", true),
        .newPassword = *editBox(binder, "//TextField_new", true),
    };
    binder.onClick("//Button_1", [this] { onConfirm(); });
    binder.onClick("//Panel_1", [this] { close(); });

    binder.need<engine::ui::Text>("//AccountText")->setString(LoginState::get().username());
    widgets_->oldPassword->setText("");
    widgets_->newPassword->setText("");
}

void LoginChangePwd::onConfirm() {
    const std::string oldPassword = widgets_->oldPassword->getText();
    const std::string newPassword = widgets_->newPassword->getText();
    if (oldPassword.empty() || newPassword.empty()) {
        LoginWindows::showMessage("密码不能为空");
        return;
    }
    // Kept because the player can go on typing before the answer; `onChanged` must store the
    // password that was sent.
    sentPassword_ = newPassword;
    const std::string user = LoginState::get().username();
    const std::string oldDigest = engine::Crypto::md5Hex(oldPassword);
    const std::string newDigest = engine::Crypto::md5Hex(newPassword);
    GlobalFun::LoginSendMsg([user, oldDigest, newDigest] { CSSendEditPass(user, oldDigest, newDigest); });
}

void LoginChangePwd::onChanged(const EventArgs&) {
    LoginState& state = LoginState::get();
    // The field is the fallback for a notice that arrives when this window has sent nothing.
    state.tmp = sentPassword_.empty() ? widgets_->newPassword->getText() : sentPassword_;
    state.pwd = engine::Crypto::md5Hex(state.tmp);
    GlobalFun::SaveKey(Login_Pwd, state.pwd);
    // Sent after `tmp` is set, since the login box reads `tmp` in its handler.
    EventManager::sendEvent(EVT::NOTIFY_CHANGEPWD2);
    close();
}
