/*
 * Connects the guide engine to the game server: the progress push goes straight to
 * `initServerInfo`, and the two senders put out one packet each.
 */
#include "app/ui/guide/GuideMsg.h"

#include "app/network/NetInit.h"
#include "app/public/CommonPacketActivity.h"
#include "app/public/GuidePacket.h"
#include "app/public/PacketEnum.h"
#include "app/ui/guide/GuideManager.h"

#include "engine/base/Log.h"

namespace GuideMsg {
namespace {

void onInitGuideData(const pkt::SC_InitGuideData& msg) {
    GuideManager::get().initServerInfo(msg.list);
}

}  // namespace

void registerHandlers() {
    ScriptPacketManager::RegistScriptPacket(onInitGuideData);
}

void sendChangeGuideEvent(std::int64_t pos) {
    // The packet field is 32 bits wide, so a position outside 1 to 4294967295 is logged and
    // dropped before the cast could wrap it.
    if (pos <= 0 || pos > static_cast<std::int64_t>(UINT32_MAX)) {
        engine::log::error("guide position {} cannot be reported", pos);
        return;
    }
    SendGamePacket(pkt::CS_ChangeGuideData{static_cast<std::uint32_t>(pos)});
}

void sendSkipGuideEvent() {
    SendGamePacket(pkt::CS_SkipGuideData{});
}

}  // namespace GuideMsg
