#pragma once

// The client inventory's notices: a record changed, for the windows that show it.

#include "app/global/EventPayload.h"
#include "app/public/bagsystem/ItemRecords.h"

#include <cstdint>
#include <optional>
#include <string>

// An item stack's record (the incoming one when the stack went), with its show type when known.
HG_EVENT(USE_ITEM_CHANGED, (bag::StackPtr, record), (std::optional<std::int64_t>, showType));
// Fragments changed; the inventory always sends false.
HG_EVENT(EQUIP_SP_UPDATE, (bool, flag));
HG_EVENT(KNIGHT_SP_UPDATE, (bool, flag));
// The main hero's record before and after its advance.
HG_EVENT(SHOW_MAIN_HERO_QUALITY_UP, (bag::HeroPtr, before), (bag::HeroPtr, after));
// The first record of an awakening change, a flag the inventory sends false, and whether it was a level-up;
// sent without values when a compose changed only counts.
HG_EVENT(OPEN_WJJX_DATA, (std::optional<bag::HeroPtr>, hero), (std::optional<bool>, flag),
         (std::optional<bool>, levelUp));
HG_EVENT(EQUIPMENTDEV_JL_SUC, (bag::EquipPtr, record));
HG_EVENT(HQ_SOULTOOL_QIANGHUA, (bag::SoulToolPtr, record));
// A soul weapon's development, by operate: the weapon's uuid and its record.
HG_EVENT(HUNBING_QINGHUA_UPDATE, (std::string, uuid), (bag::SoulWpPtr, record));
HG_EVENT(HUNBING_JINJIE_UPDATE, (std::string, uuid), (bag::SoulWpPtr, record));
HG_EVENT(HUNBING_UPSTAR_UPDATE, (std::string, uuid), (bag::SoulWpPtr, record));
HG_EVENT(HUNBING_WASH_UPDATE, (std::string, uuid), (bag::SoulWpPtr, record));
HG_EVENT(HUNBING_CASTSOUL_UPDATE, (std::string, uuid), (bag::SoulWpPtr, record));
HG_EVENT(HUNBING_LOCKATTR_UPDATE, (std::string, uuid), (bag::SoulWpPtr, record));
HG_EVENT(HUNBING_RPATTR_UPDATE, (std::string, uuid), (bag::SoulWpPtr, record));
// A treasure's development, by operate.
HG_EVENT(UPDATE_FABAO_SC_QIANGHUA, (bag::FabaoPtr, record));
HG_EVENT(UPDATE_FABAO_SC_JINLIAN, (bag::FabaoPtr, record));
HG_EVENT(UPDATE_FABAO_SC_FILING, (bag::FabaoPtr, record));
HG_EVENT(FABAODC_SUCCESS, (bag::FabaoPtr, record));
