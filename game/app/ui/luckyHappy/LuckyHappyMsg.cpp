/*
 * Sends the carnival's state and hit requests and passes the server's replies on. A state goes
 * into LuckyHappyDataPool and then out as a notice without contents, while hit replies travel
 * inside their notices and are not stored. The egg window listens for these notices, so the
 * network code here never touches it directly.
 */
#include "app/ui/luckyHappy/LuckyHappyMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/CommonPacketCarnival.h"
#include "app/public/LuckyCarnivalPacket.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/luckyHappy/LuckyHappyDataPool.h"
#include "app/ui/luckyHappy/LuckyHappyEvents.h"

#include "engine/base/Log.h"

void reqUpdateLuckyHappyData() {
    SendGamePacket(pkt::CS_LuckyCarnivalMain{}, awaits<pkt::SC_LuckyCarnivalMainRet>);
}

void reqLuckyHappyHit(std::uint8_t number, std::uint32_t money) {
    SendGamePacket(pkt::CS_LuckyCarnivalStart{number, money});
}

namespace {

void RecvS2C_updateLuckyHappyData(const pkt::SC_LuckyCarnivalMainRet& state) {
    engine::log::info("lucky carnival: open {}, period {}, {} eggs, luck {}, {} s left", state.OpenFlag,
                      state.Defineid, state.state.size(), state.LuckValue, state.CountDown);
    LuckyHappyDataPool& pool = LuckyHappyDataPool::get();
    pool.setBaseInfo(state);
    // Must follow setBaseInfo, because it reads the stored flag. It is sent for a closed carnival
    // too, so the button can go away.
    pool.isOpen();
    if (state.OpenFlag == 1) {
        // The egg window reads the pool when this arrives, so the pool has to be filled already.
        EventManager::sendEvent(EVT::LUCKYHAPPY_UPDATE_MAINUI);
    }
}

void luckyHappyLoad() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(RecvS2C_updateLuckyHappyData);
    RegistScriptPacket([](const pkt::SC_LuckyCarnivalReward& reply) {
        EventManager::sendEvent(evt::LUCKYHAPPY_HIT_RESULT{reply});
    });
    RegistScriptPacket([](const pkt::SC_Lucky_AllRewards& reply) {
        EventManager::sendEvent(evt::LUCKYHAPPY_HITALL_RESULT{reply});
    });
    EnterMainCall::replace("reqUpdateLuckyHappyData", [] { reqUpdateLuckyHappyData(); });
    MainSceneExit::keepForReconnect("LuckyHappyDataPool", [] { LuckyHappyDataPool::get().reset(); });
}

}  // namespace

HG_REGISTER_MODULE("app/ui/luckyHappy/LuckyHappyMsg", luckyHappyLoad);
