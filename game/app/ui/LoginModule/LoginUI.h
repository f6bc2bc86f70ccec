#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/LoginModule/LoginServerEvents.h"
#include "app/ui/LoginModule/LoginSettings.h"
#include "app/ui/LoginModule/LoginState.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The login window (`UI_LOGIN`), the screen of the login scene and the controller of the login road: the
// server button with the chosen server, the login button and the account button. On creation it fetches the
// server list, preselects a server and takes the first login step; the login button sends the enter request
// once the chosen server is open, not under maintenance and no forced update is due.
class LoginUI : public GameUI {
  public:
    enum Tag { kLoginTag = 1, kServerTag = 2, kAccountTag = 3 };

    void init(const UIArgs& args) override;

    // The login button's action.
    void enterGame();
    bool CheckOpenServer();
    bool isNeedMustUpdate();
    // One forced-update rule against the build number; true when it stops the login.
    bool channelCompare(int buildNumber, const LoginSettings::UpdateRule& rule);
    static std::string getAppBuildVersion();

    // Server list and preselection.
    void addRequestServer();
    void requestServerList();
    const std::optional<ServerEntry>& GetLoginIPandPortByRandom();
    void initServerList();
    void setLoginBtnData(const ServerEntry& entry);
    void setLoginInit();
    void processGuangGao();

    // The addresses tried, in order (`SERVERLISTADDR` as this window uses it), and the one being tried.
    int netAddrIndex = 1;
    std::string DnsUrl;
    // A pass over the addresses that failed begins again no sooner than this after it began: each try may
    // take its whole time-out, and a refused connection fails at once, which would loop without pause.
    static constexpr double kServerListPassSeconds = 10.0;
    // No list came that offers a server: refused, or with no usable entry.
    static constexpr const char* kNoServerText = "当前没有可选择的服务器";

    // The first step finds no account in a store moved aside as corrupt ({} the kept copy, or the store
    // itself where it could not be moved), or in one that could not be read: the player is told before
    // anything is registered.
    static constexpr const char* kBrokenStoreText =
        "本地存档已损坏，保存的账号无法读取。\n原存档已保留在：{}\n可手动登录原账号，或注册新账号重新开始。";
    static constexpr const char* kByHandText = "手动登录";
    static constexpr const char* kStartAnewText = "重新开始";
    static constexpr const char* kStoreUnreadableText =
        "本地存档暂时无法读取（存储空间不足或被其他程序占用），为免覆盖原账号，不会自动注册新账号。\n"
        "请手动登录，或处理后重新启动游戏。";
    // "Start anew" over a damaged store that could not be moved aside: a new account would live this run
    // only.
    static constexpr const char* kStoreStuckText =
        "本地存档已损坏，且所在文件夹无法写入，新账号无法保存，因此不会注册新账号。\n"
        "请手动登录，或处理该文件夹后重新启动游戏。";

  private:
    // Device time when the current pass over the addresses began.
    double passStartedAt_ = 0;
    // The next pass while it waits; a pass started meanwhile (a tap) replaces it.
    std::optional<engine::Scheduler::Handle> nextPass_;
    struct Widgets {
        WidgetRef<engine::ui::Button> choseServerBtn;
        WidgetRef<engine::ui::Text> serverName;
        WidgetRef<engine::ui::ImageView> serverIcon;
        WidgetRef<engine::Node> serverTitle;
        WidgetRef<engine::ui::Text> ver;
        // "Panel_shiling": the layout's name, kept for the handle.
        WidgetRef<engine::Node> Panel_shiling;
    };

    void build() override;
    void teardown() override;
    void onButton(int tag);
    void onServerButton();
    void onAccountButton();
    void queryOrSdkLogin();
    void firstLoginStep();
    void registerNewAccount();
    // `stuck`: the damaged store stays at `keptCopy` itself, where nothing of this run can be kept.
    void askAfterBrokenStore(const std::string& keptCopy, bool stuck);
    void fetchFinished(long httpStatus, bool ok, const std::string& body);
    void reportChoice();
    void onLoginSdk(const EventArgs& args);
    void onSelectServer(const evt::LOGIN_SELECT_SERVER& chosen);
    void onConnect(const EventArgs& args);
    void onAreaChanged(const EventArgs& args);
    void addBackgroundEffect(engine::Node* holder);

    std::optional<Widgets> widgets_;
    // While the preselection runs it draws the button itself at its end.
    bool preselecting_ = false;
    // The window that requested a fetch may be gone when the answer comes.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
