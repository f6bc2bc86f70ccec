/*
 * Sends the request packets of this mode and routes their replies. A send names the reply type it
 * awaits, and the handlers set up in onModuleLoad pass the replies to the one PeakRoadDataPool, so
 * the functions here return nothing to their callers. The base info request pulls the others in
 * through nested calls, while the ranking goes out through Rankings and has no handler here.
 */
#include "app/ui/peakroad/PeakRoadMsg.h"

#include "app/network/NetInit.h"
#include "app/public/BountyArenaPacket.h"
#include "app/public/SubmitArenaPacket.h"
#include "app/ui/common/Rankings.h"
#include "app/ui/peakroad/PeakRoadDataPool.h"

void sendGetPeakRoadBaseInfoEvent() {
    SendGamePacket(pkt::C2S_GetSubmitArenaData{}, awaits<pkt::S2C_GetSubmitArenaData>);
    sendGetPeakRoadPlayerInfoEvent();
    sendGetPeakRoadEnemyInfoEvent();
}

// Asking for the opponents refreshes the ranking as well, so a caller needs no separate ranking
// request, and sendGetPeakRoadBaseInfoEvent gets the ranking through this call.
void sendGetPeakRoadPlayerInfoEvent() {
    SendGamePacket(pkt::C2S_GetSubmitArenaPlayer{}, awaits<pkt::S2C_GetSubmitArenaPlayer>);
    sendGetPeakRoadRankListEvent();
}

void sendGetPeakRoadRankListEvent() {
    Rankings::requestSortData(SortType::SubmitArena, true);
}

void sendGetPeakRoadEnemyInfoEvent() {
    SendGamePacket(pkt::C2S_GetSubmitArenaRecord{}, awaits<pkt::S2C_GetSubmitArenaRecord>);
}

void sendPeakRoadAtkEvent(const std::string& targetId, const std::string& recordUuid) {
    SendGamePacket(pkt::C2S_SubmitArenaChallenge{targetId, recordUuid},
                   awaits<pkt::S2C_SubmitArenaChallenge>);
}

void sendGetPeakRoadRewardEvent(std::uint32_t threshold) {
    SendGamePacket(pkt::C2S_GetSubmitArenaReward{threshold}, awaits<pkt::S2C_GetSubmitArenaReward>);
}

void sendPeakRoadBuyTimesEvent(std::uint32_t type, std::uint32_t count) {
    SendGamePacket(pkt::C2S_BuySubmitArenaTime{type, count}, awaits<pkt::S2C_BuySubmitArenaTime>);
}

void sendPeakRoadUpdateTimesEvent() {
    SendGamePacket(pkt::C2S_SubmitArenaTimeData{}, awaits<pkt::S2C_SubmitArenaTimeData>);
}

namespace PeakRoadMsg {

// Has to run before the first request, so that the replies find a handler. The lambdas hold the
// pool by reference, which relies on the instance from get() outliving them.
void onModuleLoad() {
    using ScriptPacketManager::RegistScriptPacket;
    PeakRoadDataPool& pool = PeakRoadDataPool::get();
    RegistScriptPacket([&pool](const pkt::S2C_GetSubmitArenaData& msg) { pool.setInfoData(msg); });
    RegistScriptPacket([&pool](const pkt::S2C_GetSubmitArenaPlayer& msg) { pool.setPlayerInfo(msg); });
    RegistScriptPacket([&pool](const pkt::S2C_GetSubmitArenaRecord& msg) { pool.setEnemyInfo(msg); });
    RegistScriptPacket([&pool](const pkt::S2C_SubmitArenaChallenge& msg) { pool.receiveAtkEvent(msg); });
    RegistScriptPacket(
        [&pool](const pkt::S2C_GetSubmitArenaReward& msg) { pool.receiveGetRewardEvent(msg); });
    RegistScriptPacket([&pool](const pkt::S2C_BuySubmitArenaTime& msg) { pool.receiveBuyTimes(msg); });
    RegistScriptPacket([&pool](const pkt::S2C_SubmitArenaTimeData& msg) { pool.receiveTimeData(msg); });
    // None of the requests above awaits this packet, so its handler must cope with it at a moment
    // the player did not choose.
    RegistScriptPacket([&pool](const pkt::S2C_AddAllPlayerFixBounty& msg) { pool.receiveAddFixBounty(msg); });
}

}  // namespace PeakRoadMsg
