#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// The client inventory: item records, the list messages that fill and patch it, and the development
// steps of heroes, equipment, treasures and soul tools that several windows share. A message of one
// feature alone lives in that feature's header (WingPacket.h, TreasurePacket.h, SoulWeaponPacket.h,
// SoulWeaponForgingPacket.h).
namespace pkt {

// Item records and lists.
HG_SCHEMA(InventoryItem, (std::uint32_t, defineid), (std::uint32_t, count), (std::uint32_t, cretime));
HG_SCHEMA(PYStarInfo, (std::uint8_t, pos), (std::uint8_t, level), (std::uint16_t, exp));
HG_SCHEMA(PYHungeInfo, (std::uint8_t, type), (std::uint8_t, level), (std::uint16_t, exp));
HG_SCHEMA(PYData, (std::vector<PYStarInfo>, starlist), (std::vector<PYHungeInfo>, hungelist));
HG_SCHEMA(TalentData, (std::uint32_t, pos), (std::uint32_t, level));
HG_SCHEMA(HunLingData, (std::uint32_t, level), (std::uint32_t, exp));
HG_SCHEMA(InventoryPartner, (std::uint32_t, defineid), (std::string, uuid), (std::uint8_t, level),
          (std::uint32_t, curexp), (std::uint8_t, tplevel), (std::uint32_t, addatk),
          (std::uint32_t, addphydef), (std::uint32_t, addmagicdef), (std::uint32_t, addhp),
          (std::int8_t, cacheAddatk), (std::int8_t, cacheAddphydef), (std::int8_t, cacheAddmagicdef),
          (std::int8_t, cacheAddhp), (std::uint8_t, tmlevel), (std::uint32_t, tmexp), (std::uint8_t, jxlevel),
          (std::vector<std::uint32_t>, jxitems), (std::uint32_t, atkjx), (std::uint32_t, defjx),
          (std::uint32_t, mdefjx), (std::uint32_t, maxhpjx), (std::uint32_t, tmday),
          (std::vector<PYData>, pylist), (std::uint8_t, fslevel), (std::vector<TalentData>, talentlist),
          (std::uint32_t, talenttitleid), (std::vector<HunLingData>, jjlist), (std::int8_t, jinjiang),
          (std::uint32_t, battlebase), (std::uint16_t, xinfalevel), (std::uint16_t, breachlevel));
HG_SCHEMA(EquipExData, (std::uint8_t, upstarlevel), (std::uint32_t, upstarexp), (std::uint32_t, upstarlucky),
          (float, upstarsuc));
HG_SCHEMA(EquipJewelData, (std::uint32_t, upgradelevel), (std::uint32_t, upgradeexp),
          (std::uint32_t, quenchlevel), (std::uint32_t, quenchcount));
HG_SCHEMA(InventoryEquipment, (std::uint32_t, defineid), (std::string, uuid), (std::uint32_t, level),
          (std::uint32_t, jllevel), (std::uint32_t, jlexp), (std::uint32_t, recyclebind),
          (std::vector<EquipExData>, exdata), (EquipJewelData, jewel), (std::uint32_t, djlevel));
HG_SCHEMA(InventoryFabao, (std::uint32_t, defineid), (std::string, uuid), (std::uint32_t, level),
          (std::uint32_t, jllevel), (std::uint32_t, exp), (std::uint32_t, totalexp), (std::uint32_t, fllevel),
          (std::uint32_t, dclevel));
// The five lists below arrive under the S2C_ ids of the same names.
HG_SCHEMA(SC_InventoryList, (std::string, operate), (std::vector<InventoryItem>, items));
HG_ROUTES(SC_InventoryList, (ServerToClient, S2C_InventoryList, 1067));
HG_SCHEMA(SC_InventoryPartnerList, (std::string, operate), (std::vector<InventoryPartner>, items));
HG_ROUTES(SC_InventoryPartnerList, (ServerToClient, S2C_InventoryPartnerList, 1068));
HG_SCHEMA(SC_InventoryEquipmentList, (std::string, operate), (std::vector<InventoryEquipment>, items));
HG_ROUTES(SC_InventoryEquipmentList, (ServerToClient, S2C_InventoryEquipmentList, 1069));
HG_SCHEMA(SC_InventoryFabaoList, (std::string, operate), (std::vector<InventoryFabao>, items));
HG_ROUTES(SC_InventoryFabaoList, (ServerToClient, S2C_InventoryFabaoList, 1070));
HG_SCHEMA(WingExData, (std::uint8_t, upstarlevel), (std::uint32_t, upstarexp));
HG_SCHEMA(InventoryWing, (std::uint32_t, defineid), (std::string, uuid), (std::uint32_t, level),
          (std::uint32_t, tplevel), (std::uint32_t, jllevel), (std::vector<WingExData>, exdata),
          (std::vector<std::uint32_t>, gem), (std::uint32_t, jlexp));
HG_SCHEMA(SC_InventoryWingList, (std::string, operate), (std::vector<InventoryWing>, items));
HG_ROUTES(SC_InventoryWingList, (ServerToClient, S2C_InventoryWingList, 1071));

// Removal of a unique item.
HG_MESSAGE(SC_InvertoryItemDel, ServerToClient, 1083, (std::uint32_t, bagtype), (std::string, itemuuid));

// Item use and compose.
// Use and its reply travel under C2S_InventoryUseItem and S2C_InventoryUseItemRet.
HG_SCHEMA(CS_InventoryUseItem, (std::uint32_t, defineid), (std::uint32_t, selectpos),
          (std::uint32_t, usecount), (std::uint8_t, useflag));
HG_ROUTES(CS_InventoryUseItem, (ClientToServer, C2S_InventoryUseItem, 1084));
HG_SCHEMA(OneInvReward, (std::uint32_t, type), (std::uint32_t, defineid), (std::uint32_t, count));
// A record, despite its prefix.
HG_SCHEMA(SC_InventoryUseItemRet_One, (std::uint8_t, errorcode), (std::vector<OneInvReward>, getlist));
HG_SCHEMA(SC_InventoryUseItemRet, (std::vector<SC_InventoryUseItemRet_One>, uselist), (std::uint8_t, useflag),
          (std::uint32_t, defineid));
HG_ROUTES(SC_InventoryUseItemRet, (ServerToClient, S2C_InventoryUseItemRet, 1085));
HG_MESSAGE(CS_CommodityCompose, ClientToServer, 1086, (std::uint16_t, defineid), (std::uint8_t, count));
HG_MESSAGE(SC_CommodityCompose, ServerToClient, 1087, (std::uint8_t, err), (std::vector<OneReward>, Rewards));
HG_MESSAGE(CS_InventoryItemSPCompose, ClientToServer, 1088, (std::uint32_t, defineid), (std::uint8_t, count));
HG_MESSAGE(SC_InventoryItemSPCompose, ServerToClient, 1089, (std::uint32_t, defineid), (std::uint8_t, count));
HG_MESSAGE(CS_JxItemCOmpose, ClientToServer, 1090, (std::uint32_t, defineid));
HG_MESSAGE(SC_JxItemCOmposeRet, ServerToClient, 1091, (std::uint32_t, defineid));
HG_MESSAGE(CS_JxItemDepose, ClientToServer, 1092, (std::uint32_t, defineid), (std::uint32_t, count));
HG_MESSAGE(SC_JxItemDeposeRet, ServerToClient, 1093, (std::uint32_t, defineid), (std::uint32_t, shadd));

// Equipment development.
// Strengthen and refine go out under C2S_EquipQianghua and C2S_EquipJinglian.
HG_SCHEMA(CS_EquipQianghua, (std::string, uuid), (std::uint32_t, times));
HG_ROUTES(CS_EquipQianghua, (ClientToServer, C2S_EquipQianghua, 1094));
HG_MESSAGE(SC_EquipQianghuaRet, ServerToClient, 1095, (std::string, uuid), (std::uint8_t, uptimes),
           (std::uint8_t, uplevel), (std::uint8_t, bjtimes));
HG_SCHEMA(CS_EquipJinglian, (std::string, uuid), (std::uint16_t, jls1), (std::uint16_t, jls2),
          (std::uint16_t, jls3), (std::uint16_t, jls4));
HG_ROUTES(CS_EquipJinglian, (ClientToServer, C2S_EquipJinglian, 1096));
HG_MESSAGE(CS_EquipUpStar, ClientToServer, 1097, (std::string, uuid), (std::uint8_t, usetype));
HG_MESSAGE(SC_EquipUpStarRet, ServerToClient, 1098, (std::string, uuid), (std::uint8_t, usetype),
           (std::uint8_t, err), (std::uint8_t, issuc), (std::uint8_t, isdou), (std::uint32_t, addexp),
           (std::uint32_t, addvalue), (std::uint32_t, addsucratio), (std::uint32_t, addlucky));
HG_MESSAGE(C2S_EquipJewelImprove, ClientToServer, 1099, (std::string, uuid), (std::uint32_t, times));
HG_MESSAGE(S2C_EquipJewelImprove, ServerToClient, 1100, (std::string, uuid), (std::uint32_t, times),
           (std::uint32_t, retcode), (EquipJewelData, jewel));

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
HG_MESSAGE(SC_PartnerFengShen, ServerToClient, 1109, (std::string, uuid), (std::uint32_t, level));
HG_MESSAGE(CS_FengShenInit, ClientToServer, 1110, (std::string, uuid));
HG_MESSAGE(SC_FengShenInit, ServerToClient, 1111, (std::uint8_t, errorcode), (std::string, uuid),
           (std::vector<OneInvReward>, itemlist));

// Equipment forging.
HG_MESSAGE(CS_EquipDuanJin, ClientToServer, 1112, (std::string, uuid));

// Hero development.
HG_SCHEMA(CS_PartnerPeiyangRandom, (std::string, uuid), (std::uint8_t, pytype), (std::uint32_t, pytimes));
HG_ROUTES(CS_PartnerPeiyangRandom, (ClientToServer, C2S_PartnerPeiyangRandom, 1113));
HG_MESSAGE(SC_PartnerPeiyangRandom, ServerToClient, 1114, (std::string, uuid), (std::int32_t, hp),
           (std::int32_t, atk), (std::int32_t, def), (std::int32_t, mdef));
HG_SCHEMA(CS_PartnerPeiyangMakesure, (std::string, uuid));
HG_ROUTES(CS_PartnerPeiyangMakesure, (ClientToServer, C2S_PartnerPeiyangMakesure, 1115));
HG_MESSAGE(SC_PartnerPeiyangMakesure, ServerToClient, 1116, (std::string, uuid));
HG_SCHEMA(CS_PartnerTianming, (std::string, uuid), (std::string, count));
HG_ROUTES(CS_PartnerTianming, (ClientToServer, C2S_PartnerTianming, 1117));
HG_MESSAGE(SC_PartnerTianming, ServerToClient, 1118, (std::string, uuid), (std::uint32_t, tmlevel),
           (std::uint32_t, tmexp), (std::uint8_t, shengji), (std::uint32_t, tmday));
HG_SCHEMA(CS_PartnerAddJXItem, (std::string, uuid), (std::uint32_t, jxitem));
HG_ROUTES(CS_PartnerAddJXItem, (ClientToServer, C2S_PartnerAddJXItem, 1119));
HG_SCHEMA(CS_PartnerJuexing, (std::string, uuid));
HG_ROUTES(CS_PartnerJuexing, (ClientToServer, C2S_PartnerJuexing, 1120));

// Treasures, fragment snatching and wing gems.
HG_MESSAGE(CS_FaBaoDuanCai, ClientToServer, 1121, (std::string, uuid));
// Declared for the server: the tempering result comes in the treasure list.
HG_MESSAGE(SC_FaBaoDuanCai, ServerToClient, 1122, (std::uint8_t, ret), (std::uint32_t, dclevel));
HG_SCHEMA(CardReward, (std::uint32_t, defineid), (std::string, random), (std::uint32_t, rewardtype),
          (std::uint32_t, rewardid), (std::uint32_t, count));
HG_MESSAGE(S2C_FabaoMulctPkResult, ServerToClient, 1126, (std::uint32_t, errorcode),
           (std::vector<CardReward>, cardreward), (std::uint32_t, getexp), (std::uint32_t, getbind),
           (std::uint32_t, success));
HG_MESSAGE(CS_FabaoHuaHun, ClientToServer, 1135, (std::string, uuid));
HG_MESSAGE(SC_FabaoHuaHunRet, ServerToClient, 1136, (std::string, uuid), (std::uint32_t, define));
HG_SCHEMA(WingGemCompound, (std::uint32_t, defineid), (std::uint32_t, count));
HG_MESSAGE(CS_WingGemCompound, ClientToServer, 1137, (std::vector<WingGemCompound>, info),
           (std::uint8_t, index), (std::string, uuid));
HG_MESSAGE(SC_WingGemCompound, ServerToClient, 1138, (std::uint32_t, defineid));
HG_MESSAGE(CS_WingGemCompoundMore, ClientToServer, 1139, (std::vector<WingGemCompound>, info));

// Soul weapons.
HG_SCHEMA(WashAttr, (std::uint8_t, color), (std::string, attrname), (double, attrvalue), (bool, bLock));
HG_SCHEMA(InventorySoulWp, (std::uint32_t, defineid), (std::string, uuid), (std::uint16_t, qhlevel),
          (std::uint32_t, qhexp), (std::uint16_t, jjlevel), (std::uint16_t, upstarlevel),
          (std::vector<WashAttr>, washs), (std::vector<WashAttr>, preattr), (bool, isreplace));
HG_MESSAGE(SC_InventorySoulWpList, ServerToClient, 1144, (std::string, operate),
           (std::vector<InventorySoulWp>, items));

// Soul-weapon development.
HG_SCHEMA(UseItemData, (std::string, itemid), (std::uint32_t, type));
HG_SCHEMA(FastUseItemData, (std::string, itemid), (std::uint32_t, type), (std::uint32_t, num));

// Soul tools.
HG_SCHEMA(SoulToolextraAttr, (std::string, attrname), (double, attrvalue));
HG_SCHEMA(InventorySoulTool, (std::uint32_t, defineid), (std::string, uuid), (std::uint32_t, qhlevel),
          (std::uint32_t, qhexp), (std::vector<SoulToolextraAttr>, extraAttr));
HG_MESSAGE(SC_InventorySoulToolList, ServerToClient, 1154, (std::string, operate),
           (std::vector<InventorySoulTool>, items));
HG_MESSAGE(CS_SoulToolQiangHua, ClientToServer, 1155, (std::string, uuid),
           (std::vector<std::string>, useitemuuidlist));
HG_MESSAGE(SC_SoulToolQiangHua, ServerToClient, 1156, (std::uint8_t, ret));

// Every schema of the module, in declaration order.
using InventoryPacketSchemas =
    SchemaList<InventoryItem, PYStarInfo, PYHungeInfo, PYData, TalentData, HunLingData, InventoryPartner,
               EquipExData, EquipJewelData, InventoryEquipment, InventoryFabao, SC_InventoryList,
               SC_InventoryPartnerList, SC_InventoryEquipmentList, SC_InventoryFabaoList, WingExData,
               InventoryWing, SC_InventoryWingList, SC_InvertoryItemDel, CS_InventoryUseItem, OneInvReward,
               SC_InventoryUseItemRet_One, SC_InventoryUseItemRet, CS_CommodityCompose, SC_CommodityCompose,
               CS_InventoryItemSPCompose, SC_InventoryItemSPCompose, CS_JxItemCOmpose, SC_JxItemCOmposeRet,
               CS_JxItemDepose, SC_JxItemDeposeRet, CS_EquipQianghua, SC_EquipQianghuaRet, CS_EquipJinglian,
               CS_EquipUpStar, SC_EquipUpStarRet, C2S_EquipJewelImprove, S2C_EquipJewelImprove,
               CS_FabaoQianghua, CS_FabaoJinglian, CS_FabaoFuLing, CS_PartnerUpgrade, SC_PartnerUpgrade,
               CS_PartnerTupo, CS_PartnerFengShen, SC_PartnerTupo, SC_PartnerFengShen, CS_FengShenInit,
               SC_FengShenInit, CS_EquipDuanJin, CS_PartnerPeiyangRandom, SC_PartnerPeiyangRandom,
               CS_PartnerPeiyangMakesure, SC_PartnerPeiyangMakesure, CS_PartnerTianming, SC_PartnerTianming,
               CS_PartnerAddJXItem, CS_PartnerJuexing, CS_FaBaoDuanCai, SC_FaBaoDuanCai, CardReward,
               S2C_FabaoMulctPkResult, CS_FabaoHuaHun, SC_FabaoHuaHunRet, WingGemCompound, CS_WingGemCompound,
               SC_WingGemCompound, CS_WingGemCompoundMore, WashAttr, InventorySoulWp, SC_InventorySoulWpList,
               UseItemData, FastUseItemData, SoulToolextraAttr, InventorySoulTool, SC_InventorySoulToolList,
               CS_SoulToolQiangHua, SC_SoulToolQiangHua>;

}  // namespace pkt
