/*
 * Sends the guild war's requests and hands the replies to the guild state. registHandlers, run
 * from onModuleLoad, ties each reply type to its handler; the request functions below send a
 * packet and name the reply type they wait for. Most replies go into LegionActor, whose methods
 * store them and open or refresh windows, while the daily result and the attack details open their
 * windows straight from the handler. A request function returns no result, so callers see its
 * outcome through the state, a window or an event.
 */
#include "app/ui/legion/LegionBattleMsg.h"

#include "app/ModuleRegistry.h"
#include "app/network/NetInit.h"
#include "app/public/LegionPacket.h"
#include "app/public/PacketEnum.h"
#include "app/scene/GameScene.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionWindowIds.h"

namespace LegionBattleMsg {
namespace {

using legion::actor;

// Both counts are taken from the reply, not worked out from the number asked for in buyTimes.
void RecvSC_BuyAttackCount(const pkt::SC_FactionPvp_BuyAttackCount& msg) {
    actor().setBatAtkTimes(msg.battletimes);
    actor().setBattleBuyCnt(msg.buybattletimes);
}

void registHandlers() {
    using ScriptPacketManager::RegistScriptPacket;
    // Handles the answer to joinBattle as well as a state change pushed by the server, since both
    // arrive as this packet.
    RegistScriptPacket(
        [](const pkt::SC_FactionPvp_ActivityStateSyn& msg) { actor().synBatState(msg.state); });
    RegistScriptPacket([](const pkt::SC_FactionPvp_GetFormation& msg) { actor().setSelfTowerInfo(msg); });
    RegistScriptPacket([](const pkt::SC_FactionPvp_GetCityDefenseInfo& msg) { actor().setSelfCityDef(msg); });
    // The defence editor closed itself when it sent the request; the answer only ends the wait.
    RegistScriptPacket([](const pkt::SC_FactionPvp_SwitchFormation&) {});
    RegistScriptPacket([](const pkt::SC_FactionPvp_GetBattleInfo& msg) { actor().setBatInfo(msg); });
    RegistScriptPacket(
        [](const pkt::SC_FactionPvp_GetBattleCityDefenseInfo& msg) { actor().setOtherCityInfo(msg); });
    RegistScriptPacket(
        [](const pkt::SC_FactionPvp_GetBattleFormationInfo& msg) { actor().setOtherTowerInfo(msg); });
    RegistScriptPacket([](const pkt::SC_FactionPvp_Battle& msg) { actor().dealFight(msg); });
    // Guild and personal rankings share dealRank, so the reply is wrapped with its kind on the way
    // in.
    RegistScriptPacket([](const pkt::SC_FactionPvp_GetFactionSort& msg) {
        actor().dealRank(LegionRankArgs{.reply = msg, .dataType = LegionRankKind::LEGION_ALL});
    });
    RegistScriptPacket([](const pkt::SC_FactionPvp_GetMemSort& msg) {
        actor().dealRank(LegionRankArgs{.reply = msg, .dataType = LegionRankKind::MEMBER_ALL});
    });
    RegistScriptPacket(
        [](const pkt::SC_FactionPvp_GetFactionAttackInfo& msg) { actor().setDestoryTower(msg); });
    // Carries one goal's id and its new state; updateOneAward shows the rewards when that state is
    // 2.
    RegistScriptPacket([](const pkt::SC_FactionPvp_GetFactionAttackAward& msg) {
        actor().updateOneAward(msg.id, msg.state);
    });
    RegistScriptPacket(RecvSC_BuyAttackCount);
    // Not stored in the guild state: the packet itself becomes the window's argument.
    RegistScriptPacket([](const pkt::SC_FactionPvp_GetFactionDailyBattleInfo& msg) {
        openWindow(eUI::UI_LegionBattleBattleEnd, msg);
    });
    // The attack, defence and member score replies come in as kinds 1, 2 and 3 and share one
    // window, UI_LegionBattleInfo.
    RegistScriptPacket([](const pkt::SC_FactionPvp_GetBattleAttackInfo& msg) { actor().setAtkData(1, msg); });
    RegistScriptPacket([](const pkt::SC_FactionPvp_GetBattleAttackDetailInfo& msg) {
        openWindow(eUI::UI_LegionBattleDetailInfo, msg);
    });
    RegistScriptPacket(
        [](const pkt::SC_FactionPvp_GetBattleDefenseInfo& msg) { actor().setAtkData(2, msg); });
    RegistScriptPacket([](const pkt::SC_FactionPvp_GetFactionMemScore& msg) { actor().setAtkData(3, msg); });
    RegistScriptPacket([](const pkt::SC_FactionMessageBoardOpen& msg) { actor().setMessageData(msg); });
    RegistScriptPacket([](const pkt::SC_FactionAddNewMessageRet& msg) { actor().addOneMessage(msg); });
    RegistScriptPacket([](const pkt::SC_FactionStickTopOneMsgRet& msg) { actor().messageOperate(msg); });
}

// onModuleLoad is defined at the end of the file; the header's declaration lets it be named here.
HG_REGISTER_MODULE("app/ui/legion/LegionBattleMsg", onModuleLoad);

}  // namespace

// Waits for the activity state. When synBatState finds clickJoin set, it follows up with
// getSelfCityDef, so the own city opens after signing up.
void joinBattle() {
    SendGamePacket(pkt::CS_FactionPvp_SignUp{}, awaits<pkt::SC_FactionPvp_ActivityStateSyn>);
}

// What opens depends on the player: setSelfTowerInfo gives the leader and deputies the editing
// window with the full formation, and other members a view without the empty slots.
void getCityDef(std::uint8_t towerType) {
    SendGamePacket(pkt::CS_FactionPvp_GetFormation{towerType}, awaits<pkt::SC_FactionPvp_GetFormation>);
}

void getSelfCityDef() {
    SendGamePacket(pkt::CS_FactionPvp_GetCityDefenseInfo{}, awaits<pkt::SC_FactionPvp_GetCityDefenseInfo>);
}

// The order of playerIds is sent as it stands, as the tower's formation.
void switchFormation(std::uint8_t towerType, const std::vector<std::string>& playerIds) {
    SendGamePacket(pkt::CS_FactionPvp_SwitchFormation{.bulidingtype = towerType, .formation = playerIds},
                   awaits<pkt::SC_FactionPvp_SwitchFormation>);
}

// Its reply refreshes or opens the main war window and also sets off getDestoryTower, so one call
// here leads to two requests.
void getBatteInfo() {
    SendGamePacket(pkt::CS_FactionPvp_GetBattleInfo{}, awaits<pkt::SC_FactionPvp_GetBattleInfo>);
}

// The reply replaces the stored city that getSelfCityDef also fills, and both are shown in the
// same city window.
void getAtkCityInfo(std::uint8_t guildIndex) {
    SendGamePacket(pkt::CS_FactionPvp_GetBattleCityDefenseInfo{guildIndex},
                   awaits<pkt::SC_FactionPvp_GetBattleCityDefenseInfo>);
}

void getOtherTowerInfo(std::uint8_t guildIndex, std::uint8_t towerType) {
    SendGamePacket(pkt::CS_FactionPvp_GetBattleFormationInfo{.index = guildIndex, .bulidingtype = towerType},
                   awaits<pkt::SC_FactionPvp_GetBattleFormationInfo>);
}

// Guild and tower are stored before the packet goes out, so they are in place by the time
// dealFight gets the reply. The defender's index is sent but not stored.
void startFight(std::uint8_t guildIndex, std::uint8_t towerType, std::uint8_t defenderIndex) {
    actor().setAtkIndex(guildIndex);
    actor().setAtkTowerIndex(towerType);
    SendGamePacket(
        pkt::CS_FactionPvp_Battle{
            .index = guildIndex, .bulidingtype = towerType, .playerindex = defenderIndex},
        awaits<pkt::SC_FactionPvp_Battle>);
}

// Any kind other than LEGION_ALL asks for the personal ranking: 1 sends the guild request with its
// kind, 2 sends the personal one, which has no field for it.
void getLegionRank(std::uint8_t kind) {
    if (kind == LegionRankKind::LEGION_ALL) {
        SendGamePacket(pkt::CS_FactionPvp_GetFactionSort{kind}, awaits<pkt::SC_FactionPvp_GetFactionSort>);
        return;
    }
    SendGamePacket(pkt::CS_FactionPvp_GetMemSort{}, awaits<pkt::SC_FactionPvp_GetMemSort>);
}

// Besides direct calls, setBatInfo, setSelfCityDef and setOtherCityInfo send this, which keeps the
// attack goals and their red point in step with the city data.
void getDestoryTower() {
    SendGamePacket(pkt::CS_FactionPvp_GetFactionAttackInfo{},
                   awaits<pkt::SC_FactionPvp_GetFactionAttackInfo>);
}

// The list of goals has to be loaded before the answer comes, since updateOneAward drops it when
// no awards are stored.
void getAward(std::uint8_t awardId) {
    SendGamePacket(pkt::CS_FactionPvp_GetFactionAttackAward{awardId},
                   awaits<pkt::SC_FactionPvp_GetFactionAttackAward>);
}

void buyTimes(std::uint8_t count) {
    SendGamePacket(pkt::CS_FactionPvp_BuyAttackCount{count}, awaits<pkt::SC_FactionPvp_BuyAttackCount>);
}

void getBatResult() {
    SendGamePacket(pkt::CS_FactionPvp_GetFactionDailyBattleInfo{},
                   awaits<pkt::SC_FactionPvp_GetFactionDailyBattleInfo>);
}

void getAtkInfo() {
    SendGamePacket(pkt::CS_FactionPvp_GetBattleAttackInfo{}, awaits<pkt::SC_FactionPvp_GetBattleAttackInfo>);
}

// Each answer opens the detail window anew with the packet as its argument; it does not go through
// the guild state.
void getAtkDetailInfo(std::uint8_t guildIndex) {
    SendGamePacket(pkt::CS_FactionPvp_GetBattleAttackDetailInfo{guildIndex},
                   awaits<pkt::SC_FactionPvp_GetBattleAttackDetailInfo>);
}

void getBatDefInfo() {
    SendGamePacket(pkt::CS_FactionPvp_GetBattleDefenseInfo{},
                   awaits<pkt::SC_FactionPvp_GetBattleDefenseInfo>);
}

void getBatMebScore() {
    SendGamePacket(pkt::CS_FactionPvp_GetFactionMemScore{}, awaits<pkt::SC_FactionPvp_GetFactionMemScore>);
}

void openMessageBoard() {
    SendGamePacket(pkt::CS_FactionMessageBoardOpen{}, awaits<pkt::SC_FactionMessageBoardOpen>);
}

void addMessage(const std::string& text) {
    SendGamePacket(pkt::CS_FactionAddNewMessage{text}, awaits<pkt::SC_FactionAddNewMessageRet>);
}

// The id comes from the stored board: pressPin looks it up by row and passes 1, pressUnpin takes
// the pinned message's id and passes 0.
void setMessageTop(const std::string& msgId, std::uint8_t type) {
    SendGamePacket(pkt::CS_FactionStickTopOneMsg{.msgid = msgId, .type = type},
                   awaits<pkt::SC_FactionStickTopOneMsgRet>);
}

void onModuleLoad() {
    registHandlers();
}

}  // namespace LegionBattleMsg
