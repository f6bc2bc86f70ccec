/*
 * Runs the login window from the server list fetch to the game login. build() sets up the widgets
 * and the shared LoginState, then requests the list; fetchFinished() moves on to the next address
 * or takes the list, preselects a server and connects to its login server, after which
 * firstLoginStep() queries or registers an account. List, choice and account live in LoginState,
 * whose change event redraws the server button. Network, timer and dialog callbacks can outlast
 * the window, so they test alive_, which teardown() clears, before they touch it.
 */
#include "app/ui/LoginModule/LoginUI.h"

#include "app/Game.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/network/LoginMgr.h"
#include "app/network/NetInit.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/sdkMgr/SdkMgr.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/LoginModule/LoginModuleWindowIds.h"
#include "app/ui/LoginModule/LoginMsg.h"
#include "app/ui/LoginModule/LoginServerEvents.h"
#include "app/ui/MsgBoxMgr/CommonYesOrNoUI.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "config/Config.h"
#include "launcher/Boot.h"
#include "launcher/Launcher.h"

#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/StateReset.h"
#include "engine/net/NetManager.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/ImageView.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <ctime>

HG_REGISTER_WINDOW(LoginUI);

namespace {

// App Store purchasing starts once per run.
bool& iapStarted() {
    // Kept outside the window, because a return to the login scene builds a new one; the state
    // reset at the end clears it.
    static bool started = false;
    return started;
}

// "host:port" of an address ("http://127.0.0.1:18080/hrpg/" gives "127.0.0.1:18080").
std::string hostOf(const std::string& address) {
    // An address without a scheme is read from its start, one without a path up to its end.
    std::size_t start = address.find("://");
    start = start == std::string::npos ? 0 : start + 3;
    const std::size_t end = address.find('/', start);
    return address.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The list in the update root wins when it exists and can be read; otherwise the one Boot supplies
// is used. The result may be empty, and callers check for that.
std::optional<FileList> currentFileList() {
    const std::string updated = Boot::updateRoot() + Launcher::fListName;
    if (Launcher::fileExists(updated)) {
        if (auto list = Launcher::doFile(updated)) {
            return list;
        }
    }
    return Boot::SrcFlist();
}

// The whole text has to be a number: "57" gives 57, while "57a", "appstore-j" and "" all give 0.
int toNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

void LoginUI::init(const UIArgs& args) {
    GameUI::init(args);
    registMember<&LoginUI::onSelectServer>();
    registMember<&LoginUI::onLoginSdk>(EVT::LOGINSDK);
    registMember<&LoginUI::onConnect>(EVT::CONNECT);
    // Sent by LoginState::selectArea(), so a choice made outside this window reaches the server
    // button too.
    registMember<&LoginUI::onAreaChanged>(EventId(kSelectedAreaChanged));
}

void LoginUI::build() {
    GameScene& scene = *getScene();
    // The road opens its own connection through ConnectLoginServer() once a server is known, so
    // one left from before is closed first.
    engine::net::NetManager::GetShareNetManager().close();
    showUI(eUI::UI_WAITINGLAYER);
    scene.hideUI(eUI::UI_WAITINGLAYER);

    const Config& config = Config::get();
    // teardown() repeats this test to release the matching effects; the two have to stay alike.
    const bool kvrLayout = config.ISKVR_PACKAGE || config.ISPL_PACKAGE;
    WidgetBinder binder = bindLayout(kvrLayout ? "login_LoginMainLayerKVR.csb" : "login_LoginMainLayer.csb");
    auto* serverButton = binder.need<engine::ui::Button>("//Button_selectServer");
    // The labels are searched for inside the button, by a binder of their own.
    WidgetBinder server = binderFor(*serverButton, binder.layout() + " server button");
    widgets_ = Widgets{
        .choseServerBtn = *serverButton,
        .serverName = server.ref<engine::ui::Text>("Label_serverName"),
        .serverIcon = server.ref<engine::ui::ImageView>("Image_icon"),
        .serverTitle = server.ref<engine::Node>("Label_titleServer"),
        .ver = binder.ref<engine::ui::Text>("//ver"),
        .Panel_shiling = binder.ref<engine::Node>("//Panel_shiling"),
    };
    // All three buttons lead to onButton(), so the check that a list and a choice exist stands in
    // one place.
    for (auto [button, tag] : {std::pair{binder.need<engine::ui::Button>("//Button_login"), kLoginTag},
                               {serverButton, kServerTag},
                               {binder.need<engine::ui::Button>("//Button_inputUser"), kAccountTag}}) {
        button->setTag(tag);
        // The tag is copied into the callback, since the loop variable is gone by the time of a
        // click.
        GlobalFun::BindClickEventWithCtrl(button, [this, t = tag] { onButton(t); });
    }
    binder.onClick("//Button_1", [this] { showUI(eUI::UI_LOGINNEWWORLDCOMINGBACKUI); })
        ->setVisible(SdkMgr::getChannelId() == "appstore-j");
    binder.onClick("//Button_shiling", [this] { widgets_->Panel_shiling->setVisible(true); });
    binder.onClick("//Button_shiling_sure", [this] { widgets_->Panel_shiling->setVisible(false); });
    widgets_->Panel_shiling->setVisible(false);
    widgets_->Panel_shiling->setLocalZOrder(1000);
    addBackgroundEffect(binder.need<engine::Node>("//Node_1"));
    // Direct children of the plain layout only; the publisher's layout wraps it and has none.
    for (const char* hidden : {"Image_icon", "CheckBox_1", "Button_reg"}) {
        if (auto* node = binder.maybe<engine::Node>(hidden)) {
            node->setVisible(false);
        }
    }

    LoginState& state = LoginState::get();
    // Has to come before the fetch, because it empties the list and the choice. Its change event
    // does nothing here, as onAreaChanged() ignores an unset server.
    state.onLoginWindowCreated();
    const std::optional<FileList> list = currentFileList();
    state.clientVersion = list ? list->version : "";
    widgets_->ver->setString("ver" + state.clientVersion);
    widgets_->ver->setVisible(false);
    // Counts addresses from 1; 1 also marks the start of a new pass in requestServerList().
    netAddrIndex = 1;
    if (isIos(config.platform) && config.USEOFFICIAL && !config.IOS_JAILBREAK && !iapStarted()) {
        // Set before the call, so another login window in the same run does not start purchasing
        // again.
        iapStarted() = true;
        SdkMgr::IosIAPInit();
    }
    // addRequestServer() searches for this host and port, so it has to be set before that call.
    DnsUrl = config.deployment.baseAddresses.empty() ? "" : hostOf(config.deployment.baseAddresses.front());
    addRequestServer();
    requestServerList();
}

void LoginUI::teardown() {
    *alive_ = false;
    const Config& config = Config::get();
    // Follows the branches of addBackgroundEffect(): the IS_TALVIQ edition shows a plain picture
    // there and so has no armature data to release.
    if (config.ISKVR_PACKAGE || config.ISPL_PACKAGE) {
        if (!config.IS_TALVIQ) {
            GlobalFun::removeArmatureData(GlobalFun::effectFilePath("logo_ashvendel"));
            for (int i = 1; i <= 9; ++i) {
                GlobalFun::removeArmatureData(
                    fmt::format("uieffect/login_scene_ziyin_1/login_scene_ziyin_1_{}.ExportJson", i));
            }
        }
    } else {
        for (int i = 1; i <= 8; ++i) {
            GlobalFun::removeArmatureData(fmt::format("uieffect/login_scenes/login_scenes_{}.ExportJson", i));
        }
    }
    if (config.ISPL_PACKAGE) {
        SdkMgr::plHideSwitchBtn(true);
    }
}

void LoginUI::addBackgroundEffect(engine::Node* holder) {
    const Config& config = Config::get();
    engine::Node::Ptr effect;
    if (config.ISKVR_PACKAGE || config.ISPL_PACKAGE) {
        if (config.IS_TALVIQ) {
            auto image = engine::ui::ImageView::create("background/denglu3.png");
            image->setAnchorPoint({0, 0});
            effect = image;
        } else {
            const std::string layout =
                config.KDSERVER ? "login_LoginBaseEffect_ziyin_kd.csb" : "login_LoginBaseEffect_ziyin_1.csb";
            // A layout that fails to load leaves effect null; the window is then built without
            // that background.
            effect = GlobalFun::loadUI(layout);
            // An armature only where the layout's loader builds one; a plain holder otherwise.
            auto* armature = effect ? dynamic_cast<engine::Armature*>(
                                          binderFor(*effect, layout).need<engine::Node>("//ArmatureNode_6"))
                                    : nullptr;
            // KDSERVER leaves the armature as loaded, and so does ISPL_AB unless it is a test
            // package, which hides it. Otherwise 1 is played first, and its callback goes on to 2.
            if (armature != nullptr && !config.KDSERVER) {
                if (config.ISTEST_PACKAGE) {
                    armature->setVisible(false);
                } else if (!config.ISPL_AB) {
                    GlobalFun::playerUIEffect(armature, 1,
                                              [armature] { GlobalFun::playerUIEffect(armature, 2); });
                }
            }
        }
    } else {
        effect = GlobalFun::loadUI("login_LoginBaseEffect.csb");
        if (effect) {
            binderFor(*effect, "login_LoginBaseEffect.csb")
                .need<engine::ui::ImageView>("//logo")
                ->loadTexture("ui/login/logo.png");
        }
    }
    if (effect) {
        effect->setContentSize({Game::get().visibleSize.width, Game::get().visibleSize.height});
        holder->addChild(effect);
    }
    if (config.IOSTISHEN) {
        // Comes in addition to the effect, not instead of it. Anchor and position together put the
        // middle of the picture's top edge at the middle of the screen's top edge.
        auto review = engine::ui::ImageView::create("background/denglu.png");
        review->setAnchorPoint({0.5f, 1});
        review->setPosition({Game::get().visibleSize.width / 2, Game::get().visibleSize.height});
        holder->addChild(review);
    }
}

// ---- buttons ----

void LoginUI::onButton(int tag) {
    const LoginState& state = LoginState::get();
    const bool haveList = state.serverListPacket.serverlist.has_value();
    // Without a list or a choice no button does its own work; each tap starts a new pass from the
    // first address instead. This is also the way on after a refused list, which is not fetched
    // again by itself.
    if (!haveList || !state.curSelectArea()) {
        netAddrIndex = 1;
        requestServerList();
        // haveList tells the two cases apart: no list has been taken yet, or one was taken but
        // held no server to choose.
        LoginWindows::showMessage(!haveList ? "正在获取服务器数据" : kNoServerText);
        return;
    }
    if (tag == kLoginTag) {
        enterGame();
    } else if (tag == kServerTag) {
        onServerButton();
    } else if (tag == kAccountTag) {
        onAccountButton();
    }
}

// The role list can be queried only for a known account: an own account, or a channel account
// already logged in. Otherwise the channel's login comes first.
void LoginUI::queryOrSdkLogin() {
    if (Config::get().USEOFFICIAL || SdkMgr::isLogin() == 1) {
        LoginMsg::SearchPlayerLoginedList();
    } else {
        SdkMgr::LoginSdk();
    }
}

void LoginUI::onServerButton() {
    // Tests whether the query was answered, not whether it found roles: an account with an empty
    // role list gets the chooser as well.
    if (LoginState::get().loginedList) {
        showUI(eUI::UI_Login_ChoseServer);
        return;
    }
    queryOrSdkLogin();
    if (Config::get().USEOFFICIAL) {
        LoginWindows::showTip("查询用户信息失败,请先登录或注册新用户");
    }
}

void LoginUI::onAccountButton() {
    // Own accounts have a login box of their own; for a channel account the same button logs in,
    // or logs out when somebody is logged in.
    if (Config::get().USEOFFICIAL) {
        showUI(eUI::UI_Login_Box);
        return;
    }
    if (SdkMgr::isLogin() == 1) {
        // The channel account is being switched: nothing of the account in use may stay.
        LoginState::get().accountChanged();
        SdkMgr::LoginOut();
    } else {
        SdkMgr::LoginSdk();
    }
}

// The checks run in a fixed order: server open, name and digest there, role list known, build new
// enough. The first that fails ends the tap, and the login is sent only when all four pass.
void LoginUI::enterGame() {
    if (!CheckOpenServer()) {
        return;
    }
    const LoginState& state = LoginState::get();
    if (Config::get().USEOFFICIAL && (state.username().empty() || state.pwd.empty())) {
        LoginWindows::showTip("请输入用户名或密码");
        return;
    }
    // This tap ends with the query; nothing here resumes the login when the answer comes.
    if (!state.loginedList) {
        queryOrSdkLogin();
        return;
    }
    if (isNeedMustUpdate()) {
        return;
    }
    // Captures nothing and reads the account when it runs, so it sends the name and digest that
    // hold at that moment.
    GlobalFun::LoginSendMsg([] {
        const LoginState& current = LoginState::get();
        CSSendLogin(current.username(), current.pwd);
    });
}

bool LoginUI::CheckOpenServer() {
    const LoginState& state = LoginState::get();
    // White-listed accounts skip both the opening time and maintenance. An unset flag passes as
    // well, so the check bites only after the account query has answered with something other than
    // 1.
    if (state.isShowWhiteName()) {
        return true;
    }
    const auto& area = state.curSelectArea();
    if (!area) {
        return true;
    }
    if (engine::Clock::nowSeconds() < area->firstopentime) {
        // A time no calendar holds would read as the year 1900; the list's reading keeps such a server out,
        // and one set otherwise is shut as under maintenance.
        std::tm local{};
        // Tested before the offset is added, so a huge time cannot overflow the sum.
        const bool dated = area->firstopentime <= kLatestOpeningTime;
        // gmtime_r() applies no time zone, so adding the offset first gives local fields: with an
        // offset of 28800, time 0 reads as 8 o'clock on 1 January 1970.
        const std::time_t opens =
            dated ? static_cast<std::time_t>(area->firstopentime + engine::Clock::utcOffsetSeconds()) : 0;
        if (!dated || gmtime_r(&opens, &local) == nullptr) {
            engine::log::error("login: server {} opens at {}, which is no date", area->serverid,
                               area->firstopentime);
            LoginWindows::showTip("服务器维护中!");
            return false;
        }
        // tm_year counts from 1900 and tm_mon from 0, so 126 and 0 read as January 2026.
        LoginWindows::showTip(fmt::format("服务器开启时间为：{}年{}月{}日，{}点{}分{}秒",
                                          local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                          local.tm_hour, local.tm_min, local.tm_sec));
        return false;
    }
    // Comes after the opening time, so a stopped server that has yet to open names its opening
    // time, not maintenance.
    if (area->status == GameStatus_Stop) {
        LoginWindows::showTip("服务器维护中!");
        return false;
    }
    return true;
}

// An unknown version code becomes "0". That is below a targetVer of 10, so on Android a build
// whose code cannot be read counts as too old for such a rule.
std::string LoginUI::getAppBuildVersion() {
    if (!runsOnPhone()) {
        return "0";
    }
    const std::int64_t code = Launcher::getAppVersionCode();
    return code > 0 ? std::to_string(code) : "0";
}

bool LoginUI::channelCompare(int buildNumber, const LoginSettings::UpdateRule& rule) {
    // The target itself is new enough: with a targetVer of 10, build 10 goes on and build 9 gets
    // the message. True means the login has to stop.
    if (rule.targetVer <= buildNumber) {
        return false;
    }
    // Copied for the callback, which runs after this call, when the reference to the rule may no
    // longer hold. A rule without an address shows its text and opens nothing.
    const std::string url = rule.url;
    LoginWindows::showMessage(rule.tips, [url] {
        if (!url.empty()) {
            LoginWindows::openWebAddress(url);
        }
    });
    return true;
}

bool LoginUI::isNeedMustUpdate() {
    if (!isAndroid(Config::get().platform)) {
        return false;
    }
    const LoginSettings& settings = LoginSettings::get();
    const auto& rules = Config::get().ISKVR_PACKAGE ? settings.kvrUpdateRules : settings.updateRules;
    // The channel id goes through a number and back, so "057" finds the rule of "57". An id that
    // is no number becomes "0" and matches only a rule under that key.
    const auto rule = rules.find(std::to_string(toNumber(SdkMgr::getChannelId())));
    if (rule == rules.end()) {
        return false;
    }
    return channelCompare(toNumber(getAppBuildVersion()), rule->second);
}

// ---- server list ----

void LoginUI::addRequestServer() {
    auto& addresses = Config::get().SERVERLISTADDR;
    // An empty DnsUrl has to stop here: it would match at every position, and the replacement loop
    // below would never end.
    if (addresses.size() <= 1 || DnsUrl.empty()) {
        return;
    }
    std::string copy = addresses.front();
    const std::string fallback = Config::get().deployment.fallbackHost;
    // The search goes on behind the inserted text, so a fallback host that itself contains the
    // searched one is not replaced again.
    for (std::size_t at = copy.find(DnsUrl); at != std::string::npos;
         at = copy.find(DnsUrl, at + fallback.size())) {
        copy.replace(at, DnsUrl.size(), fallback);
    }
    // Appended at the end, so the fallback host is tried only after the addresses that were there
    // before.
    addresses.push_back(copy);
}

void LoginUI::requestServerList() {
    Config& config = Config::get();
    auto& addresses = config.SERVERLISTADDR;
    const std::optional<FileList> list = currentFileList();
    // Written into the configuration itself, so later requests see it too. The review and channel
    // lists below can still overwrite it.
    if (!config.ISKVR_PACKAGE && list && list->isTest && !addresses.empty()) {
        addresses[0] = config.deployment.testServerListAddress;
    }
    const LoginSettings& settings = LoginSettings::get();
    const std::string now = std::to_string(engine::Clock::nowSeconds());
    // Only overwrites addresses already there and never adds any: a count of 3 on a list of two
    // changes two.
    const auto replaceFirst = [&addresses](std::size_t count, const std::string& address) {
        for (std::size_t i = 0; i < count && i < addresses.size(); ++i) {
            addresses[i] = address;
        }
    };
    // The first match wins, so an Android review build takes the review list even on channel "1".
    // The addresses are rewritten at every request, which keeps their time current.
    if (isIos(config.platform) && config.IOSTISHEN) {
        replaceFirst(
            3, (config.ISPL_PACKAGE ? settings.plIosReviewServerList : settings.iosReviewServerList) + now);
    } else if (isAndroid(config.platform) && config.ANDTISHEN) {
        replaceFirst(1, settings.androidReviewServerList + now);
    } else if (isAndroid(config.platform) && SdkMgr::getChannelId() == "1") {
        replaceFirst(3, settings.androidServerList + now);
    }
    // Also catches an empty address list, where no index is valid.
    if (netAddrIndex < 1 || static_cast<std::size_t>(netAddrIndex) > addresses.size()) {
        engine::log::error("server list: no address {} to fetch", netAddrIndex);
        return;
    }
    const std::string& address = addresses[static_cast<std::size_t>(netAddrIndex - 1)];
    // A new pass notes its start and cancels the one still waiting. Without that, a tap during the
    // wait would leave two passes running side by side.
    if (netAddrIndex == 1) {
        passStartedAt_ = engine::Clock::now();
        if (nextPass_) {
            engine::Director::get().scheduler().unschedule(*nextPass_);
            nextPass_.reset();
        }
    }
    // Two tests are needed: lock() fails once the window is destroyed, and the flag is false
    // between teardown() and destruction. The raw this is used only when both pass.
    std::weak_ptr<bool> alive = alive_;
    engine::HttpClient::get().get(address, 10, [this, alive](const engine::HttpResponse& response) {
        if (auto window = alive.lock(); window && *window) {
            fetchFinished(response.status, response.ok, response.body);
        }
    });
}

void LoginUI::fetchFinished(long httpStatus, bool ok, const std::string& body) {
    const auto& addresses = Config::get().SERVERLISTADDR;
    // Worked out before the index moves on: with three addresses, index 2 gives 3 > 3, false, and
    // index 3 gives 4 > 3, true.
    const bool pastLast = static_cast<std::size_t>(netAddrIndex + 1) > addresses.size();
    // Not reached at all, as opposed to an error status further down. Only this case starts
    // another pass by itself after the last address.
    if (!ok) {
        engine::log::error("server list: address {} could not be reached", netAddrIndex);
        ++netAddrIndex;
        if (!pastLast) {
            requestServerList();
            return;
        }
        LoginWindows::showMessage(GlobalFun::getConsStr(110013));
        netAddrIndex = 1;
        // Limits how often passes start when every address fails at once: a pass that took 2
        // seconds is followed by a wait of kServerListPassSeconds less 2, a slower one by the next
        // pass at once. A negative duration, from a clock set back, also starts at once instead of
        // stretching the wait.
        const double passTook = engine::Clock::now() - passStartedAt_;
        if (passTook >= 0 && passTook < kServerListPassSeconds) {
            nextPass_ = engine::Director::get().scheduler().scheduleOnce(
                [this, alive = std::weak_ptr<bool>(alive_)] {
                    if (auto window = alive.lock(); window && *window) {
                        // Cleared before the request, which would otherwise try to unschedule the
                        // task that is just running.
                        nextPass_.reset();
                        requestServerList();
                    }
                },
                kServerListPassSeconds - passTook);
        } else {
            requestServerList();
        }
        return;
    }
    // A list refused (an error status at the last address, too large, no JSON, no usable entry) stops the
    // fetching; the player is told at once, not only at the next tap, which fetches again.
    if (httpStatus != 200) {
        engine::log::error("server list: address {} answered {}", netAddrIndex, httpStatus);
        // After the last address the index stays one past the end; onButton() sets it back to 1
        // before it fetches again.
        ++netAddrIndex;
        if (!pastLast) {
            requestServerList();
        } else {
            LoginWindows::showMessage(kNoServerText);
        }
        return;
    }
    const std::optional<ServerListParse> parsed = parseServerList(body);
    // A body that is no list ends the pass without trying the next address, and a list held from
    // before stays in place.
    if (!parsed) {
        LoginWindows::showMessage(kNoServerText);
        return;
    }
    LoginState& state = LoginState::get();
    // Stored even when empty, so that the next tap says there is no server instead of that the
    // data is being fetched.
    state.setServerList(parsed->entries);
    if (parsed->entries.empty()) {
        engine::log::error("server list: no server to choose");
        LoginWindows::showMessage(kNoServerText);
        return;
    }
    engine::log::info("login road: {} servers listed", parsed->entries.size());
    const auto& chosen = GetLoginIPandPortByRandom();
    if (!chosen) {
        return;
    }
    engine::log::info("login road: server {} \"{}\" chosen", chosen->serverid,
                      engine::log::printable(chosen->name));
    // Has to come before ConnectLoginServer(), so that the connection goes to the chosen server
    // and not to an earlier one.
    LoginState::useLoginAddress(*chosen);
    std::weak_ptr<bool> alive = alive_;
    ConnectLoginServer(
        [this, alive] {
            if (auto window = alive.lock(); window && *window) {
                firstLoginStep();
            }
        },
        true);
}

void LoginUI::firstLoginStep() {
    if (Config::get().USEOFFICIAL) {
        engine::UserDefault& store = engine::UserDefault::get();
        // The order of the branches protects the player's account: one is registered without
        // asking only when none is stored and the store is neither unreadable, damaged nor kept
        // aside. A stored pair that readStoredAccount() drops as invalid counts as none here.
        if (!readStoredAccount().user.empty()) {
            if (store.keptAside()) {
                // An account is stored again (logged in by hand since): the question is answered.
                engine::log::info(
                    "login road: an account is stored again; the kept copy '{}' is not asked of",
                    engine::log::printable(*store.keptAside()));
                store.forgetKeptAside();
            }
            engine::log::info("login road: querying the stored account");
            LoginMsg::SearchPlayerLoginedList();
        } else if (store.unreadable()) {
            // "No value" from a store that could not be read is no "no account": a registration would put a
            // stranger account over the player's.
            engine::log::error("login road: the local store could not be read; no account is registered");
            LoginWindows::showMessage(kStoreUnreadableText, [] { openWindow(eUI::UI_Login_Box); });
        } else if (store.damagedInPlace()) {
            askAfterBrokenStore(store.filePath(), true);
        } else if (store.keptAside()) {
            askAfterBrokenStore(*store.keptAside(), false);
        } else {
            engine::log::info("login road: no stored account; registering one");
            registerNewAccount();
        }
        // Runs after each of the branches above, whether or not an account was found.
        processGuangGao();
        return;
    }
    // A channel account not logged in yet gets no query here; that waits for the channel's login,
    // which the buttons can open.
    if (SdkMgr::isLogin() == 1) {
        LoginMsg::SearchPlayerLoginedList();
    }
}

void LoginUI::registerNewAccount() {
    // Sends an empty name and only the digest of the default password, not its text.
    CSSendReg("", engine::Crypto::md5Hex(LoginSettings::get().defaultPassword));
}

// The player decides: the old account by hand (its name and password), or a new one. Until then nothing is
// registered; the store's marker outlives the run (a store that stays in place is found damaged again), so
// the box asks again at every start while no account is stored.
void LoginUI::askAfterBrokenStore(const std::string& keptCopy, bool stuck) {
    engine::log::error("login road: the stored account could not be read (kept as '{}'); the player is asked",
                       engine::log::printable(keptCopy));
    std::weak_ptr<bool> alive = alive_;
    openWindow(eUI::UI_CommonYesOrNo,
               CommonYesOrNoUI::Args{
                   .text = fmt::format(fmt::runtime(kBrokenStoreText), keptCopy),
                   .first = {kByHandText, [] { openWindow(eUI::UI_Login_Box); }},
                   .second = {kStartAnewText,
                              [this, alive, stuck] {
                                  // A store that cannot be moved aside ends here, before the
                                  // marker is dropped and before anything is registered; the
                                  // player is led to the login box.
                                  if (stuck) {
                                      engine::log::error(
                                          "login road: the damaged store cannot be moved aside; no account "
                                          "is registered");
                                      LoginWindows::showMessage(kStoreStuckText,
                                                                [] { openWindow(eUI::UI_Login_Box); });
                                      return;
                                  }
                                  // Dropped even if the window is gone by now: the player has
                                  // decided, and the next start must not ask again. The
                                  // registration itself needs the live window.
                                  engine::UserDefault::get().forgetKeptAside();
                                  if (auto window = alive.lock(); window && *window) {
                                      engine::log::info("login road: the player starts anew; registering");
                                      registerNewAccount();
                                  }
                              }},
                   .closeOnBackground = false});
}

// The reference is to LoginState's own choice, so it changes with every later selectArea(). Chance
// plays a part only among several top servers, and only when no recent server is found.
const std::optional<ServerEntry>& LoginUI::GetLoginIPandPortByRandom() {
    initServerList();
    return LoginState::get().curSelectArea();
}

void LoginUI::initServerList() {
    LoginState& state = LoginState::get();
    if (!state.serverListPacket.serverlist) {
        return;
    }
    const auto& list = *state.serverListPacket.serverlist;
    // Silences onAreaChanged() while selectArea() sends its event; otherwise the button would show
    // the server name before the end of this method decides between name and prompt.
    preselecting_ = true;
    const ServerEntry* recent = state.readRecentAreaData();
    // The order of preference is the server used last, then a random top server, then the first
    // visible one, then the first of the list.
    if (recent != nullptr) {
        state.selectArea(*recent);
    } else if (!list.empty()) {
        std::vector<const ServerEntry*> tops;
        const ServerEntry* visible = nullptr;
        for (const ServerEntry& entry : list) {
            if (entry.isTop == 1) {
                tops.push_back(&entry);
            } else if (visible == nullptr && entry.visible == 1) {
                visible = &entry;
            }
        }
        if (!tops.empty()) {
            // The last six digits of the Unix time, reversed, seed the pick: one second, one top server.
            std::string digits = std::to_string(engine::Clock::nowSeconds());
            // Reversing puts the fastest digit in front, so neighbouring seconds give seeds far
            // apart: 1700000123 gives 321000 and 1700000124 gives 421000.
            std::reverse(digits.begin(), digits.end());
            digits.resize(std::min<std::size_t>(digits.size(), 6));
            engine::Random::seed(static_cast<std::uint32_t>(toNumber(digits)));
            // The pick counts from 1 to the number of top servers, hence the minus one when
            // indexing.
            const int pick = engine::Random::intBetween(1, static_cast<int>(tops.size()));
            state.selectArea(*tops[static_cast<std::size_t>(pick - 1)]);
        } else {
            // The list is not empty here, so there is always a first entry, taken even if it is
            // not marked visible.
            state.selectArea(visible != nullptr ? *visible : list.front());
        }
    }
    preselecting_ = false;
    reportChoice();
    // Own accounts, and any build off the phone, see the prompt for name and password when no
    // recent server was found. The server is chosen all the same; only its name is not shown.
    if ((!runsOnPhone() || Config::get().USEOFFICIAL) && recent == nullptr) {
        setLoginInit();
    } else if (state.curSelectArea()) {
        setLoginBtnData(*state.curSelectArea());
    }
}

void LoginUI::onConnect(const EventArgs&) {
    LoginState& state = LoginState::get();
    const auto& area = state.curSelectArea();
    // A choice made before the account was known may be a server that only white-listed accounts
    // see. It stands if the account is white-listed, if the flag is still unset, or if the server
    // is visible to everyone.
    if (state.isShowWhiteName() || (area && area->visible == 1)) {
        if (area) {
            setLoginBtnData(*area);
        }
        return;
    }
    // From here on area is empty too, since it refers to the same choice; the new one is read
    // again below.
    state.selectArea(std::nullopt);
    initServerList();
    const auto& chosen = state.curSelectArea();
    if (!chosen) {
        return;
    }
    LoginState::useLoginAddress(*chosen);
    // Needed after initServerList(), which may have put the prompt on the button.
    setLoginBtnData(*chosen);
    reportChoice();
    // Passes no callback, so firstLoginStep() is not run a second time for the new connection.
    ConnectLoginServer(nullptr, true);
}

void LoginUI::onAreaChanged(const EventArgs&) {
    const auto& area = LoginState::get().curSelectArea();
    // An unset choice leaves the button as it was.
    if (!preselecting_ && area) {
        setLoginBtnData(*area);
    }
}

void LoginUI::setLoginBtnData(const ServerEntry& entry) {
    widgets_->serverName->setString(entry.name);
    widgets_->serverTitle->setVisible(true);
    widgets_->serverIcon->setVisible(true);
    // Brings back what setLoginInit() hides. Only GameStatus_New gets its own picture; all other
    // statuses, a stopped server included, show the hot one.
    widgets_->serverIcon->loadTexture(entry.status == GameStatus_New ? "login/new.png" : "login/hot.png");
}

// Changes the button only; the chosen server in LoginState stays.
void LoginUI::setLoginInit() {
    widgets_->serverName->setString("请输入用户名和密码");
    widgets_->serverIcon->setVisible(false);
    widgets_->serverTitle->setVisible(false);
}

void LoginUI::reportChoice() {
    const LoginState& state = LoginState::get();
    const PlayerData& player = PlayerData::get();
    const auto& area = state.curSelectArea();
    // Without a chosen server the report carries id 1 and an empty name, and a creation time not
    // known yet goes out as 0.
    SdkMgr::submitRoleInfo(1, LoginMgr::get().getUserId(), player.getName(),
                           static_cast<int>(player.getLevel()), area ? static_cast<int>(area->serverid) : 1,
                           area ? area->name : "", std::to_string(state.PlayerCreateTime.value_or(0)));
}

void LoginUI::processGuangGao() {
    const Config& config = Config::get();
    // Sent once per local store: the key stays behind after the first time, so later starts return
    // here.
    if (!isIos(config.platform) || !config.USEOFFICIAL || config.IOS_JAILBREAK ||
        !GlobalFun::GetKey(Login_GameInit).empty()) {
        return;
    }
    // Written before the request goes out, so a failed request is not repeated at the next start.
    GlobalFun::SaveKey(Login_GameInit, "0");
    const std::string url =
        config.deployment.adAttributionEndpoint + "?app_type=ios&uuid=" + SdkMgr::getIDFA();
    // The answer is ignored and the callback captures nothing, so the window may close before it
    // comes.
    engine::HttpClient::get().get(url, 10, [](const engine::HttpResponse&) {});
}

// ---- events ----

void LoginUI::onLoginSdk(const EventArgs&) {
    // The event is dropped unless the connection is open.
    if (GetServerSatate() != NetStateOpen) {
        return;
    }
    SdkMgr::LoginSdk([](const std::string&, const std::string&, const std::string&, const std::string&) {});
}

void LoginUI::onSelectServer(const evt::LOGIN_SELECT_SERVER& chosen) {
    // The button takes the entry from the event, but reportChoice() reads LoginState, so the
    // sender has to have called selectArea() before sending it.
    setLoginBtnData(chosen.entry);
    reportChoice();
}

// Lets purchasing start again after a state reset, as at the start of a new run.
HG_REGISTER_STATE("LoginUI", [] { iapStarted() = false; });
