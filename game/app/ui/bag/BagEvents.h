#pragma once

// The bag's notices: development replies handed on to the hero and item windows, and the sale windows'
// questions and answers.

#include "app/global/EventPayload.h"
#include "app/public/InventoryPacket.h"
#include "app/public/bagsystem/InventoryEvents.h"
#include "app/public/bagsystem/ItemRecords.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace evt {
// Quality -> ticked.
using QualityFlags = std::map<std::int64_t, bool>;
}  // namespace evt

HG_EVENT(RECV_UPGRADEOK, (bag::HeroPtr, hero));
HG_EVENT(RECV_TUPOOK, (bag::HeroPtr, hero));
// The hero (none when unknown) and the reply.
HG_EVENT(RECV_PEIYANGOK, (bag::HeroPtr, hero), (pkt::SC_PartnerPeiyangRandom, reply));
HG_EVENT(RECV_TIANMINGRESULT, (bag::HeroPtr, hero), (pkt::SC_PartnerTianming, reply));
HG_EVENT(RECV_PEIYANGCONFIRM, (bag::HeroPtr, hero));
// The recruit result window's hero and result kind (1: obtained by fragment compose).
HG_EVENT(RECV_ZHAOJIANGRESULT, (std::int64_t, defineid), (int, kind));
HG_EVENT(EQUIPMENTDEV_QH_SUC, (pkt::SC_EquipQianghuaRet, reply));
// The treasure whose soul was refined.
HG_EVENT(EQUIP_HUAHUN, (std::string, uuid));
HG_EVENT(EQUIP_UPSATRT_RET, (pkt::SC_EquipUpStarRet, reply));
HG_EVENT(ITEMS_COMPOSE, (pkt::SC_CommodityCompose, reply));
HG_EVENT(EQUIPJEWEL_IMPROVE, (pkt::S2C_EquipJewelImprove, reply));
HG_EVENT(KNIGHT_FENGSHEN_SUCCESS, (pkt::SC_PartnerFengShen, reply));
HG_EVENT(WINGBAOSHI_COMPOOSE_OK, (pkt::SC_WingGemCompound, reply));
HG_EVENT(HQ_SOULTOOL_QIANGHUA_SUC, (pkt::SC_SoulToolQiangHua, reply));
// The quality chooser asks the sale list whether it holds items of the quality...
HG_EVENT(BAGSELL_HASOBJECT, (std::int64_t, quality));
// ...and the list answers.
HG_EVENT(SELLSELECT_RESULT, (std::int64_t, quality), (bool, found));
// The qualities chosen; none selects every quality.
HG_EVENT(UPDATE_SELECTCOLOR, (std::optional<evt::QualityFlags>, flags));
