#include "app/ui/LoginModule/Init.h"

#include "app/ModuleRegistry.h"
#include "app/global/CoreHooks.h"
#include "app/scene/MainSceneExit.h"
#include "app/scene/SceneServices.h"
#include "app/network/NetInit.h"
#include "app/public/PacketEnum.h"
#include "app/ui/LoginModule/AutoRecoverMgr.h"
#include "app/ui/LoginModule/EnterMainCall.h"
#include "app/ui/LoginModule/FirstBattle.h"
#include "app/ui/LoginModule/LoginMsg.h"
#include "app/ui/LoginModule/LoginNewWorldMgr.h"
#include "app/ui/LoginModule/LoginSettings.h"
#include "app/ui/LoginModule/LoginWindows.h"
#include "app/ui/LoginModule/MainMsg.h"
#include "app/ui/LoginModule/PlayerData.h"

namespace LoginModule {
namespace {

constexpr const char* kOwner = "LoginModule";

CoreHooks::PlayerInfo playerInfo() {
    const PlayerData& player = PlayerData::get();
    return CoreHooks::PlayerInfo{player.getPalyerId(), player.getName(), static_cast<int>(player.getLevel())};
}

std::int64_t counterFullTime(CoreHooks::AutoIncCounter counter) {
    const PlayerData& player = PlayerData::get();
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

void installHooks() {
    auto& core = CoreHooks::get();
    core.CSSendLogin = [](const std::string& user, const std::string& token, int login) {
        CSSendLogin(user, token, login);
    };
    core.sendLoginPacket = [](const std::string& text) {
        pkt::CS_LoginPacket packet;
        packet.LoginStr = text;
        SendGamePacket(packetId(EScriptPacketType::EPacket_CS_Login), packet);
    };
    core.isLoginWindowShown = [] { return LoginWindows::isVisible(eUI::UI_LOGIN); };
    core.showLoginWindow = [] { LoginWindows::open(eUI::UI_LOGIN); };
    core.closeOpeningVideoIfVisible = [] {
        if (LoginWindows::isVisible(eUI::UI_OpeningVideo)) {
            LoginWindows::close(eUI::UI_OpeningVideo);
        }
    };
    core.playerInfo = playerInfo;
    core.serverTime = [] { return PlayerData::get().serverTime(); };
    core.getAutoIncValueTime = counterFullTime;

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

void load() {
    LoginSettings::loadFromSearchPaths();
    LoginMsg::registerHandlers();
    MainMsg::registerHandlers();
    PlayerData::reload();
    LoginNewWorldMgr::getInstance().registerEvents();
    installHooks();
    MainSceneExit::join(MainSceneExit::Step::PlayerState, kOwner, [] { PlayerData::reload(); });
    MainSceneExit::join(MainSceneExit::Step::VouchersAndNewPlayer, kOwner, MainMsg::clearOnMainSceneExit);
}

}  // namespace LoginModule

HG_REGISTER_MODULE(LoginModule::kModule, LoginModule::load);
