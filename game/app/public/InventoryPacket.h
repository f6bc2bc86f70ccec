/*
 * Declares the inventory's records from the inside out: small parts first, then the heroes,
 * equipment, treasures, wings, soul weapons and soul tools built from them, with the development
 * messages between. That order has to be kept, since a record can hold by value just what is
 * already declared. Because the parts are nested, a change to one such as `EquipJewelData` alters
 * both the stored record and the answers that carry it. Owned things are addressed by a string
 * `uuid`, while `defineid` is a separate number.
 */
#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: shared
// The client inventory: item records and the development
// steps of heroes, equipment, treasures and soul tools that several windows share. A message of one
// feature alone lives in that feature's header (BagPacket.h, WingPacket.h, TreasurePacket.h,
// SoulWeaponPacket.h, SoulWeaponForgingPacket.h).
namespace pkt {

// Item records and lists.
HG_SCHEMA(InventoryItem, (std::uint32_t, defineid), (std::uint32_t, count), (std::uint32_t, cretime));
// `level` stops at 255 and `exp` at 65535, whereas `HunLingData` below has 32 bits for both.
HG_SCHEMA(PYStarInfo, (std::uint8_t, pos), (std::uint8_t, level), (std::uint16_t, exp));
HG_SCHEMA(PYHungeInfo, (std::uint8_t, type), (std::uint8_t, level), (std::uint16_t, exp));
// The entries carry their own key, `pos` in the star list and `type` in the other, so a lookup
// need not rely on the index.
HG_SCHEMA(PYData, (std::vector<PYStarInfo>, starlist), (std::vector<PYHungeInfo>, hungelist));
HG_SCHEMA(TalentData, (std::uint32_t, pos), (std::uint32_t, level));
HG_SCHEMA(HunLingData, (std::uint32_t, level), (std::uint32_t, exp));
// The four `cacheAdd` fields are signed bytes, from -128 to 127, beside unsigned 32-bit totals.
// Adding them directly can wrap: an `addatk` of 3 plus a `cacheAddatk` of -5 gives 4294967294, not
// -2. The record also nests deeply, since `pylist` holds `PYData`, which holds two lists of its
// own.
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
// `exdata` is a vector and may be empty, so test it before reading the first entry. `jewel` is
// held by value, so it exists in every record, even where nothing has been set.
HG_SCHEMA(InventoryEquipment, (std::uint32_t, defineid), (std::string, uuid), (std::uint32_t, level),
          (std::uint32_t, jllevel), (std::uint32_t, jlexp), (std::uint32_t, recyclebind),
          (std::vector<EquipExData>, exdata), (EquipJewelData, jewel), (std::uint32_t, djlevel));
HG_SCHEMA(InventoryFabao, (std::uint32_t, defineid), (std::string, uuid), (std::uint32_t, level),
          (std::uint32_t, jllevel), (std::uint32_t, exp), (std::uint32_t, totalexp), (std::uint32_t, fllevel),
          (std::uint32_t, dclevel));
// Shares its two field names with `EquipExData` but lacks the luck and success fields, and is a
// distinct type, so the two are not interchangeable.
HG_SCHEMA(WingExData, (std::uint8_t, upstarlevel), (std::uint32_t, upstarexp));
HG_SCHEMA(InventoryWing, (std::uint32_t, defineid), (std::string, uuid), (std::uint32_t, level),
          (std::uint32_t, tplevel), (std::uint32_t, jllevel), (std::vector<WingExData>, exdata),
          (std::vector<std::uint32_t>, gem), (std::uint32_t, jlexp));
// A different type from the `OneReward` used by 1087, so rewards from the two sources need
// separate handling or a conversion.
HG_SCHEMA(OneInvReward, (std::uint32_t, type), (std::uint32_t, defineid), (std::uint32_t, count));
// A record, despite its prefix.
HG_SCHEMA(SC_InventoryUseItemRet_One, (std::uint8_t, errorcode), (std::vector<OneInvReward>, getlist));
HG_MESSAGE(SC_CommodityCompose, ServerToClient, 1087, (std::uint8_t, err), (std::vector<OneReward>, Rewards));
HG_MESSAGE(CS_JxItemCOmpose, ClientToServer, 1090, (std::uint32_t, defineid));
// Has no error field, unlike 1087, so a failure cannot be told from this message's contents.
HG_MESSAGE(SC_JxItemCOmposeRet, ServerToClient, 1091, (std::uint32_t, defineid));
HG_MESSAGE(CS_JxItemDepose, ClientToServer, 1092, (std::uint32_t, defineid), (std::uint32_t, count));
// Repeats `defineid` but not the `count` that was asked for, so the amount taken apart has to be
// known from elsewhere.
HG_MESSAGE(SC_JxItemDeposeRet, ServerToClient, 1093, (std::uint32_t, defineid), (std::uint32_t, shadd));
HG_MESSAGE(SC_EquipQianghuaRet, ServerToClient, 1095, (std::string, uuid), (std::uint8_t, uptimes),
           (std::uint8_t, uplevel), (std::uint8_t, bjtimes));
// `err` and `issuc` are separate fields, so a request accepted without error may still report no
// success. Both flags are bytes, not `bool`.
HG_MESSAGE(SC_EquipUpStarRet, ServerToClient, 1098, (std::string, uuid), (std::uint8_t, usetype),
           (std::uint8_t, err), (std::uint8_t, issuc), (std::uint8_t, isdou), (std::uint32_t, addexp),
           (std::uint32_t, addvalue), (std::uint32_t, addsucratio), (std::uint32_t, addlucky));
// Carries the complete `EquipJewelData`, the same type as `jewel` in `InventoryEquipment`, so it
// can overwrite that field without any adding up.
HG_MESSAGE(S2C_EquipJewelImprove, ServerToClient, 1100, (std::string, uuid), (std::uint32_t, times),
           (std::uint32_t, retcode), (EquipJewelData, jewel));
HG_MESSAGE(SC_PartnerFengShen, ServerToClient, 1109, (std::string, uuid), (std::uint32_t, level));
// The values are signed 32-bit and start with `hp`, while the hero record keeps its signed bytes
// with hp last. Copy by name and mind the range: 200 stored in a signed byte becomes -56.
HG_MESSAGE(SC_PartnerPeiyangRandom, ServerToClient, 1114, (std::string, uuid), (std::int32_t, hp),
           (std::int32_t, atk), (std::int32_t, def), (std::int32_t, mdef));
// `count` is text here, unlike the numeric counts elsewhere in this header, so a number has to be
// converted before it is sent.
HG_SCHEMA(CS_PartnerTianming, (std::string, uuid), (std::string, count));
// The schema and its route are declared apart because their names differ: code uses
// `CS_PartnerTianming`, while number 1117 is routed as `C2S_PartnerTianming`. `HG_MESSAGE` takes a
// single name.
HG_ROUTES(CS_PartnerTianming, (ClientToServer, C2S_PartnerTianming, 1117));
// `tmlevel` has 32 bits here but 8 in `InventoryPartner`, so a value of 256 would be stored there
// as 0.
HG_MESSAGE(SC_PartnerTianming, ServerToClient, 1118, (std::string, uuid), (std::uint32_t, tmlevel),
           (std::uint32_t, tmexp), (std::uint8_t, shengji), (std::uint32_t, tmday));
// Declared for the server: the tempering result comes in the treasure list.
HG_MESSAGE(SC_FaBaoDuanCai, ServerToClient, 1122, (std::uint8_t, ret), (std::uint32_t, dclevel));
HG_SCHEMA(CardReward, (std::uint32_t, defineid), (std::string, random), (std::uint32_t, rewardtype),
          (std::uint32_t, rewardid), (std::uint32_t, count));
HG_MESSAGE(S2C_FabaoMulctPkResult, ServerToClient, 1126, (std::uint32_t, errorcode),
           (std::vector<CardReward>, cardreward), (std::uint32_t, getexp), (std::uint32_t, getbind),
           (std::uint32_t, success));
HG_SCHEMA(WingGemCompound, (std::uint32_t, defineid), (std::uint32_t, count));
// The list entries are `WingGemCompound` records, which share this message's name without the
// prefix. The entries hold gem numbers and counts, while `index` and `uuid` apply to the request
// as a whole.
HG_MESSAGE(CS_WingGemCompound, ClientToServer, 1137, (std::vector<WingGemCompound>, info),
           (std::uint8_t, index), (std::string, uuid));
// Returns neither `uuid` nor `index`, so the sender must remember which wing and place it asked
// about.
HG_MESSAGE(SC_WingGemCompound, ServerToClient, 1138, (std::uint32_t, defineid));

// Soul weapons.
HG_SCHEMA(WashAttr, (std::uint8_t, color), (std::string, attrname), (double, attrvalue), (bool, bLock));
// `washs` and `preattr` have the same element type, so the compiler will not notice if they are
// swapped. The lock belongs to the single attribute, not to the weapon.
HG_SCHEMA(InventorySoulWp, (std::uint32_t, defineid), (std::string, uuid), (std::uint16_t, qhlevel),
          (std::uint32_t, qhexp), (std::uint16_t, jjlevel), (std::uint16_t, upstarlevel),
          (std::vector<WashAttr>, washs), (std::vector<WashAttr>, preattr), (bool, isreplace));
// `operate` is plain text, so the type does not limit its values; read it before deciding what
// `items` means for the stored weapons.
HG_MESSAGE(SC_InventorySoulWpList, ServerToClient, 1144, (std::string, operate),
           (std::vector<InventorySoulWp>, items));

// Soul-weapon development.
HG_SCHEMA(UseItemData, (std::string, itemid), (std::uint32_t, type));
// Repeats the fields of `UseItemData` instead of holding one, so a field added there does not
// appear here.
HG_SCHEMA(FastUseItemData, (std::string, itemid), (std::uint32_t, type), (std::uint32_t, num));

// Soul tools.
HG_SCHEMA(SoulToolextraAttr, (std::string, attrname), (double, attrvalue));
// The extra attributes are name and value pairs in a list of open length, and may be absent
// altogether.
HG_SCHEMA(InventorySoulTool, (std::uint32_t, defineid), (std::string, uuid), (std::uint32_t, qhlevel),
          (std::uint32_t, qhexp), (std::vector<SoulToolextraAttr>, extraAttr));
// Carries a result code but no `uuid`, level or experience, so the soul tool's new state cannot be
// taken from this answer.
HG_MESSAGE(SC_SoulToolQiangHua, ServerToClient, 1156, (std::uint8_t, ret));

// Every schema of the module, in declaration order.
using InventoryPacketSchemas =
    SchemaList<InventoryItem, PYStarInfo, PYHungeInfo, PYData, TalentData, HunLingData, InventoryPartner,
               EquipExData, EquipJewelData, InventoryEquipment, InventoryFabao, WingExData, InventoryWing,
               OneInvReward, SC_InventoryUseItemRet_One, SC_CommodityCompose, CS_JxItemCOmpose,
               SC_JxItemCOmposeRet, CS_JxItemDepose, SC_JxItemDeposeRet, SC_EquipQianghuaRet,
               SC_EquipUpStarRet, S2C_EquipJewelImprove, SC_PartnerFengShen, SC_PartnerPeiyangRandom,
               CS_PartnerTianming, SC_PartnerTianming, SC_FaBaoDuanCai, CardReward, S2C_FabaoMulctPkResult,
               WingGemCompound, CS_WingGemCompound, SC_WingGemCompound, WashAttr, InventorySoulWp,
               SC_InventorySoulWpList, UseItemData, FastUseItemData, SoulToolextraAttr, InventorySoulTool,
               SC_SoulToolQiangHua>;

}  // namespace pkt
