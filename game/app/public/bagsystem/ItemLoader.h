#pragma once

// The item rules module (`itemloader`): config accessors that turn a level or an item into the row that
// applies, and the id rules of hero kinds. Rows are the config loader's shared rows: callers must not change
// them. The strengthen-master and constellation indexes are built on first use and kept for the run.

#include "app/public/bagsystem/BagTables.h"
#include "app/public/bagsystem/RolePower.h"
#include "app/public/config/GrowthTables.h"
#include "app/public/config/HeroTables.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace itemloader {

// The strengthen-master categories the client asks for.
inline constexpr std::string_view kMasterEquipStrengthen = heropower::kMasterEquipStrengthen;
inline constexpr std::string_view kMasterEquipRefine = heropower::kMasterEquipRefine;
inline constexpr std::string_view kMasterEquipTemper = heropower::kMasterEquipTemper;
inline constexpr std::string_view kMasterTreasureStrengthen = "fabaoQH";
inline constexpr std::string_view kMasterTreasureRefine = "fabaoJL";

// The row of the category with the highest `needlevel` not above the level; null when even its level 1
// needs more. A category without rows is logged (once per category) and gives null, so one missing
// category cannot stop every recomputation of the lineup.
const bag::QianghuadashiRow* GetQHDSConf(std::string_view category, std::int64_t level);
// The constellation row of the level with `sgzvalue` summed over levels 1 to it; null for no row.
const bag::SanguozhiRow* GetSGZConf(std::int64_t level);

bag::PartnerFactorRow* GetPartnerFactorConf(std::int64_t tplevel);
gamedata::PartnerShengjiRow* GetPartnerUpgradeConf(std::int64_t level);
// The last `partnerpeiyang` row whose `needlevel` is at most the level; null below the first.
bag::PartnerPeiyangRow* GetPartnerPeiyangConf(std::int64_t level);
bag::PartnerTianmingRow* GetPartnerTianmingConf(std::int64_t tmlevel);

// The item's `equipmentbase` row and row `level` of its "<typeid>_qianghua" (or "_jinglian") table.
std::pair<gamedata::EquipmentBaseRow*, const gamedata::Json*> GetItemQianghuaCfg(std::int64_t defineid,
                                                                                 std::int64_t level);
std::int64_t GetItemQianghuaMaxLevel(std::int64_t defineid);
std::pair<gamedata::EquipmentBaseRow*, const gamedata::Json*> GetItemJinglianCfg(std::int64_t defineid,
                                                                                 std::int64_t level);
gamedata::FabaoHuahunRow* GetItemHuahunCfg(std::int64_t defineid);
// `equip_jewel` under "<pos>_<colour>"; null when there is none (treasures and soul weapons).
bag::EquipJewelRow* GetEquipJewelCfg(std::string_view pos, std::int64_t color);

// 20001 to 21000: the kinds of the player's main hero.
bool IsMainPartner(std::int64_t defineid);
// Growth key: `atrtype` × 10 + breakthrough + 1; 0 for a kind without a row.
std::int64_t getTPDefineid(std::int64_t defineid, std::int64_t tplevel);
// Deification level + 1, 12 more for a red kind; 0 for a kind without a row.
std::int64_t getFSDefineid(std::int64_t defineid, std::int64_t fslevel);
// The kind's `isopen` flag of a growth branch (1-based).
bool IsLimitOpen(std::int64_t defineid, std::size_t branch);

// Drops the two indexes (tests, after the config loader is pointed elsewhere).
void reset();

}  // namespace itemloader
