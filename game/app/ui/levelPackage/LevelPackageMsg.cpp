/*
 * Sends the gift and exchange requests and routes the server's three level gift packets into
 * LevelPackageDataPool. Each request names the reply type it awaits, while the handlers registered
 * by loadLevelPackageMsg carry the contents on to the pool. That function must therefore have run
 * before a reply can reach the pool. It also hands MainSceneExit a reset of the pool, registered
 * under the pool's name.
 */
#include "app/ui/levelPackage/LevelPackageMsg.h"

#include "app/ModuleRegistry.h"
#include "app/network/NetInit.h"
#include "app/public/LevelPackagePacket.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/levelPackage/LevelPackageDataPool.h"

void sendGetLevelGiftEvent(std::uint32_t level, bool charge) {
    SendGamePacket(pkt::C2S_GetLevelGift{level, charge}, awaits<pkt::S2C_GetLevelGift>);
}

void sendGetExchangeEvent(std::uint32_t level, std::uint32_t index) {
    SendGamePacket(pkt::C2S_LevelGiftExchange{level, index}, awaits<pkt::S2C_LevelGiftExchange>);
}

namespace {

void loadLevelPackageMsg() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(
        [](const pkt::S2C_GetLevelGiftData& msg) { LevelPackageDataPool::get().setInfoData(msg); });
    RegistScriptPacket(
        [](const pkt::S2C_GetLevelGift& reply) { LevelPackageDataPool::get().receiveGetEvent(reply); });
    RegistScriptPacket([](const pkt::S2C_LevelGiftExchange& reply) {
        LevelPackageDataPool::get().receiveGetEchange(reply);
    });
    MainSceneExit::keepForReconnect("LevelPackageDataPool", [] { LevelPackageDataPool::get().reset(); });
}

}  // namespace

HG_REGISTER_MODULE("app/ui/levelPackage/LevelPackageMsg", loadLevelPackageMsg);
