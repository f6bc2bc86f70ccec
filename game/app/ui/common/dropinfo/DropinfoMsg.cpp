/*
 * Sends the two awakening item requests and turns their replies into events, so windows listen to
 * the event manager and not to packets. A compose reply is passed on as a bare id; a decompose
 * reply is first checked against the item table and paired with its bag entry. registerHandlers
 * has to run before the first reply arrives.
 */
#include "app/ui/common/dropinfo/DropinfoMsg.h"

#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/InventoryPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/InventoryEvents.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/ItemTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/common/dropinfo/DropinfoEvents.h"

#include "engine/base/Log.h"

#include <memory>

namespace DropinfoMsg {

namespace {

constexpr std::string_view kAwakeningKind = "jxcom";

void onComposeRet(const pkt::SC_JxItemCOmposeRet& msg) {
    EventManager::sendEvent(evt::JUEXING_COMPOSE_RESULT{static_cast<std::int64_t>(msg.defineid)});
}

void onDeposeRet(const pkt::SC_JxItemDeposeRet& msg) {
    gamedata::CommodityRow* row = gamedata::loader().row<gamedata::CommodityRow>(msg.defineid);
    if (row == nullptr || row->pos != kAwakeningKind) {
        engine::log::error("decompose reply for item {}, which is not an awakening item", msg.defineid);
        return;
    }
    // The last one decomposed is gone from the bag: the change then carries a count of 0.
    bag::StackPtr entry = InventoryData::get().GetStack(ItemShowType::jxcom, msg.defineid);
    if (!entry) {
        // The substitute record keeps the config row, so listeners can still read the item's data
        // when the bag has no entry for it.
        entry =
            std::make_shared<bag::StackRecord>(bag::StackRecord{pkt::InventoryItem{msg.defineid, 0, 0}, row});
    }
    // The bag change is sent ahead of the decompose result.
    EventManager::sendEvent(evt::USE_ITEM_CHANGED{entry, std::int64_t{ItemShowType::jxcom}});
    EventManager::sendEvent(evt::JUEXING_FENJIE_RESULT{msg});
}

}  // namespace

void registerHandlers() {
    using ScriptPacketManager::RegistScriptPacket;
    // No packet id is given here: the handler's parameter type decides which reply it receives.
    RegistScriptPacket(onComposeRet);
    RegistScriptPacket(onDeposeRet);
}

void SendCS_JxItemCOmpose(std::int64_t defineid) {
    SendGamePacket(pkt::CS_JxItemCOmpose{static_cast<std::uint32_t>(defineid)},
                   awaits<pkt::SC_JxItemCOmposeRet>);
}

void SendCS_JxItemDepose(std::int64_t defineid, std::int64_t count) {
    // Both values travel as unsigned 32-bit numbers, so callers must pass a non-negative id and
    // count that fit.
    SendGamePacket(
        pkt::CS_JxItemDepose{static_cast<std::uint32_t>(defineid), static_cast<std::uint32_t>(count)},
        awaits<pkt::SC_JxItemDeposeRet>);
}

}  // namespace DropinfoMsg
