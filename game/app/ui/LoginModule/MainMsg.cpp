/*
 * Turns server packets into player state, events and windows. `registerHandlers` binds the
 * handlers; most of them write `PlayerData` or `LoginState` first and send an event after, so that
 * listeners read the new values. Entering the main scene is guarded by the login road: the entry
 * packet counts only while a game login waits for it. The voucher list, the new-player flag, the
 * feature sinks and the line of word-check askers live for the whole process, so they have to be
 * cleared by the resets at the end.
 */
#include "app/ui/LoginModule/MainMsg.h"
#include "app/global/EVT.h"
#include "app/public/LoginPacket.h"
#include "app/public/LoginPlayerPacket.h"
#include "app/scene/PortSetRegistration.h"

#include "app/Game.h"
#include "app/global/CoreHooks.h"
#include "app/global/EventManager.h"
#include "app/global/TopBarFields.h"
#include "app/network/LoginMgr.h"
#include "app/network/NetInit.h"
#include "app/public/CommonPacketCarnival.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/CommonPacketNightFair.h"
#include "app/public/PacketEnum.h"
#include "app/public/PlayerPacket.h"
#include "app/public/ShopPacket.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainScene.h"
#include "app/sdkMgr/SdkMgr.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginEvents.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/LoginModule/LoginState.h"
#include "app/ui/LoginModule/PlayerData.h"
#include "app/ui/MsgBoxMgr/CommonReconnectMsBox.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/common/NoticeLayer.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "launcher/Launcher.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/StateReset.h"
#include "engine/net/Json.h"
#include "engine/net/NetManager.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Replaces a backslash followed by the letter n with one real line break: the four characters
// `a\nb` come out as three. The length test comes before the look at the next character, so a
// backslash at the very end is copied as it is.
std::string withLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The values are matched by position, so their order here must follow the order in which
// `VipRecord` takes them.
VipRecord vipOf(const pkt::SC_VipLevelAnsEnterGame& msg) {
    return VipRecord{msg.level,  msg.chargelevel, msg.itemlvl, msg.itemtime,
                     msg.curnum, msg.allnum,      msg.nextnum};
}

// The SDK role report of the enter-main road: the user id, the role, the chosen server.
void reportRole(int infoType) {
    const LoginState& state = LoginState::get();
    const PlayerData& player = PlayerData::get();
    const auto& area = state.curSelectArea();
    // Without a chosen server the report carries id 1 and an empty name; an unknown creation time
    // is sent as "0".
    SdkMgr::submitRoleInfo(infoType, LoginMgr::get().getUserId(), player.getName(),
                           static_cast<int>(player.getLevel()), area ? static_cast<int>(area->serverid) : 1,
                           area ? area->name : "", std::to_string(state.PlayerCreateTime.value_or(0)));
}

void SCPing(const pkt::C2S_Ping& msg) {
    engine::log::info("Heart Packet answered: {}", msg.Ping);
    // Zero is the one answer with an effect: it leads back to the login. Any other number is only
    // logged.
    if (msg.Ping == 0) {
        goToLogin();
    }
}

void onInitData(const pkt::S2C_InitData& msg) {
    PlayerData& player = PlayerData::get();
    player.guid = msg.guid;
    player.name = msg.name;
    player.job = msg.job;
    player.level = msg.level;
    // The server's time is handed over together with the local clock read at this moment, so the
    // two belong to the same instant.
    PlayerDataHandlers::onInitData(msg.ostime, engine::Clock::nowSeconds());
    player.gmcommand = msg.gmcommand;
    player.guide = msg.guide;
    player.avatarbox = msg.avatarbox;
    player.specialavatar = msg.specialavatar;
    player.starttime = msg.starttime;
    engine::log::info("S2C_InitData {}", engine::net::dumpJson(msg));
}

void onEnterMain(const pkt::S2C_EnterMain& msg) {
    LoginState& road = LoginState::get();
    // Only a game login (or the role it created) enters: a replayed entry would build the main scene again.
    if (road.gameRoad == LoginState::GameRoad::None) {
        engine::log::error("login road: S2C_EnterMain came with no game login waiting for it; dropped");
        return;
    }
    // Taken back before the scene is built, so a second entry packet already fails the check
    // above.
    road.gameRoad = LoginState::GameRoad::None;
    // A create request kept for a new connection is moot once the role is in (the first one went through).
    road.pendingRole.reset();
    engine::log::info("S2C_EnterMain {}", engine::net::dumpJson(msg));
    Game::get().enterMain = true;
    Launcher::gameDataCollection(4);
    LoginMgr& login = LoginMgr::get();
    // A fresh login builds the main scene. A reconnect keeps the one that stands, clears the flag
    // so that the next entry counts as fresh, and tells the open windows through the event.
    if (!login.reConnect) {
        GameScene::create<MainScene>()->enter();
        engine::log::info("login road: the main scene is entered");
    } else {
        engine::log::info("login road: reconnected; the main scene stays");
        login.reConnect = false;
        CoreHooks::get().reStartGuide();
        EventManager::sendEvent(EVT::NETWORK_RECONNECT);
    }
    enterMainCall();
    // Must come before the reports below, because `reportRole` reads the creation time from
    // `LoginState`.
    LoginState::get().PlayerCreateTime = msg.createtime;
    // A new player is reported twice, first with type 0 and then with type 1; everyone else only
    // with type 1.
    if (isNewPlayer()) {
        reportRole(0);
    }
    reportRole(1);
}

// The packet carries a difference, not a balance: with 100 held and a change of -30, `keptBalance`
// is asked about 70. A currency not yet in the bag counts from 0.
void RecvSC_PlayerMoneyModify(const pkt::SC_PlayerMoneyModify& msg) {
    PlayerData& player = PlayerData::get();
    const auto found = player.MoneyBag.find(msg.mtype);
    const std::optional<double> old =
        found == player.MoneyBag.end() ? std::nullopt : std::optional(found->second);
    const std::optional<double> balance =
        PlayerDataHandlers::keptBalance(msg.mtype, old.value_or(0) + msg.change);
    // No balance to keep means nothing happens at all: the bag, the cache and the top bar stay as
    // they were.
    if (!balance) {
        return;
    }
    player.MoneyBag[msg.mtype] = *balance;
    PlayerDataCache& cache = PlayerDataCache::get();
    // For these two currencies the cache receives the balance from before the change, empty if
    // there was none, and the event names the one field to redraw. Other currencies send the plain
    // event without a field list.
    if (msg.mtype == MoneyType::liquan) {
        cache.newUnbind = old;
        EventManager::sendEvent(evt::UPDATE_PRO{std::vector<int>{TopBarField::liquan}});
    } else if (msg.mtype == MoneyType::bind) {
        cache.bind = old;
        EventManager::sendEvent(evt::UPDATE_PRO{std::vector<int>{TopBarField::BIND}});
    } else {
        EventManager::sendEvent(EVT::UPDATE_PRO);
    }
}

// Updates only the slots named in the packet. Slots below `kFirstTextSlot` hold a number and those
// from it upward a text, so a reader must pick the type by the same limit.
void RecvSC_SC_PlayerComData(const pkt::SC_PlayerComData& msg) {
    PlayerData& player = PlayerData::get();
    for (const auto& entry : msg.datalist) {
        if (entry.dpos < kFirstTextSlot) {
            player.comData[entry.dpos] = static_cast<std::int64_t>(entry.dnumber);
        } else {
            player.comData[entry.dpos] = entry.dstr;
        }
        // Runs after the slot is stored, so a listener that reads `comData` during the event finds
        // the new value.
        if (entry.dpos == COMDATA_ENUM::mz) {
            EventManager::sendEvent(EVT::UPDATE_MIANZHANTIME);
        } else if (entry.dpos == COMDATA_ENUM::hadfund) {
            featureValueSinks().openingFundBought(entry.dnumber);
        }
    }
}

// Spreads single numbers to their owners: the tower record in `PlayerData` or a feature's sink.
// Numbers not listed are ignored.
void RecvSC_PlayerNumericAttr(const pkt::SC_PlayerNumericAttr& msg) {
    PlayerData& player = PlayerData::get();
    auto& sinks = featureValueSinks();
    switch (msg.Enum) {
        case PlayerNumericAttr::MaxSjzdStar:
            // The record is created by whichever tower value arrives first. An existing one is
            // kept, so the stars and the free time can come in either order without wiping each
            // other.
            player.sjzd = player.sjzd.value_or(PlayerData::TowerRecord{});
            player.sjzd->todaystar = msg.Value;
            break;
        case PlayerNumericAttr::HighestArenaRank:
            sinks.arenaMaxCount(msg.Value);
            break;
        case PlayerNumericAttr::FactionLevel:
            sinks.guildLevel(msg.Value);
            break;
        case PlayerNumericAttr::SJZDFreeTime:
            player.sjzd = player.sjzd.value_or(PlayerData::TowerRecord{});
            player.sjzd->freetime = msg.Value;
            break;
        case PlayerNumericAttr::SJZDJxtzBuyAtk:
            sinks.towerBuyCount(msg.Value);
            break;
        case PlayerNumericAttr::SJZDJxtzHadAtk:
            sinks.towerChallengeCount(msg.Value);
            break;
        default:
            break;
    }
}

void onForbidLogin(const pkt::SC_ForbidLogin& msg) {
    LoginWindows::showTip(msg.TipMsg);
    // The refusal ends the wait for the login, so the waiting layer must go too.
    LoginWindows::closeWaitingLayer();
}

void RecvSC_OtherClientLogin(const pkt::SC_OtherClientLogin&) {
    engine::log::info("the account logged in elsewhere");
    engine::net::NetManager::GetShareNetManager().close();
    openWindow(eUI::UI_CommonReconnectMsgBox, CommonReconnectMsBox::Args{.text = "您的账号已在别处登录"});
}

void onChangeName(const pkt::S2C_ChangeName& msg) {
    // On refusal the rename window stays open with the server's reason shown as a tip.
    if (!msg.Sucess) {
        LoginWindows::showTip(msg.ErrorTip);
        return;
    }
    LoginWindows::showTip("改名成功！！");
    // Only change type 1 touches the player's own name; other types still get the tip, the event
    // and the closed window.
    if (msg.ChangeType == 1) {
        PlayerData::get().name = msg.Name;
    }
    EventManager::sendEvent(evt::UPDATE_PRO{std::vector<int>{TopBarField::NAME}});
    LoginWindows::close(eUI::UI_RoleChangeNameUI);
}

void onVoucherList(const pkt::SC_DJQList& msg) {
    // The whole list is replaced, and before the event, so the stored record and the event agree.
    GDaiJInQuanData() = msg;
    EventManager::sendEvent(evt::DAIJINQUAN_DATA_LIST{msg});
}

void onChangeAvatarBox(const pkt::S2C_ChangeAvatarBox& msg) {
    // Only an accepted change moves the frame; a refused one (frame unknown, not allowed, in use) keeps it.
    if (msg.Ret == 0) {
        PlayerData::get().avatarbox = msg.ID;
    }
    // Sent for a refusal as well; listeners have to look at `Ret` themselves.
    EventManager::sendEvent(evt::SELECT_HEAD{msg});
}

void onChangeAvatar(const pkt::SC_ChangeAvatarRet& msg) {
    // Success is 1 here, whereas the avatar frame answer above uses 0. As an example of the limit,
    // id 10000 is stored as it is and 10001 is stored as 0.
    if (msg.Ret == 1) {
        // An id above 10000 is a hero face: the normal face shows again.
        PlayerData::get().specialavatar = msg.id > 10000 ? 0 : msg.id;
    }
    EventManager::sendEvent(evt::SET_HEAD_STATE{msg});
}

void onCodeAndKey(const pkt::SC_SendCodeAndKey& msg) {
    // The codes themselves are never logged.
    engine::log::info("account migration: codes received");
    // The packet is const, so the line breaks are put into a copy, and that copy travels with the
    // event.
    pkt::SC_SendCodeAndKey copy = msg;
    copy.msg = withLineBreaks(copy.msg);
    copy.encdesc = withLineBreaks(copy.encdesc);
    EventManager::sendEvent(evt::RECV_NEWWORLDSUMMONING_IVAITING{copy});
}

void onCdKeyLink(const pkt::S2C_DravikCDKey& msg) {
    if (msg.ErrorCode != 0) {
        engine::log::error("code-redemption link refused: {} {}", msg.ErrorCode, msg.ErrorMsg);
        return;
    }
    engine::log::info("code-redemption link received");
    // Saved before the event so that listeners find the new link; a refused request leaves the
    // earlier saved link in place.
    GlobalFun::SaveKey("liuliang_url", msg.URL);
    EventManager::sendEvent(EVT::UPDATE_LIULIANG_ACTIVITY);
}

}  // namespace

// Hands out a reference to the one stored list, so callers can also write through it. It is built
// on first use and does not depend on the start-up order of other files.
pkt::SC_DJQList& GDaiJInQuanData() {
    static pkt::SC_DJQList record;
    return record;
}

// Getter and setter in one, through the reference. `onEnterMain` reads it to decide on the extra
// role report, so it has to be set before that packet arrives.
bool& isNewPlayer() {
    static bool flag = false;
    return flag;
}

HG_STARTUP_PORT_SET(FeatureValueSinks, featureValueSinks, "FeatureValueSinks");

void CSPing() {
    engine::log::info("Heart Packet");
    pkt::C2S_Ping msg;
    // The local time in seconds, narrowed to 32 bits.
    msg.Ping = static_cast<std::uint32_t>(engine::Clock::nowSeconds());
    SendGamePacket(msg);
}

namespace {
// The answer does not say who asked, so askers are matched by order: if A asks and then B, the
// first answer goes to A and the second to B. This holds only while each request sent has exactly
// one place in the line.
std::deque<WindowId>& sensitiveWordAskers() {
    static std::deque<WindowId> askers;
    return askers;
}

void onSensitiveWord(const pkt::SC_SensittiveWordRet& msg) {
    std::deque<WindowId>& askers = sensitiveWordAskers();
    if (askers.empty()) {
        engine::log::error("sensitive-word answer with no check asked; dropped");
        return;
    }
    const WindowId asker = askers.front();
    // Removed before the event goes out, so a listener that asks again at once joins a line that
    // is already correct.
    askers.pop_front();
    EventManager::sendEvent(evt::SENSITTIVEWORD{msg.msg, asker});
}
}  // namespace

void SensittiveWord(const std::string& text, WindowId asker) {
    // A request the closed connection drops gets no answer, so it takes no place in the line.
    if (!NetDetail::isOpen()) {
        return;
    }
    // Queued before sending, so the asker is in place whenever the answer comes.
    sensitiveWordAskers().push_back(asker);
    pkt::CS_SensittiveWord msg;
    msg.msg = text;
    SendGamePacket(msg);
}

// Chooses how a server text appears by its channel. Outside the main scene it is only logged.
void Recv_ChatRespone(std::uint8_t channel, const std::string& msg, std::uint8_t from) {
    engine::log::info("server text on channel {}: {}", channel, msg);
    if (!LoginWindows::isMainScene()) {
        return;
    }
    if (channel == EChatChannelType::SystemMessage) {
        openWindow(eUI::UI_Notice, NoticeLayer::Args{.kind = 1, .text = msg});
    } else if (channel == EChatChannelType::Broadcast) {
        // A broadcast with `from` 1 shows over any window of the main scene, one with 0 only while
        // `UI_Main` is showing; other values are dropped.
        if (from == 1 || (from == 0 && LoginWindows::isVisible(eUI::UI_Main))) {
            openWindow(eUI::UI_Notice, NoticeLayer::Args{.kind = 2, .text = msg});
        }
    } else if (channel == EChatChannelType::ActivityMsg) {
        if (from == 0 && LoginWindows::isVisible(eUI::UI_AnswerMainUI)) {
            EventManager::sendEvent(evt::ANSWER_BROADCAST{msg});
        }
    } else {
        // Texts on all remaining channels become a tip and also end a running wait.
        LoginWindows::closeWaitingLayer();
        LoginWindows::showTip(msg);
    }
}

namespace MainMsg {

// No packet id is given here: the packet type follows from each handler's parameter. The lambdas
// adapt functions that take something other than a const packet reference alone.
void registerHandlers() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(SCPing);
    RegistScriptPacket(onInitData);
    RegistScriptPacket(onEnterMain);
    RegistScriptPacket([](const pkt::SC_PlayerMoney& msg) { PlayerDataHandlers::parseMoney(msg); });
    RegistScriptPacket(RecvSC_PlayerMoneyModify);
    RegistScriptPacket([](const pkt::SC_PlayerAutoInc& msg) { PlayerDataHandlers::parseAutoIn(msg); });
    RegistScriptPacket(RecvSC_SC_PlayerComData);
    RegistScriptPacket(RecvSC_PlayerNumericAttr);
    RegistScriptPacket(
        [](const pkt::SC_VipLevelAnsEnterGame& msg) { PlayerDataHandlers::parseVIP(vipOf(msg)); });
    RegistScriptPacket(
        [](const pkt::SC_PlayerChatRespone& msg) { Recv_ChatRespone(msg.channel, msg.msg, msg.from); });
    RegistScriptPacket(onForbidLogin);
    RegistScriptPacket(RecvSC_OtherClientLogin);
    RegistScriptPacket(onChangeName);
    RegistScriptPacket(onVoucherList);
    RegistScriptPacket(onChangeAvatarBox);
    RegistScriptPacket(
        [](const pkt::SC_AvatarListRet& msg) { EventManager::sendEvent(evt::GET_HEAD_STATE{msg}); });
    RegistScriptPacket(onChangeAvatar);
    RegistScriptPacket(onCodeAndKey);
    RegistScriptPacket(onCdKeyLink);
    RegistScriptPacket(onSensitiveWord);
}

// Leaves the askers in line, since answers to checks already sent may still come and need their
// places.
void clearOnMainSceneExit() {
    GDaiJInQuanData() = pkt::SC_DJQList{};
    isNewPlayer() = false;
}

void reset() {
    clearOnMainSceneExit();
    featureValueSinks().reset();
    // An asker left over from earlier would take the first new answer and shift every later one to
    // the wrong window.
    sensitiveWordAskers().clear();
}

}  // namespace MainMsg

// Clears the same four things as `reset`. State added to this file needs clearing in both places.
HG_REGISTER_STATE("MainMsg", [] {
    GDaiJInQuanData() = {};
    isNewPlayer() = false;
    featureValueSinks().reset();
    sensitiveWordAskers().clear();
});
