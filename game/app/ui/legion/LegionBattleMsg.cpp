#include "app/ui/legion/LegionBattleMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/FactionPacket.h"
#include "app/public/PacketEnum.h"
#include "app/ui/legion/LegionActor.h"

namespace LegionBattleMsg {
namespace {

LegionActor& actor() {
    return g_getLegionActor();
}

template <class Reply>
LegionCityInfo cityOf(const Reply& reply) {
    return {reply.info,           reply.factionscore, reply.selftotalscore,
            reply.selfdailyscore, reply.battletimes,  reply.buybattletimes};
}

void RecvSC_GetCityDefenseInfo(const pkt::SC_FactionPvp_GetCityDefenseInfo& msg) {
    actor().setCityInfo(cityOf(msg));
    getDestoryTower();
    EventManager::sendEvent(EVT::LEGION_REFRESH_CITY, *actor().battle().cityInfo);
}

void RecvSC_GetBattleCityDefenseInfo(const pkt::SC_FactionPvp_GetBattleCityDefenseInfo& msg) {
    LegionActor& legion = actor();
    legion.setCityInfo(cityOf(msg));
    legion.setBatAtkTimes(msg.battletimes);
    legion.setBattleBuyCnt(msg.buybattletimes);
    getDestoryTower();
    EventManager::sendEvent(EVT::LEGION_REFRESH_CITY, *legion.battle().cityInfo);
}

void RecvSC_GetBattleInfo(const pkt::SC_FactionPvp_GetBattleInfo& msg) {
    LegionActor& legion = actor();
    legion.battle().batInfo = msg;
    legion.setBatAtkTimes(msg.battletimes);
    legion.setBattleBuyCnt(msg.buybattletimes);
    getDestoryTower();
    EventManager::sendEvent(EVT::LEGION_REFRESH_SCORE, msg);
}

void RecvSC_BuyAttackCount(const pkt::SC_FactionPvp_BuyAttackCount& msg) {
    actor().setBatAtkTimes(msg.battletimes);
    actor().setBattleBuyCnt(msg.buybattletimes);
}

template <class Reply>
void handOn(EVT event, const Reply& reply) {
    EventManager::sendEvent(event, reply);
}

void registHandlers() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket<pkt::SC_FactionPvp_ActivityStateSyn>(
        packetId(PktType::SC_FactionPvp_ActivityStateSyn),
        [](const pkt::SC_FactionPvp_ActivityStateSyn& msg) { actor().synBatState(msg.state); });
    RegistScriptPacket<pkt::SC_FactionPvp_GetFormation>(
        packetId(PktType::SC_FactionPvp_GetFormation),
        [](const pkt::SC_FactionPvp_GetFormation& msg) { handOn(EVT::LEGION_REFRESH_CITY_DEF, msg); });
    RegistScriptPacket<pkt::SC_FactionPvp_GetCityDefenseInfo>(
        packetId(PktType::SC_FactionPvp_GetCityDefenseInfo), RecvSC_GetCityDefenseInfo);
    // The defence editor closed itself when it sent the request; the answer only ends the wait.
    RegistScriptPacket<pkt::SC_FactionPvp_SwitchFormation>(packetId(PktType::SC_FactionPvp_SwitchFormation),
                                                           [](const pkt::SC_FactionPvp_SwitchFormation&) {});
    RegistScriptPacket<pkt::SC_FactionPvp_GetBattleInfo>(packetId(PktType::SC_FactionPvp_GetBattleInfo),
                                                         RecvSC_GetBattleInfo);
    RegistScriptPacket<pkt::SC_FactionPvp_GetBattleCityDefenseInfo>(
        packetId(PktType::SC_FactionPvp_GetBattleCityDefenseInfo), RecvSC_GetBattleCityDefenseInfo);
    RegistScriptPacket<pkt::SC_FactionPvp_GetBattleFormationInfo>(
        packetId(PktType::SC_FactionPvp_GetBattleFormationInfo),
        [](const pkt::SC_FactionPvp_GetBattleFormationInfo& msg) { handOn(EVT::LEGION_REFRESH_TOWER, msg); });
    RegistScriptPacket<pkt::SC_FactionPvp_Battle>(
        packetId(PktType::SC_FactionPvp_Battle),
        [](const pkt::SC_FactionPvp_Battle& msg) { actor().dealFight(msg); });
    RegistScriptPacket<pkt::SC_FactionPvp_GetFactionSort>(
        packetId(PktType::SC_FactionPvp_GetFactionSort), [](const pkt::SC_FactionPvp_GetFactionSort& msg) {
            EventManager::sendEvent(EVT::LEGION_REFRESH_RANK_INFO, msg, LegionRankKind::LEGION_ALL);
        });
    RegistScriptPacket<pkt::SC_FactionPvp_GetMemSort>(
        packetId(PktType::SC_FactionPvp_GetMemSort), [](const pkt::SC_FactionPvp_GetMemSort& msg) {
            EventManager::sendEvent(EVT::LEGION_REFRESH_RANK_INFO, msg, LegionRankKind::MEMBER_ALL);
        });
    RegistScriptPacket<pkt::SC_FactionPvp_GetFactionAttackInfo>(
        packetId(PktType::SC_FactionPvp_GetFactionAttackInfo),
        [](const pkt::SC_FactionPvp_GetFactionAttackInfo& msg) { actor().setDestoryTower(msg); });
    RegistScriptPacket<pkt::SC_FactionPvp_GetFactionAttackAward>(
        packetId(PktType::SC_FactionPvp_GetFactionAttackAward),
        [](const pkt::SC_FactionPvp_GetFactionAttackAward& msg) {
            actor().updateOneAward(msg.id, msg.state);
        });
    RegistScriptPacket<pkt::SC_FactionPvp_BuyAttackCount>(packetId(PktType::SC_FactionPvp_BuyAttackCount),
                                                          RecvSC_BuyAttackCount);
    RegistScriptPacket<pkt::SC_FactionPvp_GetFactionDailyBattleInfo>(
        packetId(PktType::SC_FactionPvp_GetFactionDailyBattleInfo),
        [](const pkt::SC_FactionPvp_GetFactionDailyBattleInfo& msg) {
            handOn(EVT::LEGION_REFRESH_SCORE, msg);
        });
    RegistScriptPacket<pkt::SC_FactionPvp_GetBattleAttackInfo>(
        packetId(PktType::SC_FactionPvp_GetBattleAttackInfo),
        [](const pkt::SC_FactionPvp_GetBattleAttackInfo& msg) { handOn(EVT::LEGION_REFRESH_ATK_INFO, msg); });
    RegistScriptPacket<pkt::SC_FactionPvp_GetBattleAttackDetailInfo>(
        packetId(PktType::SC_FactionPvp_GetBattleAttackDetailInfo),
        [](const pkt::SC_FactionPvp_GetBattleAttackDetailInfo& msg) {
            handOn(EVT::LEGION_REFRESH_ATK_INFO, msg);
        });
    RegistScriptPacket<pkt::SC_FactionPvp_GetBattleDefenseInfo>(
        packetId(PktType::SC_FactionPvp_GetBattleDefenseInfo),
        [](const pkt::SC_FactionPvp_GetBattleDefenseInfo& msg) {
            handOn(EVT::LEGION_REFRESH_ATK_INFO, msg);
        });
    RegistScriptPacket<pkt::SC_FactionPvp_GetFactionMemScore>(
        packetId(PktType::SC_FactionPvp_GetFactionMemScore),
        [](const pkt::SC_FactionPvp_GetFactionMemScore& msg) { handOn(EVT::LEGION_REFRESH_ATK_INFO, msg); });
    RegistScriptPacket<pkt::SC_FactionMessageBoardOpen>(
        packetId(PktType::SC_FactionMessageBoardOpen),
        [](const pkt::SC_FactionMessageBoardOpen& msg) { actor().setMessageData(msg); });
    RegistScriptPacket<pkt::SC_FactionAddNewMessageRet>(
        packetId(PktType::SC_FactionAddNewMessageRet),
        [](const pkt::SC_FactionAddNewMessageRet& msg) { actor().addOneMessage(msg); });
    RegistScriptPacket<pkt::SC_FactionStickTopOneMsgRet>(
        packetId(PktType::SC_FactionStickTopOneMsgRet),
        [](const pkt::SC_FactionStickTopOneMsgRet& msg) { actor().messageOperate(msg); });
}

[[maybe_unused]] const bool kRegistered = [] {
    ModuleRegistry::add("app/ui/legion/LegionBattleMsg", onModuleLoad);
    return true;
}();

}  // namespace

void joinBattle() {
    SendGamePacket(packetId(PktType::CS_FactionPvp_SignUp), pkt::CS_FactionPvp_SignUp{},
                   packetId(PktType::SC_FactionPvp_ActivityStateSyn));
}

void getCityDef(std::uint8_t towerType) {
    pkt::CS_FactionPvp_GetFormation msg;
    msg.bulidingtype = towerType;
    SendGamePacket(packetId(PktType::CS_FactionPvp_GetFormation), msg,
                   packetId(PktType::SC_FactionPvp_GetFormation));
}

void getSelfCityDef() {
    SendGamePacket(packetId(PktType::CS_FactionPvp_GetCityDefenseInfo),
                   pkt::CS_FactionPvp_GetCityDefenseInfo{},
                   packetId(PktType::SC_FactionPvp_GetCityDefenseInfo));
}

void switchFormation(std::uint8_t towerType, const std::vector<std::string>& playerIds) {
    pkt::CS_FactionPvp_SwitchFormation msg;
    msg.bulidingtype = towerType;
    msg.formation = playerIds;
    SendGamePacket(packetId(PktType::CS_FactionPvp_SwitchFormation), msg,
                   packetId(PktType::SC_FactionPvp_SwitchFormation));
}

void getBatteInfo() {
    SendGamePacket(packetId(PktType::CS_FactionPvp_GetBattleInfo), pkt::CS_FactionPvp_GetBattleInfo{},
                   packetId(PktType::SC_FactionPvp_GetBattleInfo));
}

void getAtkCityInfo(std::uint8_t guildIndex) {
    pkt::CS_FactionPvp_GetBattleCityDefenseInfo msg;
    msg.index = guildIndex;
    SendGamePacket(packetId(PktType::CS_FactionPvp_GetBattleCityDefenseInfo), msg,
                   packetId(PktType::SC_FactionPvp_GetBattleCityDefenseInfo));
}

void getOtherTowerInfo(std::uint8_t guildIndex, std::uint8_t towerType) {
    pkt::CS_FactionPvp_GetBattleFormationInfo msg;
    msg.index = guildIndex;
    msg.bulidingtype = towerType;
    SendGamePacket(packetId(PktType::CS_FactionPvp_GetBattleFormationInfo), msg,
                   packetId(PktType::SC_FactionPvp_GetBattleFormationInfo));
}

void startFight(std::uint8_t guildIndex, std::uint8_t towerType, std::uint8_t defenderIndex) {
    actor().setAtkIndex(guildIndex);
    actor().setAtkTowerIndex(towerType);
    pkt::CS_FactionPvp_Battle msg;
    msg.index = guildIndex;
    msg.bulidingtype = towerType;
    msg.playerindex = defenderIndex;
    SendGamePacket(packetId(PktType::CS_FactionPvp_Battle), msg, packetId(PktType::SC_FactionPvp_Battle));
}

void getLegionRank(std::uint8_t kind) {
    if (kind == LegionRankKind::LEGION_ALL) {
        pkt::CS_FactionPvp_GetFactionSort msg;
        msg.type = kind;
        SendGamePacket(packetId(PktType::CS_FactionPvp_GetFactionSort), msg,
                       packetId(PktType::SC_FactionPvp_GetFactionSort));
        return;
    }
    SendGamePacket(packetId(PktType::CS_FactionPvp_GetMemSort), pkt::CS_FactionPvp_GetMemSort{},
                   packetId(PktType::SC_FactionPvp_GetMemSort));
}

void getDestoryTower() {
    SendGamePacket(packetId(PktType::CS_FactionPvp_GetFactionAttackInfo),
                   pkt::CS_FactionPvp_GetFactionAttackInfo{},
                   packetId(PktType::SC_FactionPvp_GetFactionAttackInfo));
}

void getAward(std::uint8_t awardId) {
    pkt::CS_FactionPvp_GetFactionAttackAward msg;
    msg.id = awardId;
    SendGamePacket(packetId(PktType::CS_FactionPvp_GetFactionAttackAward), msg,
                   packetId(PktType::SC_FactionPvp_GetFactionAttackAward));
}

void buyTimes(std::uint8_t count) {
    pkt::CS_FactionPvp_BuyAttackCount msg;
    msg.count = count;
    SendGamePacket(packetId(PktType::CS_FactionPvp_BuyAttackCount), msg,
                   packetId(PktType::SC_FactionPvp_BuyAttackCount));
}

void getBatResult() {
    SendGamePacket(packetId(PktType::CS_FactionPvp_GetFactionDailyBattleInfo),
                   pkt::CS_FactionPvp_GetFactionDailyBattleInfo{},
                   packetId(PktType::SC_FactionPvp_GetFactionDailyBattleInfo));
}

void getAtkInfo() {
    SendGamePacket(packetId(PktType::CS_FactionPvp_GetBattleAttackInfo),
                   pkt::CS_FactionPvp_GetBattleAttackInfo{},
                   packetId(PktType::SC_FactionPvp_GetBattleAttackInfo));
}

void getAtkDetailInfo(std::uint8_t guildIndex) {
    pkt::CS_FactionPvp_GetBattleAttackDetailInfo msg;
    msg.index = guildIndex;
    SendGamePacket(packetId(PktType::CS_FactionPvp_GetBattleAttackDetailInfo), msg,
                   packetId(PktType::SC_FactionPvp_GetBattleAttackDetailInfo));
}

void getBatDefInfo() {
    SendGamePacket(packetId(PktType::CS_FactionPvp_GetBattleDefenseInfo),
                   pkt::CS_FactionPvp_GetBattleDefenseInfo{},
                   packetId(PktType::SC_FactionPvp_GetBattleDefenseInfo));
}

void getBatMebScore() {
    SendGamePacket(packetId(PktType::CS_FactionPvp_GetFactionMemScore),
                   pkt::CS_FactionPvp_GetFactionMemScore{},
                   packetId(PktType::SC_FactionPvp_GetFactionMemScore));
}

void openMessageBoard() {
    SendGamePacket(packetId(PktType::CS_FactionMessageBoardOpen), pkt::CS_FactionMessageBoardOpen{},
                   packetId(PktType::SC_FactionMessageBoardOpen));
}

void addMessage(const std::string& text) {
    pkt::CS_FactionAddNewMessage msg;
    msg.msgcontent = text;
    SendGamePacket(packetId(PktType::CS_FactionAddNewMessage), msg,
                   packetId(PktType::SC_FactionAddNewMessageRet));
}

void setMessageTop(const std::string& msgId, std::uint8_t type) {
    pkt::CS_FactionStickTopOneMsg msg;
    msg.msgid = msgId;
    msg.type = type;
    SendGamePacket(packetId(PktType::CS_FactionStickTopOneMsg), msg,
                   packetId(PktType::SC_FactionStickTopOneMsgRet));
}

void onModuleLoad() {
    registHandlers();
}

}  // namespace LegionBattleMsg
