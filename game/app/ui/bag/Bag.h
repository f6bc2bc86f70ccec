#pragma once

// The bag (the item bag, the hero, equipment, treasure and wing stores, equipment development, compose and
// sale): this header is what the rest of the client may use of it.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/InventoryPacket.h"
#include "app/public/bagsystem/InventoryEvents.h"
#include "app/public/bagsystem/ItemRecords.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace evt {
// Quality -> ticked.
using QualityFlags = std::map<std::int64_t, bool>;
}  // namespace evt

HG_EVT(RECV_UPGRADEOK, 30375);
HG_EVENT(RECV_UPGRADEOK, (bag::HeroPtr, hero));
HG_EVT(RECV_TUPOOK, 30373);
HG_EVENT(RECV_TUPOOK, (bag::HeroPtr, hero));
// The hero (none when unknown) and the reply.
HG_EVT(RECV_PEIYANGOK, 30370);
HG_EVENT(RECV_PEIYANGOK, (bag::HeroPtr, hero), (pkt::SC_PartnerPeiyangRandom, reply));
HG_EVT(RECV_TIANMINGRESULT, 30372);
HG_EVENT(RECV_TIANMINGRESULT, (bag::HeroPtr, hero), (pkt::SC_PartnerTianming, reply));
HG_EVT(RECV_PEIYANGCONFIRM, 30369);
HG_EVENT(RECV_PEIYANGCONFIRM, (bag::HeroPtr, hero));
HG_EVT(EQUIPMENTDEV_QH_SUC, 30078);
HG_EVENT(EQUIPMENTDEV_QH_SUC, (pkt::SC_EquipQianghuaRet, reply));
// The treasure whose soul was refined.
HG_EVT(EQUIP_HUAHUN, 30083);
HG_EVENT(EQUIP_HUAHUN, (std::string, uuid));
HG_EVT(EQUIP_UPSATRT_RET, 30087);
HG_EVENT(EQUIP_UPSATRT_RET, (pkt::SC_EquipUpStarRet, reply));
HG_EVT(ITEMS_COMPOSE, 30196);
HG_EVENT(ITEMS_COMPOSE, (pkt::SC_CommodityCompose, reply));
HG_EVT(EQUIPJEWEL_IMPROVE, 30074);
HG_EVENT(EQUIPJEWEL_IMPROVE, (pkt::S2C_EquipJewelImprove, reply));
HG_EVT(KNIGHT_FENGSHEN_SUCCESS, 30213);
HG_EVENT(KNIGHT_FENGSHEN_SUCCESS, (pkt::SC_PartnerFengShen, reply));
HG_EVT(WINGBAOSHI_COMPOOSE_OK, 30574);
HG_EVENT(WINGBAOSHI_COMPOOSE_OK, (pkt::SC_WingGemCompound, reply));
HG_EVT(HQ_SOULTOOL_QIANGHUA_SUC, 30172);
HG_EVENT(HQ_SOULTOOL_QIANGHUA_SUC, (pkt::SC_SoulToolQiangHua, reply));
// The quality chooser asks the sale list whether it holds items of the quality...
HG_EVT(BAGSELL_HASOBJECT, 166);
HG_EVENT(BAGSELL_HASOBJECT, (std::int64_t, quality));
// ...and the list answers.
HG_EVT(SELLSELECT_RESULT, 30407);
HG_EVENT(SELLSELECT_RESULT, (std::int64_t, quality), (bool, found));
// The qualities chosen; none selects every quality.
HG_EVT(UPDATE_SELECTCOLOR, 30549);
HG_EVENT(UPDATE_SELECTCOLOR, (std::optional<evt::QualityFlags>, flags));

// The inventory's requests. Senders check nothing: the calling windows check costs and conditions first.
void sendC2S_InventoryUseItem(std::int64_t defineid, std::int64_t selectpos = 0, std::int64_t usecount = 1,
                              bool batch = false);
void sendMsg_EquipQianghua(const std::string& uuid, std::int64_t times = 1);
// The counts of the four refining stones; a missing count sends 0.
void sendMsg_EquipJinglian(const std::string& uuid, const std::vector<std::int64_t>& stones);
void sendMsg_EquipShengXing(const std::string& uuid, std::int64_t payType);
void sendMsg_EquipJewelImprove(const std::string& uuid, std::int64_t times);
void sendMsg_EquipDuanJin(const std::string& uuid);
void sendMsg_FabaoQianghua(const std::string& uuid, const std::vector<std::string>& materials);
void sendMsg_FabaoJinglian(const std::string& uuid);
void sendMsg_FabaoFuling(const std::string& uuid);
void sendMsg_FabaoDuanCai(const std::string& uuid);
void sendMsg_FabaoHuaHun(const std::string& uuid);
void sendMsg_PartnerUpgrade(const std::string& uuid, const std::vector<std::string>& materials);
void sendMsg_PartnerTupo(const std::string& uuid);
void sendMsg_PartnerAddJXItem(const std::string& uuid, std::int64_t place);
void sendMsg_PartnerJuexing(const std::string& uuid);
void sendMsg_PartnerFengShen(const std::string& uuid);
void sendMsg_PartnerFengShenCZ(const std::string& uuid);
void sendMsg_PartnerPeiyangRandom(const std::string& uuid, std::int64_t pytype, std::int64_t pytimes);
void sendMsg_PartnerPeiyangMakesure(const std::string& uuid);
void sendMsg_PartnerTianming(const std::string& uuid, const std::string& count);
void sendMsg_ItemSPCompose(std::int64_t target, std::int64_t count = 1);
void sendMsg_ItemDJCompose(std::int64_t recipe, std::int64_t count);
// The night fair's mix of a recipe (waits for SC_NightFairMixRet).
void sendMsg_NightFairMix(std::int64_t recipe, std::int64_t count);
struct WingGemEntry {
    std::int64_t defineid = 0;
    std::int64_t count = 0;
};
void reqWingGemComound(const std::vector<WingGemEntry>& entries);
void reqWingGemBatchCOmound(const WingGemEntry& entry);
void sendMsg_SouToolQianghua(const std::string& uuid, const std::vector<std::string>& materials);
// The sell request of the sell windows (and the soul-weapon forge's automatic fragment sale).
struct SoldEntry {
    std::string id;
    std::int64_t num = 1;
};
void sendCS_SoldItems(std::int64_t soldType, const std::vector<SoldEntry>& entries);

namespace InventoryReactions {
// The red point (or quick entry) of a fragment list's compose flag; returns the flag.
bool ProcessBagCompose(std::int64_t showType);
// The constellation's red point.
void checkSGZLevelUp();
}  // namespace InventoryReactions

// A tab descriptor the openers pass: {"tab1", nomalcom}, {"tab2", jxcom}; the window adds {"tab3",
// wingbaoshi}.
struct BagTab {
    std::string name;
    std::int64_t itemtype = 0;
};

// What the hero, equipment and treasure stores are opened with: their two tabs.
struct StoreTabs {
    BagTab first;
    BagTab second;
};

// What the skill list of a piece `EquipSkillListUI` (`UI_EquipmentSBSkill`) reads of it (an equipment or a
// treasure record).
struct EquipSkillListArgs {
    std::int64_t defineid = 0;
    std::int64_t jllevel = 0;
    std::int64_t djlevel = 0;
};

namespace equipdev {
// The refine levels at which the 1st, 2nd, ... refine skill of a treasure unlocks (the equipment's list is
// `EquipmentInfo::EQUIPMENT_SKILL_LEVELSTAGE`).
inline constexpr std::array<std::int64_t, 5> TREASURE_SKILL_LEVELSTAGE{4, 8, 12, 16, 20};
}  // namespace equipdev
