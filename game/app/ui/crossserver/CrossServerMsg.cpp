/*
 * Sends the two contest stages' requests and routes their replies into `CrossServerDataPoll`. The
 * request functions mostly just send a packet; those that start a fight also prepare `BattleData`,
 * and two mark the pool for entering the points match. The handlers registered at module load
 * write the reply into the pool first and send events only afterwards, so a listener that reads
 * the pool finds the new state. The pool is also tied here to entering and leaving the main scene.
 */
#include "app/ui/crossserver/CrossServerMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/network/NetInit.h"
#include "app/public/CrossServerPacket.h"
#include "app/public/KFPacket.h"
#include "app/public/PacketEnum.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/crossserver/CrossServerDataPoll.h"
#include "app/ui/crossserver/CrossServerEvents.h"

namespace {

// `Reply` appears in no parameter, so callers must name it. A default `AwaitedReply` stands for
// awaiting nothing.
template <class Request, class Reply>
void sendCrossServerRequest(const Request& request, bool silent) {
    SendGamePacket(request, silent ? AwaitedReply{} : awaits<Reply>);
}

}  // namespace

void reqEnterPaiming(bool silent) {
    sendCrossServerRequest<pkt::CS_OpenKFDlg, pkt::SC_OpenKFDlg>(pkt::CS_OpenKFDlg{}, silent);
}

void reqRefreshTargetPaiming() {
    // The same `SC_OpenKFDlg` handler serves a plain opening and a refresh, so the wish to enter
    // is kept in the pool, set before the request goes out.
    CrossServerDataPoll::get().SetisEnterJifen(true);
    SendGamePacket(pkt::CS_KFRefreshTarget{});
}

void reqChooseCamp(int camp) {
    CrossServerDataPoll::get().SetisEnterJifen(true);
    // The camp travels as one byte, so a value outside 0 to 255 would wrap.
    SendGamePacket(pkt::CS_ChooseCamp{static_cast<std::uint8_t>(camp)});
}

void reqFightPaiming(const std::string& playerId) {
    SendGamePacket(pkt::CS_KFBattle{playerId}, awaits<pkt::SC_KFBattle>);
    BattleUiCfg display;
    display.showDrop = false;
    display.showJump = true;
    BattleData::setBattleUiCfg(display);
    BattleData::setBattleType(eFightType::FT_JIFENSAI);
    // Drops the previous fight's result, so that it can't be taken for this one's; the
    // `SC_KFBattle` handler stores the new one.
    CrossServerDataPoll::get().saveBttleResult(std::nullopt);
}

void reqJifenRank(int camp) {
    SendGamePacket(pkt::CS_GetKFSort{static_cast<std::uint8_t>(camp)}, awaits<pkt::SC_GetKFSort>);
}

void reqBuyJifenTimes(std::int64_t count) {
    // The count is cut to one byte: 300 would be sent as 44, so callers must stay within 255.
    SendGamePacket(pkt::CS_KFBuyTimes{static_cast<std::uint8_t>(count)});
}

void reqWinTimsEnc(bool silent) {
    sendCrossServerRequest<pkt::CS_OpenWinTimesEnc, pkt::SC_OpenWinTimesEnc>(pkt::CS_OpenWinTimesEnc{},
                                                                             silent);
}

// `onekey` goes out with the wins and comes back in the reply, whose handler passes it on to the
// pool.
void reqGetWinEnc(const std::vector<std::uint8_t>& wins, int onekey) {
    SendGamePacket(pkt::CS_KFGetEnc{static_cast<std::uint8_t>(onekey), wins}, awaits<pkt::SC_KFGetEnc>);
}

void reqGetWinEnc(std::uint8_t wins, int onekey) {
    // The vector type must be spelled out: a bare `{wins}` would match this overload better and
    // call it again without end.
    reqGetWinEnc(std::vector<std::uint8_t>{wins}, onekey);
}

void reqCrossServerArenaPlayers(bool wait) {
    // `wait` is negated because the helper takes a silent flag.
    sendCrossServerRequest<pkt::CS_KFArenaSelectPlayer, pkt::SC_KFArenaSelectPlayer>(
        pkt::CS_KFArenaSelectPlayer{}, !wait);
}

void reqFightToPlayer(const std::string& playerId) {
    // The awaited reply is the rank update, which the pool takes as the fight's result.
    SendGamePacket(pkt::CS_KFArenaBattle{playerId}, awaits<pkt::SC_KFArenaUpdateRank>);
    BattleData::setBattleType(eFightType::FT_CROSSSERVER_ARENA);
}

void reqBuyArenaTimes(std::int64_t count) {
    SendGamePacket(pkt::CS_KFArenaBuyTimes{static_cast<std::uint8_t>(count)},
                   awaits<pkt::SC_KFArenaBuyTimes>);
}

void reqArenaSort() {
    SendGamePacket(pkt::CS_GetArenaSort{}, awaits<pkt::SC_GetArenaSort>);
}

void reqOpenArenaSortEnc(bool silent) {
    sendCrossServerRequest<pkt::CS_OpenArenaSortEnc, pkt::SC_OpenArenaSortEnc>(pkt::CS_OpenArenaSortEnc{},
                                                                               silent);
}

void reqGetArenaSortEnc(std::uint32_t rank) {
    SendGamePacket(pkt::CS_GetArenaSortEnc{rank}, awaits<pkt::SC_GetArenaSortEnc>);
}

void reqQueryInvite() {
    SendGamePacket(pkt::CS_KFArenaInvite{}, awaits<pkt::SC_KFArenaInvite>);
}

namespace CrossServerMsg {
namespace {

CrossServerDataPoll& pool() {
    return CrossServerDataPoll::get();
}

// Each handler's parameter type tells which packet it takes.
void registCrossServerHandlers() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket([](const pkt::SC_OpenKFDlg& reply) { pool().initFromServerPackage(reply); });
    RegistScriptPacket([](const pkt::SC_KFBattle& reply) {
        // The attempt is used up whether the fight was won or lost; `reply.win` only affects the
        // target. The result is saved last, once count, points and target are up to date.
        pool().decBattletimes();
        pool().addJifen(reply.jifen);
        pool().updateTargetInfo(reply.targetId, reply.win);
        pool().saveBttleResult(reply);
    });
    RegistScriptPacket([](const pkt::SC_GetKFSort& reply) { pool().updateJifenRankFromServer(reply); });
    RegistScriptPacket([](const pkt::SC_KFBuyTimes& reply) { pool().buyAddTimes(reply.times); });
    RegistScriptPacket([](const pkt::SC_OpenWinTimesEnc& reply) {
        // The reward list must be stored before the red point check, which would otherwise judge
        // the old one.
        pool().cachWinTimesEnc(reply.getlist);
        pool().checkRedpoint(true);
    });
    RegistScriptPacket(
        [](const pkt::SC_KFGetEnc& reply) { pool().updateWinTimesEnc(reply.id, reply.onekey); });
    RegistScriptPacket([](const pkt::SC_KFArenaSelectPlayer& reply) {
        pool().initArenaFromServerPackage(reply);
        EventManager::sendEvent(EVT::CROSS_SERVER_ARENA_UPDATELIST);
    });
    RegistScriptPacket([](const pkt::SC_KFArenaUpdateRank& reply) { pool().setFightResult(reply); });
    RegistScriptPacket([](const pkt::SC_KFArenaBuyTimes& reply) {
        // One purchase changes two counts, the attempts and the attempts bought, both by the same
        // number.
        pool().addArenaTimes(reply.times);
        pool().addArenaBuyTimes(reply.times);
        EventManager::sendEvent(EVT::UPDATE_ARENA_TIMES);
    });
    RegistScriptPacket([](const pkt::SC_GetArenaSort& reply) {
        pool().saveArenaSortList(reply.arenasortlist);
        EventManager::sendEvent(EVT::CROSS_SERVER_UPDATE_ARENA_RANK);
    });
    RegistScriptPacket([](const pkt::SC_OpenArenaSortEnc& reply) {
        // All three lists are replaced before the red point check and the events, so neither sees
        // a mix of old and new.
        pool().setArenaCanGetList(reply.cangetlist);
        pool().setGetedList(reply.getenclist);
        pool().setArenaPlayerList(reply.arenasortlist);
        pool().checkRedpoint(true);
        EventManager::sendEvent(EVT::UPDATE_ARENA_WIN_REWARD);
        EventManager::sendEvent(EVT::UPDATE_ARENA_REDPOINT);
    });
    RegistScriptPacket([](const pkt::SC_GetArenaSortEnc& reply) {
        pool().getedRank(reply.rank);
        EventManager::sendEvent(EVT::UPDATE_ARENA_WIN_REWARD);
        EventManager::sendEvent(EVT::UPDATE_ARENA_REDPOINT);
        // The place is marked as claimed first; this event carries it, while the two before it
        // carry no value.
        EventManager::sendEvent(evt::SHOW_ARENA_REWARD{reply.rank});
    });
    RegistScriptPacket([](const pkt::SC_KFArenaInvite& reply) {
        pool().setInviteRank(reply.inviterank);
        // The reply's server value is a key for the lookup; the pool keeps the name found, which
        // the invitation shows.
        pool().setServerName(GlobalFun::getServer(reply.servername).name);
        EventManager::sendEvent(EVT::UPDATE_INVITE_RANK);
    });
}

void onModuleLoad() {
    registCrossServerHandlers();
    // Clearing on entry as well as on leaving keeps one session's contest data out of the next.
    EnterMainCall::replace("CrossServerDataPoll.clear", [] { pool().clear(); });
    MainSceneExit::join(MainSceneExit::Step::CrossServerPool, "CrossServerDataPoll", [] { pool().clear(); });
    // The championship fields outlive the main scene for a reconnect; another account must not see them.
    MainSceneExit::keepForReconnect("CrossServerDataPoll", [] { pool().reset(); });
}

}  // namespace
}  // namespace CrossServerMsg

HG_REGISTER_MODULE(CrossServerMsg::kModule, CrossServerMsg::onModuleLoad);
