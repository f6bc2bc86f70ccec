/*
 * Sends the wing requests to the server and brings its replies into the client. The handlers for
 * stars, advance and inlay write the reply into the inventory's wing record, announce it by event,
 * and then hand the record to the formation runtime if the wing is worn. The record changes before
 * the event goes out, so listeners that fetch it find the new values. The strengthen and refine
 * handlers write no record; they only announce and resync. onModuleLoad prepares the config data
 * and registers the handlers.
 */
#include "app/ui/wing/WingMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/PacketEnum.h"
#include "app/public/WingPacket.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/knight/Knight.h"
#include "app/ui/wing/WingDataPool.h"
#include "app/ui/wing/WingEvents.h"

#include "engine/base/Log.h"

namespace WingMsg {
namespace {

// A worn wing's record goes to the formation runtime again, which recomputes the lineup.
void resyncWing(const std::string& uuid) {
    if (uuid.empty()) {
        return;
    }
    const WornAt worn = isFormationWing(uuid);
    // A wing in the bag has no lineup position, so there is nothing to recompute for it.
    if (!worn.found || worn.position < 1) {
        return;
    }
    const bag::WingPtr record = InventoryData::get().GetWingDataWithUUID(uuid);
    if (!record) {
        return;
    }
    FormationRuntimeMgr& runtime = FormationRuntimeMgr::get();
    // The new record has to be in place before getruntime, which would otherwise work from the old
    // one.
    runtime.syncitem(worn.position, FormationPosType::wing, record);
    runtime.getruntime();
}

// Null tells the handler to drop the reply; the packet name serves only the log line.
bag::WingPtr wingOrLog(const std::string& uuid, const char* reply) {
    bag::WingPtr record = InventoryData::get().GetWingDataWithUUID(uuid);
    if (!record) {
        engine::log::error("wing: {} names the wing {}, which the inventory does not hold; ignored", reply,
                           uuid);
    }
    return record;
}

HG_REGISTER_MODULE(kModule, onModuleLoad);

}  // namespace

void SendCS_WingQianghua(const std::string& uuid) {
    SendGamePacket(pkt::CS_WingQianghua{uuid});
}

void SendCS_WingQianghua_Ten(const std::string& uuid) {
    SendGamePacket(pkt::CS_WingQianghuaTen{uuid});
}

void SendCS_WingRefine(const std::string& uuid, const std::array<std::uint16_t, 4>& stones) {
    SendGamePacket(pkt::CS_WingJinglian{uuid, stones[0], stones[1], stones[2], stones[3]});
}

void SendCS_WingUpdateStar(const std::string& uuid) {
    SendGamePacket(pkt::CS_WingUpdateStar{uuid}, awaits<pkt::SC_WingUpdateStar>);
}

void SendCS_WingJinjie(const std::string& uuid) {
    SendGamePacket(pkt::CS_WingJinjie{uuid}, awaits<pkt::SC_WingJinjieRet>);
}

void SendCS_WingInlay(const Inlay& inlay) {
    SendGamePacket(pkt::CS_WingInlay{inlay.uuid, inlay.index, inlay.defineid}, awaits<pkt::SC_WingInlay>);
}

void SendCS_WingGemCompose(const std::string& uuid, std::uint8_t index) {
    // The fields are named because this packet has the index before the uuid, the reverse of the
    // parameters.
    SendGamePacket(pkt::CS_WingGemCompound{.index = index, .uuid = uuid}, awaits<pkt::SC_WingGemCompound>);
}

void RecvSC_WingQianghua_Ok(const pkt::SC_WingQianghuaRet& reply) {
    EventManager::sendEvent(evt::WINGQIANGHUA_OK{reply});
    resyncWing(reply.uuid);
}

void RecvSC_WingRefine_Ok(const pkt::SC_WingJinglianRet& reply) {
    EventManager::sendEvent(evt::WINGREFINE_OK{reply});
    resyncWing(reply.uuid);
}

void RecvS2C_WingUpdateStar(const pkt::SC_WingUpdateStar& reply) {
    if (reply.err != 0) {
        return;
    }
    const bag::WingPtr record = wingOrLog(reply.uuid, "SC_WingUpdateStar");
    if (!record) {
        return;
    }
    std::vector<pkt::WingExData>& exdata = record->data.exdata;
    // Star data lives in the first entry, which a wing without any gets here, so front() is valid.
    if (exdata.empty()) {
        exdata.push_back({});
    }
    pkt::WingExData& stars = exdata.front();
    stars.upstarexp = reply.curexp;
    // Code 2 announces a gained star, code 1 only new experience. From star 3, a reply with 4
    // stores it and also updates the development window; a reply with 3 changes the experience
    // alone.
    if (stars.upstarlevel < reply.star) {
        // The field holds one byte, so the value is capped: 300 is stored as 255 and does not wrap
        // to 44.
        stars.upstarlevel = static_cast<std::uint8_t>(std::min<std::uint32_t>(reply.star, 255));
        EventManager::sendEvent(evt::WINGYUHUA_OK{2, reply.isdou, reply.addexp});
        EventManager::sendEvent(EVT::WINGDEVELOPEUI_UPDATE);
    } else {
        EventManager::sendEvent(evt::WINGYUHUA_OK{1, reply.isdou, reply.addexp});
    }
    resyncWing(reply.uuid);
}

void RecvSC_WingJinjie(const pkt::SC_WingJinjieRet& reply) {
    const bag::WingPtr record = wingOrLog(reply.uuid, "SC_WingJinjieRet");
    if (!record) {
        return;
    }
    // A stored record always has its row: an advance to a wing the tables lack keeps the old one.
    bag::WingsRow* row = gamedata::loader().row<bag::WingsRow>(reply.defineid);
    if (row == nullptr) {
        engine::log::error("wing: advance of {} to {}, which wings lacks; the record keeps {}", reply.uuid,
                           reply.defineid, record->data.defineid);
        return;
    }
    // The id and the row change together, after the lookup has succeeded, so the record never
    // pairs a new id with an old row.
    record->data.defineid = reply.defineid;
    record->row = row;
    EventManager::sendEvent(evt::WINGJINJIE_OK{record->data});
    EventManager::sendEvent(EVT::WINGDEVELOPEUI_UPDATE);
    resyncWing(reply.uuid);
}

void RecvSC_WingInlay(const pkt::SC_WingInlay& reply) {
    const bag::WingPtr record = wingOrLog(reply.uuid, "SC_WingInlay");
    if (!record) {
        return;
    }
    // Sockets count from 1, as the inlay pages number them.
    if (reply.index < 1 || reply.index > WingGemMaxIndex) {
        engine::log::error("wing: SC_WingInlay for socket {} of {}; a wing has sockets 1 to {}", reply.index,
                           reply.uuid, WingGemMaxIndex);
        return;
    }
    std::vector<std::uint32_t>& gems = record->data.gem;
    // Padding with zeros adds empty sockets and keeps the gems already there; a full list is
    // untouched.
    if (gems.size() < static_cast<std::size_t>(WingGemMaxIndex)) {
        gems.resize(static_cast<std::size_t>(WingGemMaxIndex), 0);
    }
    // Socket 3 is element 2. An id of 0 empties the socket.
    gems[static_cast<std::size_t>(reply.index) - 1] = reply.defineid;
    EventManager::sendEvent(EVT::WINGINLAY_OK);
    resyncWing(reply.uuid);
}

void onModuleLoad() {
    // A config error is logged and not passed on, so the reply handlers below are registered even
    // then.
    try {
        WingDataPool::get().initData();
    } catch (const gamedata::ConfigError& error) {
        engine::log::error("wing: the wing tables cannot be read ({}); the wing pages have no config",
                           error.what());
    }
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(RecvSC_WingQianghua_Ok);
    RegistScriptPacket(RecvSC_WingRefine_Ok);
    RegistScriptPacket(RecvS2C_WingUpdateStar);
    RegistScriptPacket(RecvSC_WingJinjie);
    RegistScriptPacket(RecvSC_WingInlay);
}

}  // namespace WingMsg
