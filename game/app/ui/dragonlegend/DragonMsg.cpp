/*
 * Sends the team battle's requests and turns the server's answers into pool changes and events. A
 * request returns nothing: its answer comes later to a handler that onModuleLoad registered.
 * Handlers that update the pool and announce it generally store first and send the event second,
 * so that listeners read the new state; the order within a handler therefore matters. Live battles
 * and replays meet in takeDragonBattle and differ by its flag.
 */
#include "app/ui/dragonlegend/DragonMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/TimeFormats.h"
#include "app/network/NetInit.h"
#include "app/public/PacketEnum.h"
#include "app/public/TeamBattlePacket.h"
#include "app/public/TeamPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/shop/CommonBuyTimesUI.h"
#include "app/ui/dragonlegend/DragonDataPool.h"
#include "app/ui/dragonlegend/DragonEvents.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"

#include <charconv>

namespace {

// Used by the requests that are fixed to this team type; those with a kind parameter leave the
// choice to the caller.
constexpr std::uint8_t kDragonTeamType = DragonMsg::kTeamType;

DragonDataPool& dragonPool() {
    return DragonDataPool::get();
}

// The whole text must be a number: "12" gives 12, while "12a", " 12", an empty text or a value too
// large for 64 bits is logged and gives 0. A caller can't tell that 0 from a real one.
std::int64_t dragonNumber(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        engine::log::error("team battle: \"{}\" is not a number", text);
        return 0;
    }
    return value;
}

// Looks up the row for the player's current VIP level. A missing row, a missing field or one that
// isn't a number gives 0, which tryBuyDragonTimes treats as nothing left to buy.
std::int64_t dragonVipAllowance() {
    const gamedata::Json* row = gamedata::loader().getConfigByID("viptimes", PlayerData::get().getVipLevel());
    if (row == nullptr || !row->is_object()) {
        return 0;
    }
    const auto found = row->find("dragon");
    return found != row->end() && found->is_number() ? found->get<std::int64_t>() : 0;
}

// The record is stored and its details worked out before the event goes out, because a listener
// may read both from the pool at once.
void takeDragonBattle(pkt::SC_TeamBattleInfo record, bool replay) {
    dragonPool().setBattleInfo(std::move(record), replay);
    dragonPool().preCalcBattleDetails();
    EventManager::sendEvent(evt::DRAGON_START_FIGHT{replay});
}

}  // namespace

// The numbers in these requests are cut to one byte, so callers must keep them within 0 to 255:
// 256 would go out as 0.
void getDragonTeam(int kind) {
    SendGamePacket(pkt::CS_GetTeam{static_cast<std::uint8_t>(kind)});
}

void reqSetDragonTeamData(int value) {
    // The value travels as text under the key "close"; the SC_SetTeamData handler picks out the
    // same key and turns the text back into a number.
    SendGamePacket(pkt::CS_SetTeamData{kDragonTeamType, "close", std::to_string(value)});
}

void reqBuyDragonTimes(std::int64_t count) {
    SendGamePacket(pkt::CS_BuyTeamTimes{kDragonTeamType, static_cast<std::uint8_t>(count)});
}

void reqCreateTeam(int kind) {
    SendGamePacket(pkt::CS_CreateTeam{static_cast<std::uint8_t>(kind)});
}

void reqAutoTeam(int kind, int flag) {
    SendGamePacket(pkt::CS_RequestAutoTeam{static_cast<std::uint8_t>(kind), static_cast<std::uint8_t>(flag)});
}

// Entering and leaving the automatic match are one packet told apart by its flag: 1 here, 2 in
// reqLeaveAutoTeam.
void reqEnterAutoTeam(int kind) {
    reqAutoTeam(kind, 1);
}

void reqLeaveAutoTeam(int kind) {
    reqAutoTeam(kind, 2);
}

void reqChangePos(int src, int target) {
    SendGamePacket(pkt::CS_ChangePos{kDragonTeamType, static_cast<std::uint8_t>(src),
                                     static_cast<std::uint8_t>(target)});
}

void reqLeaveTeam() {
    SendGamePacket(pkt::CS_LeaveTeam{kDragonTeamType, 0});
}

void reqKickMemeber(const std::string& playerId) {
    SendGamePacket(pkt::CS_RequestKick{kDragonTeamType, playerId});
}

void reqBattleReady(int ready) {
    SendGamePacket(pkt::CS_TeamBattleReady{kDragonTeamType, static_cast<std::uint8_t>(ready)});
}

void reqQuickInvite() {
    SendGamePacket(pkt::CS_QuickInvite{});
}

void reqInviteFriend(const std::string& playerId) {
    SendGamePacket(pkt::CS_TeamInviteOne{kDragonTeamType, playerId}, awaits<pkt::SC_TeamInviteOne>);
}

void reqInviteList() {
    SendGamePacket(pkt::CS_GetTeamInviteList{kDragonTeamType});
}

void reqBeginDragonBattle(int begin) {
    SendGamePacket(pkt::CS_TeamBattleBegin{kDragonTeamType, static_cast<std::uint8_t>(begin)});
}

void reqTeamSortSelect(int kind) {
    SendGamePacket(pkt::CS_TeamSortSelect{static_cast<std::uint8_t>(kind)});
}

void send_requestTeam(int kind, const std::string& leaderId) {
    SendGamePacket(pkt::CS_RequestTeam{static_cast<std::uint8_t>(kind), leaderId});
}

void sendTeamBattleBack() {
    SendGamePacket(pkt::CS_TeamBattleBack{});
}

void send_TeamDisagreeOne(int kind, const std::string& playerId) {
    SendGamePacket(pkt::CS_TeamDisagreeOne{static_cast<std::uint8_t>(kind), playerId});
}

void tryBuyDragonTimes() {
    const DragonDataPool& pool = dragonPool();
    const std::int64_t bought = pool.getBuyTimes();
    // With an allowance of 5 and 3 already bought, 2 can still be bought. At 5 of 5 the result is
    // 0, and the tip is shown instead of the window.
    const std::int64_t allowed = dragonVipAllowance() - bought;
    if (allowed < 1) {
        GlobalFun::showErroTips("今日购买次数已用完");
        return;
    }
    CommonBuyTimesUI::Args buy;
    // The balance is compared when the purchase is confirmed, not when the window opens. With 100
    // held and a total of 120, the gold window opens and no request is sent; an exact 120 is
    // enough.
    buy.callback = [](double total, std::int64_t count) {
        if (PlayerData::get().getUnbind() < total) {
            openWindow(eUI::UI_ShopGoldNotEnough);
            return;
        }
        reqBuyDragonTimes(count);
    };
    buy.curtimes = pool.getAtkLeftTimes();
    buy.canbuy = allowed;
    // The price depends on how many were bought before, so that number is copied in; the function
    // may run after this call has returned.
    buy.calcfun = [bought](std::int64_t count) { return static_cast<double>(dragonBuyPrice(bought, count)); };
    buy.desc = "zire挑战次数";
    openWindow(eUI::UI_CommonBuyTimesUI, buy);
}

namespace DragonMsg {
namespace {

void registDragonHandlers() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket([](const pkt::SC_GetTeam& reply) {
        dragonPool().setTeamInfo(reply);
        EventManager::sendEvent(EVT::DRAGON_TEAMINFO_UPDATE);
    });
    RegistScriptPacket([](const pkt::SC_SetTeamData& reply) {
        if (reply.err != 0) {
            engine::log::error("team battle: the team setting {} was answered with {}", reply.key, reply.err);
        }
        // The key decides which pool field takes the value, and a key other than these two changes
        // nothing. Only "close" is announced by an event.
        if (reply.key == "close") {
            dragonPool().setOpenStatus(static_cast<int>(dragonNumber(reply.value)));
            EventManager::sendEvent(EVT::DRAGON_UPDATE_TEAM_STATUS);
        } else if (reply.key == "quick") {
            dragonPool().setLatestInviteTime(dragonNumber(reply.value));
        }
    });
    RegistScriptPacket([](const pkt::SC_BuyTeamTimes& reply) {
        if (reply.err == 0) {
            // The reply's number replaces the stored one and is not added to it.
            dragonPool().setBuyTimes(reply.buytimes);
            EventManager::sendEvent(EVT::DRAGON_UPDATE_AFTER_BUYED);
        }
    });
    RegistScriptPacket([](const pkt::SC_CreateTeam& reply) {
        if (reply.err == 0) {
            EventManager::sendEvent(EVT::DRAGON_CREATE_TEAM_SUCCESS);
        }
    });
    RegistScriptPacket([](const pkt::SC_RequestAutoTeam& reply) {
        // Both outcomes pass the reply's flag on, because the same packet answers for entering and
        // for leaving.
        if (reply.err == 0) {
            EventManager::sendEvent(evt::DRAGON_MATCH_SUCCESS{reply.flag});
        } else {
            EventManager::sendEvent(evt::DRAGON_MATCH_FAILED{reply.flag});
        }
    });
    RegistScriptPacket([](const pkt::SC_MemberMemberList& reply) {
        // Leader and list are both in place before the event, so a listener never sees the new
        // members with the old leader.
        dragonPool().setLeaderId(reply.leaderId);
        dragonPool().setMemberList(reply.memberlist);
        EventManager::sendEvent(EVT::DRAGON_RECEIVE_MEMBER);
    });
    RegistScriptPacket([](const pkt::SC_OnMemberEnter& reply) {
        dragonPool().addMember(reply.memberinfo);
        EventManager::sendEvent(evt::DRAGON_MEMEBER_ENTER{reply.memberinfo});
    });
    RegistScriptPacket([](const pkt::SC_ChangePos& reply) {
        dragonPool().changePos(reply.srcpos, reply.targetpos);
        // Both positions are named, since a swap changes two slots.
        EventManager::sendEvent(evt::DRAGON_UPDATE_POS{{reply.srcpos, reply.targetpos}});
    });
    RegistScriptPacket([](const pkt::SC_LeaveTeam& reply) {
        if (reply.err != 0) {
            engine::log::error("team battle: leaving the team was answered with {}", reply.err);
        }
    });
    RegistScriptPacket([](const pkt::SC_RequestKick& reply) {
        if (reply.err == 1 || reply.err == 2) {
            engine::log::error("team battle: the kick was answered with {}", reply.err);
        } else if (reply.err == 4) {
            GlobalFun::showErroTips("玩家已经离开");
        }
    });
    RegistScriptPacket([](const pkt::SC_OnMemberLeave& reply) {
        // When the player is the one who left, the whole member list is dropped and the team
        // window closed. For someone else only that member is removed, and a player who isn't in
        // the pool is ignored.
        if (reply.playerId == PlayerData::get().getPalyerId()) {
            dragonPool().setMemberList(std::nullopt);
            if (GameScene* scene = GameScene::current()) {
                scene->closeUI(eUI::UI_DRAGON_TEAM);
            }
            EventManager::sendEvent(evt::DRAGON_MEMEBER_LEAVE{reply.playerId});
            return;
        }
        const pkt::TeamMemberInfo* member = dragonPool().getMember(reply.playerId);
        if (member == nullptr) {
            return;
        }
        // Read before removeMember, after which the member pointer may no longer be used.
        const int position = member->pos;
        dragonPool().removeMember(reply.playerId);
        EventManager::sendEvent(evt::DRAGON_UPDATE_POS{{position}});
        EventManager::sendEvent(evt::DRAGON_MEMEBER_LEAVE{reply.playerId});
    });
    RegistScriptPacket([](const pkt::SC_TeamBattleReady& reply) {
        // A false result ends the handler. The lookup below is dereferenced without a check, so
        // true has to mean that the member is in the pool.
        if (!dragonPool().updateReadyStatus(reply.playerId, reply.ready)) {
            return;
        }
        EventManager::sendEvent(evt::DRAGON_UPDATE_POS{{dragonPool().getMember(reply.playerId)->pos}});
        EventManager::sendEvent(evt::DRAGON_MEMBER_READY{reply.playerId, reply.ready});
    });
    RegistScriptPacket([](const pkt::SC_TeamInviteOne& reply) {
        if (reply.err == 2) {
            GlobalFun::showErroTips("好友已下线");
            return;
        }
        // The same reply serves the inviter and the invited. If this player is the target, it is
        // stored as a received invitation with the current server time; the event goes out in both
        // cases.
        if (reply.targetId == PlayerData::get().getPalyerId()) {
            dragonPool().addRecvOne(
                pkt::TeamRecvOne{reply.leaderId, static_cast<std::uint32_t>(GlobalFun::getServerTime())});
        }
        EventManager::sendEvent(EVT::INVITATION_RECVVIS);
    });
    RegistScriptPacket([](const pkt::SC_GetTeamInviteList& reply) { dragonPool().setInviteInfo(reply); });
    RegistScriptPacket([](const pkt::SC_TeamBattleBegin& reply) {
        if (reply.err == 0) {
            // The list is stored before the event, so whoever reacts to the start finds it in the
            // pool.
            dragonPool().setMemberLeft(reply.leftlist);
            EventManager::sendEvent(evt::DRAGON_STOP_WAIT_MATCH{reply.begin});
        }
    });
    RegistScriptPacket([](const pkt::SC_TeamBattleInfo& reply) {
        dragonPool().incAtkTimes();
        EventManager::sendEvent(EVT::DRAGON_UPDATE_AFTER_BUYED);
        // A live battle counts an attack before playback starts. The const reply is copied into
        // the call, so alllwry can still be read afterwards for the sum in the pool.
        takeDragonBattle(reply, false);
        dragonPool().setRongyu(dragonPool().getRongyu() + reply.alllwry);
    });
    RegistScriptPacket([](const pkt::SC_GetTeamOneLogInfo& reply) {
        if (reply.err == 0) {
            // A replay takes the same path with the flag true, but counts no attack and adds
            // nothing to the pool's rongyu.
            takeDragonBattle(reply.loginfo, true);
        }
    });
    // Leader and bonus are both updated before the one event that announces them.
    RegistScriptPacket([](const pkt::SC_OnLeaderChange& reply) {
        dragonPool().setLeaderId(reply.newleaderId);
        dragonPool().updateExpBuff(reply.newexpbuff);
        EventManager::sendEvent(EVT::DRAGON_NEW_LEADER);
    });
    RegistScriptPacket([](const pkt::SC_GetTeamLogList& reply) {
        EventManager::sendEvent(evt::DRAGON_BATTLE_LOGLIST{reply.loglist});
    });
    RegistScriptPacket(
        [](const pkt::SC_TeamSortSelect& reply) { EventManager::sendEvent(evt::DRAGON_TEAMSORT{reply}); });
    RegistScriptPacket(
        [](const pkt::SC_RequestTeam& reply) { EventManager::sendEvent(evt::DRAGON_ADDTEAM{reply}); });
    RegistScriptPacket(
        [](const pkt::SC_TeamBattleBack&) { EventManager::sendEvent(EVT::DRAGON_BATTLE_PLAY_FINISH); });
    // This answer and the refusal below only update the pool and send no event of their own from
    // here.
    RegistScriptPacket([](const pkt::SC_TeamSortChange& reply) { dragonPool().setSort(reply.sort); });
    RegistScriptPacket(
        [](const pkt::SC_TeamOneDisagreeYou& reply) { dragonPool().getRefuseFriendInfomation(reply); });
}

// Only the address matters: it names the listener to EventManager, and the value is never read. It
// has to be an object that lasts the whole run.
const int kDragonListener = 0;

void onModuleLoad() {
    registDragonHandlers();
    // On a new day the team is asked for again, and the answer refreshes the pool through the
    // SC_GetTeam handler.
    EventManager::registEvent(EVT::TIME_TO_NEW_DAY, EventHandler([](const EventArgs&) { getDragonTeam(); }),
                              &kDragonListener);
    // The team lasts the run for a reconnect; another account must not see it.
    MainSceneExit::keepForReconnect("DragonDataPool", [] { dragonPool().reset(); });
}

}  // namespace
}  // namespace DragonMsg

// The load function isn't called directly here; it is handed over with the module's name, and
// without this line no answer would reach the handlers.
HG_REGISTER_MODULE(DragonMsg::kModule, DragonMsg::onModuleLoad);

// The list that comes back is passed on in an event and isn't kept in the pool.
void reqTeamLogList() {
    SendGamePacket(pkt::CS_GetTeamLogList{}, awaits<pkt::SC_GetTeamLogList>);
}

// A successful answer goes straight into takeDragonBattle as a replay, so asking for a log also
// starts its playback.
void reqTeamOneLog(std::uint8_t position) {
    SendGamePacket(pkt::CS_GetTeamOneLogInfo{position}, awaits<pkt::SC_GetTeamOneLogInfo>);
}
