#include "app/ui/LoginModule/LoginBox.h"

#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/scene/GameScene.h"
#include "app/ui/LoginModule/LoginMsg.h"
#include "app/ui/LoginModule/LoginSettings.h"
#include "app/ui/LoginModule/LoginWindows.h"
#include "app/ui/UIFactory.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/platform/Crypto.h"
#include "engine/ui/LayoutLoader.h"

HG_REGISTER_WINDOW(LoginBox);
HG_REGISTER_WINDOW(LoginChangePwd);
HG_REGISTER_WINDOW(LoginRegBox);

namespace {

engine::ui::EditBox* field(const engine::Node* root, std::string_view path, bool password) {
    return GlobalFun::replaceTextField(GlobalFun::findUIObject<engine::ui::Widget>(root, path), password,
                                       "common/empty.png");
}

std::string textOf(const engine::ui::EditBox* box) {
    return box != nullptr ? box->getText() : "";
}

}  // namespace

void LoginBox::build() {
    registMember<&LoginBox::onConnect>(EVT::CONNECT);
    registMember<&LoginBox::onRegistered>(EVT::NOTIFY_REGACCOUNT);
    registMember<&LoginBox::onPasswordChanged>(EVT::NOTIFY_CHANGEPWD2);
    const engine::Node::Ptr root = GlobalFun::loadUI("login_LoginBox.csb");
    if (!root) {
        return;
    }
    addCCNode(root);
    const engine::Node* r = root.get();
    user_ = field(r, "//TextField_1", false);
    password_ = field(r, "//TextField_1_0", true);
    const LoginState& state = LoginState::get();
    if (user_ != nullptr) {
        user_->setText(state.username());
    }
    if (password_ != nullptr) {
        password_->setText(state.tmp);
    }
    GlobalFun::BindClickEvent(r, "//Button_1_1", [this] { onLogin(); });
    GlobalFun::BindClickEvent(r, "//Button_1_0", [this] { onRegister(); });
    GlobalFun::BindClickEvent(r, "//Button_1_0_0", [this] { showUI(eUI::UI_Login_ChangePwd); });
    GlobalFun::BindClickEvent(r, "//Button_1", [this] { showUI(eUI::UI_LOGINNEWWORLDCOMINGBACKUI); });
    GlobalFun::BindClickEvent(r, "//Panel_1", [this] { close(); });
}

void LoginBox::onLogin() {
    const std::string user = textOf(user_);
    const std::string password = textOf(password_);
    if (user.empty() || password.empty()) {
        LoginWindows::showMessage("用户名或密码不能为空");
        return;
    }
    awaitingQuery_ = true;
    const std::string digest = engine::Crypto::md5Hex(password);
    GlobalFun::LoginSendMsg([user, digest] { CSSendLogin(user, digest, 0); });
}

void LoginBox::onRegister() {
    const std::string user = textOf(user_);
    const std::string password = textOf(password_);
    const std::string chosen = password.empty() ? LoginSettings::get().defaultPassword : password;
    const std::string digest = engine::Crypto::md5Hex(chosen);
    GlobalFun::LoginSendMsg([user, digest] { CSSendReg(user, digest); });
}

void LoginBox::onConnect(const EventArgs&) {
    if (!awaitingQuery_) {
        return;
    }
    awaitingQuery_ = false;
    // The answer has already cleared a previous account's state (another user id) before it was applied.
    LoginState& state = LoginState::get();
    const std::string user = textOf(user_);
    const std::string password = textOf(password_);
    state.setUsername(user);
    state.pwd = engine::Crypto::md5Hex(password);
    state.tmp = password;
    GlobalFun::SaveKey(Login_UserName, state.username());
    GlobalFun::SaveKey(Login_Pwd, state.pwd);
    close();
}

void LoginBox::onRegistered(const EventArgs&) {
    LoginState& state = LoginState::get();
    if (user_ != nullptr) {
        user_->setText(state.username());
    }
    if (password_ != nullptr && !password_->getText().empty()) {
        state.tmp = password_->getText();
    } else if (password_ != nullptr) {
        password_->setText(state.tmp);
    }
    awaitingQuery_ = true;
    const std::string user = state.username();
    const std::string digest = state.pwd;
    GlobalFun::LoginSendMsg([user, digest] { CSSendLogin(user, digest, 0); });
}

void LoginBox::onPasswordChanged(const EventArgs&) {
    if (password_ != nullptr) {
        password_->setText(LoginState::get().tmp);
    }
}

void LoginChangePwd::build() {
    registMember<&LoginChangePwd::onChanged>(EVT::NOTIFY_CHANGEPWD);
    const engine::Node::Ptr root = GlobalFun::loadUI("login_LoginBoxChangePwd.csb");
    if (!root) {
        return;
    }
    addCCNode(root);
    const engine::Node* r = root.get();
    if (auto* account = GlobalFun::findUIObject<engine::ui::Text>(r, "//AccountText")) {
        account->setString(LoginState::get().username());
    }
    old_ = field(r, "//TextField_old", true);
    new_ = field(r, "//TextField_new", true);
    for (engine::ui::EditBox* box : {old_, new_}) {
        if (box != nullptr) {
            box->setText("");
        }
    }
    GlobalFun::BindClickEvent(r, "//Button_1", [this] { onConfirm(); });
    GlobalFun::BindClickEvent(r, "//Panel_1", [this] { close(); });
}

void LoginChangePwd::onConfirm() {
    const std::string oldPassword = textOf(old_);
    const std::string newPassword = textOf(new_);
    if (oldPassword.empty() || newPassword.empty()) {
        LoginWindows::showMessage("密码不能为空");
        return;
    }
    sentPassword_ = newPassword;
    const std::string user = LoginState::get().username();
    const std::string oldDigest = engine::Crypto::md5Hex(oldPassword);
    const std::string newDigest = engine::Crypto::md5Hex(newPassword);
    GlobalFun::LoginSendMsg([user, oldDigest, newDigest] { CSSendEditPass(user, oldDigest, newDigest); });
}

void LoginChangePwd::onChanged(const EventArgs&) {
    LoginState& state = LoginState::get();
    state.tmp = sentPassword_.empty() ? textOf(new_) : sentPassword_;
    state.pwd = engine::Crypto::md5Hex(state.tmp);
    GlobalFun::SaveKey(Login_Pwd, state.pwd);
    EventManager::sendEvent(EVT::NOTIFY_CHANGEPWD2);
    close();
}
