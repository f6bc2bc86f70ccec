#pragma once

// A bag of one hero, "h-1" (definition 21001, level 1) alone at lineup position 1, wearing `uuid` in the
// slot of `slotType` (a `FormationPosType`), pushed as the game server sends a full lineup.

#include "support/TestClient.h"

#include "app/public/BagPacket.h"
#include "app/public/FormationPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/LineupPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/bagsystem/ItemConstants.h"

#include <string>

inline void wearOnTheOnlyHero(TestClient& client, int slotType, const std::string& uuid) {
    pkt::InventoryPartner hero{};
    hero.uuid = "h-1";
    hero.defineid = 21001;
    hero.level = 1;
    client.push(PktType::S2C_InventoryPartnerList, pkt::SC_InventoryPartnerList{"updateall", {hero}});
    pkt::FormationOnePartner slots;
    slots.uuidlist.resize(FormationPosType::soultool9);
    slots.uuidlist[FormationPosType::partner - 1] = "h-1";
    slots.uuidlist[static_cast<std::size_t>(slotType) - 1] = uuid;
    pkt::FormationPartnerPacket msg{};
    msg.partners = {slots};
    msg.buzhen = {1, 2, 3, 4, 5, 6};
    client.push(PktType::S2C_PlayerFormation, msg);
}
