/*
 * Defines the messages of several mystery realm activities, grouped by the HSDB, VTMZ and XDTM
 * prefixes, with ids between 679 and 699. HSDB and XDTM each have an OpenDlg exchange that
 * delivers the state of the window, and further requests then draw, step, buy or claim. XDTMEvent,
 * XDTMShopItem and HSDBRecord have no id and travel only as list elements inside answers.
 */
#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/mystery/
// The mystery realm's messages: the mystery-realm windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

// Mystery realm.
HG_MESSAGE(CS_HSDB_Random, ClientToServer, 679, (std::uint8_t, tp), (std::uint8_t, times));
// The answer does not repeat tp or times, so the client must remember them if it needs to know
// which draw retlist belongs to.
HG_MESSAGE(SC_HSDB_Random, ServerToClient, 680, (std::uint32_t, normalunbind), (std::uint32_t, highunbind),
           (std::vector<std::uint32_t>, retlist));
HG_MESSAGE(CS_HSDB_OpenDlg, ClientToServer, 681);
HG_MESSAGE(SC_HSDB_OpenDlg, ServerToClient, 682, (std::int32_t, endtime), (std::int32_t, encendtime),
           (std::uint32_t, score), (std::uint8_t, normalsortno), (std::uint8_t, highsortno),
           (std::uint32_t, normalunbind), (std::uint32_t, highunbind), (std::uint32_t, normaltimes),
           (std::uint32_t, hightimes), (std::uint8_t, freetimesnormal), (std::uint8_t, freetimeshigh),
           (std::uint8_t, getenc));
// The answer is SC_WanFaSortData, id 1561, declared in MysterySortPacket.h with the player list;
// it repeats sorttype so the two can be matched.
HG_MESSAGE(CS_WanFaSortData, ClientToServer, 683, (std::uint8_t, sorttype));
HG_MESSAGE(CS_VTMZ_GetEnc, ClientToServer, 684, (std::uint8_t, wftype), (std::uint8_t, sorttype));
// The body is empty: neither wftype nor sorttype comes back, so the receiver cannot tell from the
// message which claim it confirms.
HG_MESSAGE(SC_VTMZ_GetEnc, ServerToClient, 685);
HG_MESSAGE(CS_XDTM_RanomStep, ClientToServer, 686, (std::uint8_t, times));
// Here step is signed and can hold a negative value, while step in CS_XDTM_FixStep and
// SC_XDTM_OpenDlg is an unsigned byte limited to 0 to 255.
HG_SCHEMA(XDTMEvent, (std::uint8_t, eventtype), (std::uint32_t, talkid), (std::int32_t, step),
          (std::vector<OneReward>, enclist));
HG_MESSAGE(SC_XDTM_RanomStep, ServerToClient, 687, (std::vector<XDTMEvent>, retlist));
HG_MESSAGE(CS_XDTM_OpenShop, ClientToServer, 688);
HG_SCHEMA(XDTMShopItem, (std::uint32_t, enctype), (std::uint32_t, id), (std::uint32_t, num),
          (std::uint8_t, priceoff), (std::uint32_t, price), (std::uint8_t, buytimes),
          (std::uint8_t, buyalreay), (std::uint8_t, no));
HG_MESSAGE(SC_XDTM_OpenShop, ServerToClient, 689, (std::vector<XDTMShopItem>, itemlist));
HG_MESSAGE(CS_XDTM_BuyGoods, ClientToServer, 690, (std::uint8_t, pos), (std::uint8_t, times));
// Only pos and times are repeated, so changes to the shop list have to be worked out from the
// XDTMShopItem entries already received.
HG_MESSAGE(SC_XDTM_BuyGoods, ServerToClient, 691, (std::uint8_t, pos), (std::uint8_t, times));
HG_MESSAGE(CS_XDTM_FixStep, ClientToServer, 692, (std::uint8_t, step));
HG_MESSAGE(CS_XDTM_OpenDlg, ClientToServer, 693);
HG_MESSAGE(SC_XDTM_OpenDlg, ServerToClient, 694, (std::int32_t, endtime), (std::int32_t, encendtime),
           (std::int32_t, times), (std::int32_t, freetimes), (std::uint8_t, step), (std::uint32_t, round),
           (std::uint32_t, score), (std::uint8_t, normalsortno), (std::uint8_t, highsortno),
           (std::uint8_t, getenc), (std::vector<std::uint8_t>, getenclist), (std::uint8_t, shop));
// Id 695 is not used here, so the numbering moves from 694 to 696.
HG_MESSAGE(CS_XDTM_RoundEnc, ClientToServer, 696, (std::uint8_t, id));
HG_MESSAGE(SC_XDTM_RoundEnc, ServerToClient, 697, (std::uint8_t, id));
HG_MESSAGE(CS_HSDB_GetRecord, ClientToServer, 698, (std::uint8_t, tp));
// The record has no tp of its own; the one in SC_HSDB_GetRecord applies to the whole list.
HG_SCHEMA(HSDBRecord, (std::string, name), (std::uint8_t, color), (std::uint32_t, time),
          (std::uint32_t, enctype), (std::uint32_t, id), (std::uint32_t, num));
HG_MESSAGE(SC_HSDB_GetRecord, ServerToClient, 699, (std::uint8_t, tp), (std::vector<HSDBRecord>, recordlist));

using MysteryPacketSchemas =
    SchemaList<CS_HSDB_Random, SC_HSDB_Random, CS_HSDB_OpenDlg, SC_HSDB_OpenDlg, CS_WanFaSortData,
               CS_VTMZ_GetEnc, SC_VTMZ_GetEnc, CS_XDTM_RanomStep, XDTMEvent, SC_XDTM_RanomStep,
               CS_XDTM_OpenShop, XDTMShopItem, SC_XDTM_OpenShop, CS_XDTM_BuyGoods, SC_XDTM_BuyGoods,
               CS_XDTM_FixStep, CS_XDTM_OpenDlg, SC_XDTM_OpenDlg, CS_XDTM_RoundEnc, SC_XDTM_RoundEnc,
               CS_HSDB_GetRecord, HSDBRecord, SC_HSDB_GetRecord>;

}  // namespace pkt
