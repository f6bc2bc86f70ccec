#pragma once

#include "app/public/InventoryPacket.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/bag/
// The bag's messages: the bag windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// module `InventoryPacket`.
namespace pkt {

// The five lists below arrive under the S2C_ ids of the same names.
HG_SCHEMA(SC_InventoryList, (std::string, operate), (std::vector<InventoryItem>, items));
HG_ROUTES(SC_InventoryList, (ServerToClient, S2C_InventoryList, 1067));
HG_SCHEMA(SC_InventoryPartnerList, (std::string, operate), (std::vector<InventoryPartner>, items));
HG_ROUTES(SC_InventoryPartnerList, (ServerToClient, S2C_InventoryPartnerList, 1068));
HG_SCHEMA(SC_InventoryEquipmentList, (std::string, operate), (std::vector<InventoryEquipment>, items));
HG_ROUTES(SC_InventoryEquipmentList, (ServerToClient, S2C_InventoryEquipmentList, 1069));
HG_SCHEMA(SC_InventoryFabaoList, (std::string, operate), (std::vector<InventoryFabao>, items));
HG_ROUTES(SC_InventoryFabaoList, (ServerToClient, S2C_InventoryFabaoList, 1070));
HG_SCHEMA(SC_InventoryWingList, (std::string, operate), (std::vector<InventoryWing>, items));
HG_ROUTES(SC_InventoryWingList, (ServerToClient, S2C_InventoryWingList, 1071));

// Removal of a unique item.
HG_MESSAGE(SC_InvertoryItemDel, ServerToClient, 1083, (std::uint32_t, bagtype), (std::string, itemuuid));

// Item use and compose.
// Use and its reply travel under C2S_InventoryUseItem and S2C_InventoryUseItemRet.
HG_SCHEMA(CS_InventoryUseItem, (std::uint32_t, defineid), (std::uint32_t, selectpos),
          (std::uint32_t, usecount), (std::uint8_t, useflag));
HG_ROUTES(CS_InventoryUseItem, (ClientToServer, C2S_InventoryUseItem, 1084));
HG_SCHEMA(SC_InventoryUseItemRet, (std::vector<SC_InventoryUseItemRet_One>, uselist), (std::uint8_t, useflag),
          (std::uint32_t, defineid));
HG_ROUTES(SC_InventoryUseItemRet, (ServerToClient, S2C_InventoryUseItemRet, 1085));
HG_MESSAGE(CS_CommodityCompose, ClientToServer, 1086, (std::uint16_t, defineid), (std::uint8_t, count));
HG_MESSAGE(CS_InventoryItemSPCompose, ClientToServer, 1088, (std::uint32_t, defineid), (std::uint8_t, count));
HG_MESSAGE(SC_InventoryItemSPCompose, ServerToClient, 1089, (std::uint32_t, defineid), (std::uint8_t, count));

// Equipment development.
// Strengthen and refine go out under C2S_EquipQianghua and C2S_EquipJinglian.
HG_SCHEMA(CS_EquipQianghua, (std::string, uuid), (std::uint32_t, times));
HG_ROUTES(CS_EquipQianghua, (ClientToServer, C2S_EquipQianghua, 1094));
HG_SCHEMA(CS_EquipJinglian, (std::string, uuid), (std::uint16_t, jls1), (std::uint16_t, jls2),
          (std::uint16_t, jls3), (std::uint16_t, jls4));
HG_ROUTES(CS_EquipJinglian, (ClientToServer, C2S_EquipJinglian, 1096));
HG_MESSAGE(CS_EquipUpStar, ClientToServer, 1097, (std::string, uuid), (std::uint8_t, usetype));
HG_MESSAGE(C2S_EquipJewelImprove, ClientToServer, 1099, (std::string, uuid), (std::uint32_t, times));

// Treasure strengthen, refine and fuling.
// Treasure strengthen and refine go out under C2S_FabaoQianghua and C2S_FabaoJinglian.
HG_SCHEMA(CS_FabaoQianghua, (std::string, uuid), (std::vector<std::string>, costuuidlist));
HG_ROUTES(CS_FabaoQianghua, (ClientToServer, C2S_FabaoQianghua, 1101));
HG_SCHEMA(CS_FabaoJinglian, (std::string, uuid));
HG_ROUTES(CS_FabaoJinglian, (ClientToServer, C2S_FabaoJinglian, 1102));
HG_MESSAGE(CS_FabaoFuLing, ClientToServer, 1103, (std::string, uuid));

// Hero development.
// Level-up, breakthrough, cultivation, destiny and awakening requests go out under C2S_ ids; the level-up and
// breakthrough replies come in under S2C_ ids.
HG_SCHEMA(CS_PartnerUpgrade, (std::string, uuid), (std::vector<std::string>, costuuidlist));
HG_ROUTES(CS_PartnerUpgrade, (ClientToServer, C2S_PartnerUpgrade, 1104));
HG_SCHEMA(SC_PartnerUpgrade, (std::string, uuid), (std::uint32_t, level), (std::uint32_t, exp));
HG_ROUTES(SC_PartnerUpgrade, (ServerToClient, S2C_PartnerUpgrade, 1105));
HG_SCHEMA(CS_PartnerTupo, (std::string, uuid));
HG_ROUTES(CS_PartnerTupo, (ClientToServer, C2S_PartnerTupo, 1106));
HG_MESSAGE(CS_PartnerFengShen, ClientToServer, 1107, (std::string, uuid));
HG_SCHEMA(SC_PartnerTupo, (std::string, uuid), (std::uint32_t, level));
HG_ROUTES(SC_PartnerTupo, (ServerToClient, S2C_PartnerTupo, 1108));
HG_MESSAGE(CS_FengShenInit, ClientToServer, 1110, (std::string, uuid));
HG_MESSAGE(SC_FengShenInit, ServerToClient, 1111, (std::uint8_t, errorcode), (std::string, uuid),
           (std::vector<OneInvReward>, itemlist));

// Equipment forging.
HG_MESSAGE(CS_EquipDuanJin, ClientToServer, 1112, (std::string, uuid));

// Hero development.
HG_SCHEMA(CS_PartnerPeiyangRandom, (std::string, uuid), (std::uint8_t, pytype), (std::uint32_t, pytimes));
HG_ROUTES(CS_PartnerPeiyangRandom, (ClientToServer, C2S_PartnerPeiyangRandom, 1113));
HG_SCHEMA(CS_PartnerPeiyangMakesure, (std::string, uuid));
HG_ROUTES(CS_PartnerPeiyangMakesure, (ClientToServer, C2S_PartnerPeiyangMakesure, 1115));
HG_MESSAGE(SC_PartnerPeiyangMakesure, ServerToClient, 1116, (std::string, uuid));
HG_SCHEMA(CS_PartnerAddJXItem, (std::string, uuid), (std::uint32_t, jxitem));
HG_ROUTES(CS_PartnerAddJXItem, (ClientToServer, C2S_PartnerAddJXItem, 1119));
HG_SCHEMA(CS_PartnerJuexing, (std::string, uuid));
HG_ROUTES(CS_PartnerJuexing, (ClientToServer, C2S_PartnerJuexing, 1120));

// Treasures, fragment snatching and wing gems.
HG_MESSAGE(CS_FaBaoDuanCai, ClientToServer, 1121, (std::string, uuid));
HG_MESSAGE(CS_FabaoHuaHun, ClientToServer, 1135, (std::string, uuid));
HG_MESSAGE(SC_FabaoHuaHunRet, ServerToClient, 1136, (std::string, uuid), (std::uint32_t, define));
HG_MESSAGE(CS_WingGemCompoundMore, ClientToServer, 1139, (std::vector<WingGemCompound>, info));
HG_MESSAGE(SC_InventorySoulToolList, ServerToClient, 1154, (std::string, operate),
           (std::vector<InventorySoulTool>, items));
HG_MESSAGE(CS_SoulToolQiangHua, ClientToServer, 1155, (std::string, uuid),
           (std::vector<std::string>, useitemuuidlist));

using BagPacketSchemas =
    SchemaList<SC_InventoryList, SC_InventoryPartnerList, SC_InventoryEquipmentList, SC_InventoryFabaoList,
               SC_InventoryWingList, SC_InvertoryItemDel, CS_InventoryUseItem, SC_InventoryUseItemRet,
               CS_CommodityCompose, CS_InventoryItemSPCompose, SC_InventoryItemSPCompose, CS_EquipQianghua,
               CS_EquipJinglian, CS_EquipUpStar, C2S_EquipJewelImprove, CS_FabaoQianghua, CS_FabaoJinglian,
               CS_FabaoFuLing, CS_PartnerUpgrade, SC_PartnerUpgrade, CS_PartnerTupo, CS_PartnerFengShen,
               SC_PartnerTupo, CS_FengShenInit, SC_FengShenInit, CS_EquipDuanJin, CS_PartnerPeiyangRandom,
               CS_PartnerPeiyangMakesure, SC_PartnerPeiyangMakesure, CS_PartnerAddJXItem, CS_PartnerJuexing,
               CS_FaBaoDuanCai, CS_FabaoHuaHun, SC_FabaoHuaHunRet, CS_WingGemCompoundMore,
               SC_InventorySoulToolList, CS_SoulToolQiangHua>;

}  // namespace pkt
