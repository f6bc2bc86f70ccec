/*
 * Turns soul-weapon requests into packets and two server messages into events. Each send function
 * copies its arguments into one packet and returns without a result, so callers learn the outcome
 * from later events. The two receive functions are private to this file and do nothing until
 * onModuleLoad has registered them. The same call also fills a core hook, which lets other code
 * open the fragment window without naming it.
 */
#include "app/ui/hunbing/HunBingMsg.h"
#include "app/global/CoreHooks.h"
#include "app/public/SoulWeaponPacket.h"
#include "app/scene/GameScene.h"
#include "app/ui/hunbing/HunBingDataPool.h"
#include "app/ui/hunbing/HunBingSuipianUI.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/InventoryPacket.h"
#include "app/public/PacketEnum.h"
#include "app/ui/hunbing/HunBingEvents.h"
#include "app/ui/hunbing/HunbingWindowIds.h"

#include "engine/base/Log.h"

#include <utility>
#include <vector>

namespace HunBingMsg {
namespace {

void Recv_SC_SoulWpStopWash(const pkt::SC_SoulWpStopWash& msg) {
    EventManager::sendEvent(evt::STOP_ONEKEY_XILIAN{msg.uuid});
}

// The braces fill each entry by position, so their order must match the one HunBingStrongestEntry
// expects. An empty message still fires the event, with an empty list.
void Recv_SC_SoulWpRankList(const pkt::SC_SoulWpRankList& msg) {
    std::vector<HunBingStrongestEntry> list;
    list.reserve(msg.list.size());
    for (const pkt::SoulWpRankEntry& entry : msg.list) {
        list.push_back(
            {entry.playername, entry.servername, entry.defineid, entry.jjlevel, entry.zdl, entry.tiltleid});
    }
    EventManager::sendEvent(evt::HUNBING_STRONGEST_UPDATE{std::move(list)});
}

}  // namespace

void send_CS_SoulWpQianghua(const std::string& uuid, const HunBingDataPool::ChosenList& chosen,
                            std::uint8_t times) {
    pkt::CS_SoulWpQianghua msg;
    msg.uuid = uuid;
    msg.qhtimes = times;
    for (const auto& entry : chosen) {
        // Empty slots are skipped, so slot positions are not sent: A, empty, B goes out as the two
        // items A, B. With no slot filled the packet is still sent, with an empty list.
        if (entry) {
            msg.useitemlist.push_back({entry->itemid, static_cast<std::uint32_t>(entry->type)});
        }
    }
    SendGamePacket(msg);
}

void send_CS_SoulWpFastQianghua(const std::string& uuid, const std::vector<FastMaterial>& materials) {
    pkt::CS_SoulWpFastQianghua msg;
    msg.uuid = uuid;
    for (const FastMaterial& material : materials) {
        // The id travels as decimal text, while type and count are narrowed to 32 bits, so callers
        // must pass values that fit.
        msg.useitemlist.push_back({std::to_string(material.itemid), static_cast<std::uint32_t>(material.type),
                                   static_cast<std::uint32_t>(material.count)});
    }
    SendGamePacket(msg, awaits<pkt::SC_InventorySoulWpList>);
}

void send_CS_SoulWpJinJie(const std::string& uuid) {
    SendGamePacket(pkt::CS_SoulWpJinJie{uuid});
}

void send_CS_SoulWpUpStar(const std::string& uuid) {
    SendGamePacket(pkt::CS_SoulWpUpStar{uuid});
}

void send_CS_SoulWpWash(const std::string& uuid, std::uint8_t type) {
    SendGamePacket(pkt::CS_SoulWpWash{uuid, type});
}

void send_CS_SoulWpCastSoul(const std::string& uuid, std::uint8_t index, std::uint32_t stone) {
    SendGamePacket(pkt::CS_SoulWpCastSoul{uuid, index, stone});
}

void send_CS_SoulWpLockAttr(const std::string& uuid, std::uint8_t line) {
    SendGamePacket(pkt::CS_SoulWpLockAttr{uuid, line});
}

void send_CS_SoulWpReplace(const std::string& uuid) {
    SendGamePacket(pkt::CS_SoulWpReplace{uuid});
}

void send_CS_SoulWpRequestRank() {
    SendGamePacket(pkt::CS_SoulWpRequestRank{});
}

void onModuleLoad() {
    ScriptPacketManager::RegistScriptPacket(Recv_SC_SoulWpStopWash);
    ScriptPacketManager::RegistScriptPacket(Recv_SC_SoulWpRankList);
    // A fragment id opens page 1 as it is. Otherwise the id is a soul weapon's, and HunBingTable
    // has to yield the fragment id that page 2 is opened with; when it yields none, no window
    // opens.
    CoreHooks::helper().showSoulWeaponInfo = [](std::int64_t defineId, bool isFragment) {
        if (isFragment) {
            openWindow(eUI::UI_HunBingSuipianUI, HunBingSuipianUI::Args{.fragment = defineId, .page = 1});
        } else if (const auto fragment = HunBingDataPool::HunBingTable(defineId)) {
            openWindow(eUI::UI_HunBingSuipianUI, HunBingSuipianUI::Args{.fragment = *fragment, .page = 2});
        }
    };
}

}  // namespace HunBingMsg

HG_REGISTER_MODULE(HunBingMsg::kModule, HunBingMsg::onModuleLoad);
