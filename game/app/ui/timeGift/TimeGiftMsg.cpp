/*
 * Sends the claim for one half of a timed gift and hands the three server messages about these
 * gifts to the shared TimeGiftDataPool.
 */
#include "app/ui/timeGift/TimeGiftMsg.h"

#include "app/network/NetInit.h"
#include "app/public/TimeGiftPacket.h"
#include "app/ui/timeGift/TimeGiftDataPool.h"

void sendTimeGiftGetRewardEvent(std::int64_t defineId, std::uint32_t charge) {
    // The packet carries the id as 32 bits, so only ids from 0 to 4294967295 arrive unchanged.
    SendGamePacket(pkt::C2S_BeginnerGiftGetReward{static_cast<std::uint32_t>(defineId), charge},
                   awaits<pkt::S2C_BeginnerGiftGetReward>);
}

namespace TimeGiftMsg {

void onModuleLoad() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(
        [](const pkt::S2C_BeginnerGiftData& state) { TimeGiftDataPool::get().setInfoData(state); });
    RegistScriptPacket(
        [](const pkt::S2C_BeginnerGiftRecord& record) { TimeGiftDataPool::get().updateInfoData(record); });
    RegistScriptPacket(
        [](const pkt::S2C_BeginnerGiftGetReward& reply) { TimeGiftDataPool::get().receiveGetReward(reply); });
}

}  // namespace TimeGiftMsg
