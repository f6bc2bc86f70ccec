#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// The client inventory: item records, the list messages that fill and patch it, and the development
// steps of heroes, equipment, treasures, wings, soul weapons and soul tools.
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
HG_SCHEMA(SC_InventoryPartnerList, (std::string, operate), (std::vector<InventoryPartner>, items));
HG_SCHEMA(SC_InventoryEquipmentList, (std::string, operate), (std::vector<InventoryEquipment>, items));
HG_SCHEMA(SC_InventoryFabaoList, (std::string, operate), (std::vector<InventoryFabao>, items));
HG_SCHEMA(WingExData, (std::uint8_t, upstarlevel), (std::uint32_t, upstarexp));
HG_SCHEMA(InventoryWing, (std::uint32_t, defineid), (std::string, uuid), (std::uint32_t, level),
          (std::uint32_t, tplevel), (std::uint32_t, jllevel), (std::vector<WingExData>, exdata),
          (std::vector<std::uint32_t>, gem), (std::uint32_t, jlexp));
HG_SCHEMA(SC_InventoryWingList, (std::string, operate), (std::vector<InventoryWing>, items));

// Wing development.
HG_SCHEMA(CS_WingQianghua, (std::string, uuid));
HG_SCHEMA(CS_WingQianghuaTen, (std::string, uuid));
HG_SCHEMA(SC_WingQianghuaRet, (std::string, uuid), (std::uint32_t, level), (std::uint32_t, tplevel),
          (std::uint8_t, err));
HG_SCHEMA(CS_WingJinjie, (std::string, uuid));
HG_SCHEMA(SC_WingJinjieRet, (std::string, uuid), (std::uint32_t, defineid));
HG_SCHEMA(CS_WingJinglian, (std::string, uuid), (std::uint16_t, jls1), (std::uint16_t, jls2),
          (std::uint16_t, jls3), (std::uint16_t, jls4));
HG_SCHEMA(SC_WingJinglianRet, (std::string, uuid), (std::uint32_t, jllevel), (std::uint32_t, jlexp));
HG_SCHEMA(CS_WingUpdateStar, (std::string, uuid));
HG_SCHEMA(SC_WingUpdateStar, (std::string, uuid), (std::uint8_t, err), (std::uint8_t, isdou),
          (std::uint32_t, addexp), (std::uint32_t, curexp), (std::uint32_t, star));
HG_SCHEMA(CS_WingInlay, (std::string, uuid), (std::uint8_t, index), (std::uint32_t, defineid));
HG_SCHEMA(SC_WingInlay, (std::string, uuid), (std::uint8_t, index), (std::uint32_t, defineid));

// Removal of a unique item.
HG_SCHEMA(SC_InvertoryItemDel, (std::uint32_t, bagtype), (std::string, itemuuid));

// Item use and compose.
// Use and its reply travel under C2S_InventoryUseItem and S2C_InventoryUseItemRet.
HG_SCHEMA(CS_InventoryUseItem, (std::uint32_t, defineid), (std::uint32_t, selectpos),
          (std::uint32_t, usecount), (std::uint8_t, useflag));
HG_SCHEMA(OneInvReward, (std::uint32_t, type), (std::uint32_t, defineid), (std::uint32_t, count));
// A record, despite its prefix.
HG_SCHEMA(SC_InventoryUseItemRet_One, (std::uint8_t, errorcode), (std::vector<OneInvReward>, getlist));
HG_SCHEMA(SC_InventoryUseItemRet, (std::vector<SC_InventoryUseItemRet_One>, uselist), (std::uint8_t, useflag),
          (std::uint32_t, defineid));
HG_SCHEMA(CS_CommodityCompose, (std::uint16_t, defineid), (std::uint8_t, count));
HG_SCHEMA(SC_CommodityCompose, (std::uint8_t, err), (std::vector<OneReward>, Rewards));
HG_SCHEMA(CS_InventoryItemSPCompose, (std::uint32_t, defineid), (std::uint8_t, count));
HG_SCHEMA(SC_InventoryItemSPCompose, (std::uint32_t, defineid), (std::uint8_t, count));
HG_SCHEMA(CS_JxItemCOmpose, (std::uint32_t, defineid));
HG_SCHEMA(SC_JxItemCOmposeRet, (std::uint32_t, defineid));
HG_SCHEMA(CS_JxItemDepose, (std::uint32_t, defineid), (std::uint32_t, count));
HG_SCHEMA(SC_JxItemDeposeRet, (std::uint32_t, defineid), (std::uint32_t, shadd));

// Equipment development.
// Strengthen and refine go out under C2S_EquipQianghua and C2S_EquipJinglian.
HG_SCHEMA(CS_EquipQianghua, (std::string, uuid), (std::uint32_t, times));
HG_SCHEMA(SC_EquipQianghuaRet, (std::string, uuid), (std::uint8_t, uptimes), (std::uint8_t, uplevel),
          (std::uint8_t, bjtimes));
HG_SCHEMA(CS_EquipJinglian, (std::string, uuid), (std::uint16_t, jls1), (std::uint16_t, jls2),
          (std::uint16_t, jls3), (std::uint16_t, jls4));
HG_SCHEMA(CS_EquipUpStar, (std::string, uuid), (std::uint8_t, usetype));
HG_SCHEMA(SC_EquipUpStarRet, (std::string, uuid), (std::uint8_t, usetype), (std::uint8_t, err),
          (std::uint8_t, issuc), (std::uint8_t, isdou), (std::uint32_t, addexp), (std::uint32_t, addvalue),
          (std::uint32_t, addsucratio), (std::uint32_t, addlucky));
HG_SCHEMA(C2S_EquipJewelImprove, (std::string, uuid), (std::uint32_t, times));
HG_SCHEMA(S2C_EquipJewelImprove, (std::string, uuid), (std::uint32_t, times), (std::uint32_t, retcode),
          (EquipJewelData, jewel));

// Treasure strengthen, refine and fuling.
// Treasure strengthen and refine go out under C2S_FabaoQianghua and C2S_FabaoJinglian.
HG_SCHEMA(CS_FabaoQianghua, (std::string, uuid), (std::vector<std::string>, costuuidlist));
HG_SCHEMA(CS_FabaoJinglian, (std::string, uuid));
HG_SCHEMA(CS_FabaoFuLing, (std::string, uuid));

// Hero development.
// Level-up, breakthrough, cultivation, destiny and awakening requests go out under C2S_ ids; the level-up and
// breakthrough replies come in under S2C_ ids.
HG_SCHEMA(CS_PartnerUpgrade, (std::string, uuid), (std::vector<std::string>, costuuidlist));
HG_SCHEMA(SC_PartnerUpgrade, (std::string, uuid), (std::uint32_t, level), (std::uint32_t, exp));
HG_SCHEMA(CS_PartnerTupo, (std::string, uuid));
HG_SCHEMA(CS_PartnerFengShen, (std::string, uuid));
HG_SCHEMA(SC_PartnerTupo, (std::string, uuid), (std::uint32_t, level));
HG_SCHEMA(SC_PartnerFengShen, (std::string, uuid), (std::uint32_t, level));
HG_SCHEMA(CS_FengShenInit, (std::string, uuid));
HG_SCHEMA(SC_FengShenInit, (std::uint8_t, errorcode), (std::string, uuid),
          (std::vector<OneInvReward>, itemlist));

// Equipment forging.
HG_SCHEMA(CS_EquipDuanJin, (std::string, uuid));

// Hero development.
HG_SCHEMA(CS_PartnerPeiyangRandom, (std::string, uuid), (std::uint8_t, pytype), (std::uint32_t, pytimes));
HG_SCHEMA(SC_PartnerPeiyangRandom, (std::string, uuid), (std::int32_t, hp), (std::int32_t, atk),
          (std::int32_t, def), (std::int32_t, mdef));
HG_SCHEMA(CS_PartnerPeiyangMakesure, (std::string, uuid));
HG_SCHEMA(SC_PartnerPeiyangMakesure, (std::string, uuid));
HG_SCHEMA(CS_PartnerTianming, (std::string, uuid), (std::string, count));
HG_SCHEMA(SC_PartnerTianming, (std::string, uuid), (std::uint32_t, tmlevel), (std::uint32_t, tmexp),
          (std::uint8_t, shengji), (std::uint32_t, tmday));
HG_SCHEMA(CS_PartnerAddJXItem, (std::string, uuid), (std::uint32_t, jxitem));
HG_SCHEMA(CS_PartnerJuexing, (std::string, uuid));

// Treasures, fragment snatching and wing gems.
HG_SCHEMA(CS_FaBaoDuanCai, (std::string, uuid));
// Declared for the server: the tempering result comes in the treasure list.
HG_SCHEMA(SC_FaBaoDuanCai, (std::uint8_t, ret), (std::uint32_t, dclevel));
HG_SCHEMA(OneMulctStruct, (std::uint32_t, mtype), (std::string, mname), (std::uint32_t, mlevel),
          (std::vector<std::uint32_t>, mpartners), (float, mdroppercent), (std::uint32_t, micon));
HG_SCHEMA(C2S_FabaoMulctRequestList, (std::uint32_t, fabaospid));
HG_SCHEMA(S2C_FabaoMulctRequestList, (std::uint32_t, errorcode), (std::vector<OneMulctStruct>, mulctlist),
          (std::uint32_t, fabaospid));
HG_SCHEMA(C2S_FabaoMulctStartPk, (std::uint32_t, pos));
HG_SCHEMA(CardReward, (std::uint32_t, defineid), (std::string, random), (std::uint32_t, rewardtype),
          (std::uint32_t, rewardid), (std::uint32_t, count));
HG_SCHEMA(S2C_FabaoMulctPkResult, (std::uint32_t, errorcode), (std::vector<CardReward>, cardreward),
          (std::uint32_t, getexp), (std::uint32_t, getbind), (std::uint32_t, success));
HG_SCHEMA(C2S_FabaoMulctStartPk_Mult, (std::uint32_t, pos), (std::uint32_t, count));
HG_SCHEMA(S2C_FabaoMulctPkResult_Mult, (std::vector<S2C_FabaoMulctPkResult>, resultlist));
HG_SCHEMA(CS_FabaoMulctOnekey, (std::uint32_t, spid), (std::uint8_t, autouse));
HG_SCHEMA(SC_FabaoMulctOnekeyRet, (std::uint32_t, err), (std::uint32_t, spid),
          (std::vector<CardReward>, cardreward), (std::uint32_t, getexp), (std::uint32_t, getbind),
          (std::string, robotname), (std::uint8_t, haduse));
HG_SCHEMA(CS_FabaoExchange, (std::string, fabaouuid), (std::uint32_t, spid));
HG_SCHEMA(SC_FabaoExchangeRet, (std::uint8_t, err), (std::string, fabaouuid), (std::uint32_t, spid));
HG_SCHEMA(CS_FabaoUpColor, (std::string, fabaouuid));
HG_SCHEMA(SC_FabaoUpColorRet, (std::uint8_t, err), (std::string, fabaouuid));
HG_SCHEMA(CS_FabaoHuaHun, (std::string, uuid));
HG_SCHEMA(SC_FabaoHuaHunRet, (std::string, uuid), (std::uint32_t, define));
HG_SCHEMA(WingGemCompound, (std::uint32_t, defineid), (std::uint32_t, count));
HG_SCHEMA(CS_WingGemCompound, (std::vector<WingGemCompound>, info), (std::uint8_t, index),
          (std::string, uuid));
HG_SCHEMA(SC_WingGemCompound, (std::uint32_t, defineid));
HG_SCHEMA(CS_WingGemCompoundMore, (std::vector<WingGemCompound>, info));

// Soul-weapon forging.
HG_SCHEMA(CS_SoulWpForgingOpenUI);
HG_SCHEMA(OneCostItem, (std::uint8_t, no), (std::vector<OneInvReward>, cost));
HG_SCHEMA(SC_SoulWpForgingOpenUIRet, (std::uint8_t, state), (std::vector<OneCostItem>, itemlist));
HG_SCHEMA(CS_SoulWpForging, (std::uint8_t, type));
HG_SCHEMA(ForgingRet, (std::uint8_t, state), (OneInvReward, item));
HG_SCHEMA(SC_SoulWpForgingResult, (std::vector<ForgingRet>, resultlist));

// Soul weapons.
HG_SCHEMA(WashAttr, (std::uint8_t, color), (std::string, attrname), (double, attrvalue), (bool, bLock));
HG_SCHEMA(InventorySoulWp, (std::uint32_t, defineid), (std::string, uuid), (std::uint16_t, qhlevel),
          (std::uint32_t, qhexp), (std::uint16_t, jjlevel), (std::uint16_t, upstarlevel),
          (std::vector<WashAttr>, washs), (std::vector<WashAttr>, preattr), (bool, isreplace));
HG_SCHEMA(SC_InventorySoulWpList, (std::string, operate), (std::vector<InventorySoulWp>, items));

// Soul-weapon development.
HG_SCHEMA(UseItemData, (std::string, itemid), (std::uint32_t, type));
HG_SCHEMA(CS_SoulWpQianghua, (std::string, uuid), (std::uint8_t, qhtimes),
          (std::vector<UseItemData>, useitemlist));
HG_SCHEMA(FastUseItemData, (std::string, itemid), (std::uint32_t, type), (std::uint32_t, num));
HG_SCHEMA(CS_SoulWpFastQianghua, (std::string, uuid), (std::vector<FastUseItemData>, useitemlist));
HG_SCHEMA(CS_SoulWpLockAttr, (std::string, uuid), (std::uint8_t, lockindex));
HG_SCHEMA(CS_SoulWpWash, (std::string, uuid), (std::uint8_t, type));
HG_SCHEMA(SC_SoulWpStopWash, (std::string, uuid));
HG_SCHEMA(CS_SoulWpCastSoul, (std::string, uuid), (std::uint8_t, index), (std::uint32_t, goodsdefineid));
HG_SCHEMA(CS_SoulWpJinJie, (std::string, uuid));
HG_SCHEMA(CS_SoulWpUpStar, (std::string, uuid));
HG_SCHEMA(CS_SoulWpReplace, (std::string, uuid));

// Soul tools.
HG_SCHEMA(SoulToolextraAttr, (std::string, attrname), (double, attrvalue));
HG_SCHEMA(InventorySoulTool, (std::uint32_t, defineid), (std::string, uuid), (std::uint32_t, qhlevel),
          (std::uint32_t, qhexp), (std::vector<SoulToolextraAttr>, extraAttr));
HG_SCHEMA(SC_InventorySoulToolList, (std::string, operate), (std::vector<InventorySoulTool>, items));
HG_SCHEMA(CS_SoulToolQiangHua, (std::string, uuid), (std::vector<std::string>, useitemuuidlist));
HG_SCHEMA(SC_SoulToolQiangHua, (std::uint8_t, ret));

// Every schema of the module, in declaration order.
using InventoryPacketSchemas = SchemaList<
    InventoryItem, PYStarInfo, PYHungeInfo, PYData, TalentData, HunLingData, InventoryPartner, EquipExData,
    EquipJewelData, InventoryEquipment, InventoryFabao, SC_InventoryList, SC_InventoryPartnerList,
    SC_InventoryEquipmentList, SC_InventoryFabaoList, WingExData, InventoryWing, SC_InventoryWingList,
    CS_WingQianghua, CS_WingQianghuaTen, SC_WingQianghuaRet, CS_WingJinjie, SC_WingJinjieRet, CS_WingJinglian,
    SC_WingJinglianRet, CS_WingUpdateStar, SC_WingUpdateStar, CS_WingInlay, SC_WingInlay, SC_InvertoryItemDel,
    CS_InventoryUseItem, OneInvReward, SC_InventoryUseItemRet_One, SC_InventoryUseItemRet,
    CS_CommodityCompose, SC_CommodityCompose, CS_InventoryItemSPCompose, SC_InventoryItemSPCompose,
    CS_JxItemCOmpose, SC_JxItemCOmposeRet, CS_JxItemDepose, SC_JxItemDeposeRet, CS_EquipQianghua,
    SC_EquipQianghuaRet, CS_EquipJinglian, CS_EquipUpStar, SC_EquipUpStarRet, C2S_EquipJewelImprove,
    S2C_EquipJewelImprove, CS_FabaoQianghua, CS_FabaoJinglian, CS_FabaoFuLing, CS_PartnerUpgrade,
    SC_PartnerUpgrade, CS_PartnerTupo, CS_PartnerFengShen, SC_PartnerTupo, SC_PartnerFengShen,
    CS_FengShenInit, SC_FengShenInit, CS_EquipDuanJin, CS_PartnerPeiyangRandom, SC_PartnerPeiyangRandom,
    CS_PartnerPeiyangMakesure, SC_PartnerPeiyangMakesure, CS_PartnerTianming, SC_PartnerTianming,
    CS_PartnerAddJXItem, CS_PartnerJuexing, CS_FaBaoDuanCai, SC_FaBaoDuanCai, OneMulctStruct,
    C2S_FabaoMulctRequestList, S2C_FabaoMulctRequestList, C2S_FabaoMulctStartPk, CardReward,
    S2C_FabaoMulctPkResult, C2S_FabaoMulctStartPk_Mult, S2C_FabaoMulctPkResult_Mult, CS_FabaoMulctOnekey,
    SC_FabaoMulctOnekeyRet, CS_FabaoExchange, SC_FabaoExchangeRet, CS_FabaoUpColor, SC_FabaoUpColorRet,
    CS_FabaoHuaHun, SC_FabaoHuaHunRet, WingGemCompound, CS_WingGemCompound, SC_WingGemCompound,
    CS_WingGemCompoundMore, CS_SoulWpForgingOpenUI, OneCostItem, SC_SoulWpForgingOpenUIRet, CS_SoulWpForging,
    ForgingRet, SC_SoulWpForgingResult, WashAttr, InventorySoulWp, SC_InventorySoulWpList, UseItemData,
    CS_SoulWpQianghua, FastUseItemData, CS_SoulWpFastQianghua, CS_SoulWpLockAttr, CS_SoulWpWash,
    SC_SoulWpStopWash, CS_SoulWpCastSoul, CS_SoulWpJinJie, CS_SoulWpUpStar, CS_SoulWpReplace,
    SoulToolextraAttr, InventorySoulTool, SC_InventorySoulToolList, CS_SoulToolQiangHua, SC_SoulToolQiangHua>;

}  // namespace pkt
