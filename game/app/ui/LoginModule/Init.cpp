/*
 * Connects the login folder to the rest of the program when its module loads. load reads the
 * settings, registers the message handlers, starts with a fresh player state, and then fills the
 * hook tables of CoreHooks and SceneServices, through which other code reaches the login and
 * player functions. It also adds window rows the registry lacks and joins the resets that run on
 * leaving the main scene. Most hooks look up their singleton when called, so they see the state of
 * that moment.
 */
#include "app/ui/LoginModule/Init.h"
#include "app/ui/LoginModule/LoginState.h"

#include "app/ModuleRegistry.h"
#include "app/global/CoreHooks.h"
#include "app/network/NetInit.h"
#include "app/public/PacketEnum.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/scene/SceneServices.h"
#include "app/ui/GameUI/UiTable.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/AutoRecoverMgr.h"
#include "app/ui/LoginModule/FirstBattle.h"
#include "app/ui/LoginModule/LoginAutopilot.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/LoginModule/LoginModuleWindowIds.h"
#include "app/ui/LoginModule/LoginMsg.h"
#include "app/ui/LoginModule/LoginNewWorldMgr.h"
#include "app/ui/LoginModule/LoginSettings.h"
#include "app/ui/LoginModule/MainMsg.h"

namespace LoginModule {
namespace {

// The name under which both resets below join the main scene's exit.
constexpr const char* kOwner = "LoginModule";

// Copies the values at the time of the call; the result does not follow later changes of the
// player.
CoreHooks::PlayerInfo playerInfo() {
    const PlayerData& player = PlayerData::get();
    return CoreHooks::PlayerInfo{player.getPalyerId(), player.getName(), static_cast<int>(player.getLevel())};
}

// Translates the core's counter name into the player data's kind number and asks for that
// counter's time. The kinds are looked up on each call, since they may be absent.
std::int64_t counterFullTime(CoreHooks::AutoIncCounter counter) {
    const PlayerData& player = PlayerData::get();
    // Stays empty if the player data has no kind for the counter, or if the value matches no case;
    // both end in 0 below.
    std::optional<std::int64_t> kind;
    switch (counter) {
        case CoreHooks::AutoIncCounter::stamina:
            kind = player.staminaKind();
            break;
        case CoreHooks::AutoIncCounter::jingli:
            kind = player.energyKind();
            break;
        case CoreHooks::AutoIncCounter::ztl:
            kind = player.warTokenKind();
            break;
    }
    return kind ? player.getAutoIncValueTime(*kind) : 0;
}

// The registry rows of the login windows. They belong in the window registry table (data/ui.json); the
// window layer's own scenario tests enter a login scene that must stay empty, so until those tests set up
// their scene otherwise the rows join the registry when this module loads, and only where the table has none.
struct WindowRow {
    // `layer` becomes the registry row's UiType and `closeOnHide` its IsClose; the rest keep their
    // meaning under the row's own names.
    WindowId id;
    const char* className;
    int layer;
    int closeOnHide;
    const char* name;
};
constexpr WindowRow kWindowRows[] = {
    {eUI::UI_LOGIN, "LoginUI", 1, 0, "登录界面"},
    {eUI::UI_LOGINNEWWORLDCOMINGBACKUI, "LoginNewWorldComingBackUI", 3, 1, "找回数据"},
    {eUI::UI_LOGINNEWWORLDSUMMONINGUI, "LoginNewWorldSummoningUI", 3, 1, "新世界召唤"},
    {eUI::UI_LoginGongGao, "LoginGonggaoUI", 3, 1, "公告"},
    {eUI::UI_Login_Box, "LoginBox", 3, 1, "账号登录"},
    {eUI::UI_Login_ChangePwd, "LoginChangePwd", 4, 1, "修改密码"},
    {eUI::UI_Login_ChoseServer, "LoginChoseServer", 3, 1, "选择服务器"},
    {eUI::UI_Login_CreateRole, "LoginCreateRole", 2, 1, "创建角色"},
    {eUI::UI_Login_Reg, "LoginRegBox", 3, 1, "注册账号"},
    {eUI::UI_OpeningVideo, "OpeningVideo", 4, 1, "开场动画"},
};

// Rows already in the registry win and are not changed, so a second call finds every id present
// and adds nothing.
void addWindowRows() {
    for (const WindowRow& window : kWindowRows) {
        if (UiTable::row(window.id) != nullptr) {
            continue;
        }
        UiRow row;
        row.defineid = static_cast<std::int64_t>(window.id);
        row.ClassName = window.className;
        row.UiType = window.layer;
        row.IsClose = window.closeOnHide;
        row.UiName = window.name;
        UiTable::setRow(row);
    }
}

// Assigns every hook afresh, so calling it again simply replaces them with the same functions.
void installHooks() {
    auto& core = CoreHooks::get();
    core.CSSendLogin = [](const std::string& user, const std::string& token, int login) {
        CSSendLogin(user, token, login);
    };
    core.sendLoginPacket = [](const std::string& text) {
        SendGamePacket(packetId(EScriptPacketType::EPacket_CS_Login), pkt::CS_LoginPacket{text});
    };
    core.isLoginWindowShown = [] { return LoginWindows::isVisible(eUI::UI_LOGIN); };
    // True only while a game login or a role creation is under way; any other state of the road
    // gives false.
    core.awaitsGameLogin = [] {
        const LoginState::GameRoad road = LoginState::get().gameRoad;
        return road == LoginState::GameRoad::LoggingIn || road == LoginState::GameRoad::CreatingRole;
    };
    core.showLoginWindow = [] { openWindow(eUI::UI_LOGIN); };
    // Does nothing when the video is not visible, so callers need not check first.
    core.closeOpeningVideoIfVisible = [] {
        if (LoginWindows::isVisible(eUI::UI_OpeningVideo)) {
            LoginWindows::close(eUI::UI_OpeningVideo);
        }
    };
    core.playerInfo = playerInfo;
    core.serverTime = [] { return PlayerData::get().serverTime(); };
    core.getAutoIncValueTime = counterFullTime;
    // Copies the id and name out, so the caller holds no pointer into the server list. An id that
    // is not listed gives nothing.
    core.listedServer = [](int serverId) -> std::optional<std::pair<int, std::string>> {
        if (const ServerEntry* entry = LoginState::get().userFindServerAreaExist(serverId)) {
            return std::pair{static_cast<int>(entry->serverid), entry->name};
        }
        return std::nullopt;
    };

    // The same pattern for the scenes. Functions whose signature already fits are stored directly;
    // the player getters need a lambda to fetch PlayerData at the time of the call.
    auto& scene = SceneServices::get();
    scene.playerJob = [] { return PlayerData::get().getJob(); };
    scene.couponsHeld = [] { return static_cast<std::int64_t>(PlayerData::get().getNewUnBind()); };
    scene.renamesMade = [] { return PlayerData::get().getComNumber(COMDATA_ENUM::PlayerChangeNameTime); };
    scene.CSPing = CSPing;
    scene.SensittiveWord = SensittiveWord;
    scene.resendGameLogin = LoginMsg::resendGameLogin;
    scene.enterMainCall = enterMainCall;
    FirstBattle::install();
}

}  // namespace

// The autopilot comes last, after the hooks and window rows are in place, because it works through
// the login windows.
void load() {
    LoginSettings::loadFromSearchPaths();
    LoginMsg::registerHandlers();
    MainMsg::registerHandlers();
    PlayerData::reload();
    LoginNewWorldMgr::getInstance().registerEvents();
    installHooks();
    addWindowRows();
    // The same reload as above, run again on leaving the main scene so that one player's data does
    // not stay for the next login.
    MainSceneExit::join(MainSceneExit::Step::PlayerState, kOwner, [] { PlayerData::reload(); });
    MainSceneExit::join(MainSceneExit::Step::VouchersAndNewPlayer, kOwner, MainMsg::clearOnMainSceneExit);
    LoginAutopilot::startIfRequested();
}

}  // namespace LoginModule

// Ties load to the module's name; the work happens when the module is loaded by that name, not at
// this line.
HG_REGISTER_MODULE(LoginModule::kModule, LoginModule::load);
