#pragma once

// Soul tools: definitions (`hunqimentbase`), strengthen experience by colour (`hunqi_lvup`) and the extra
// attribute table no client code reads (`hunqi_fushuxing`).

#include "app/public/config/ConfigTypes.h"
#include "app/public/config/GameDataLoader.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace gamedata {

struct HunqiBaseRow {
    static constexpr std::string_view kTable = "hunqimentbase";
    std::int64_t defineid = 0;
    std::string name;
    std::string icon;
    std::string pos;  // "hqz" slots 1-3, "hqy" 4-6, "hql" 7-9
    std::int64_t biaoqian = 0;
    std::int64_t quality_color = 0;
    std::int64_t unit = 0;
    AttrMap basevalue;
    AttrMap levelup;
};
HG_CONFIG_ROW(HunqiBaseRow, defineid, name, icon, pos, biaoqian, quality_color, unit, basevalue, levelup);

// A level row; `exp` and `expsum` are indexed by quality colour (4 to 8 hold values).
struct HunqiLvupRow {
    static constexpr std::string_view kTable = "hunqi_lvup";
    std::int64_t defineid = 0;
    std::int64_t level = 0;
    std::map<std::int64_t, double> exp;
    std::map<std::int64_t, double> expsum;
    std::int64_t weight = 0;
};
HG_CONFIG_ROW(HunqiLvupRow, defineid, level, exp, expsum, weight);

struct HunqiFushuxingRow {
    static constexpr std::string_view kTable = "hunqi_fushuxing";
    std::int64_t defineid = 0;
    std::int64_t quality = 0;
    Json property;
};
HG_CONFIG_ROW(HunqiFushuxingRow, defineid, quality, property);

// The soul-tool sets: one row per family, the family being the row's place in the table.
struct HunqiTaozhuangRow {
    static constexpr std::string_view kTable = "hunqi_taozhuang";
    std::int64_t defineid = 0;
    std::int64_t quality = 0;
    AttrMap property;
};
HG_CONFIG_ROW(HunqiTaozhuangRow, defineid, quality, property);

inline constexpr double SoulToolExpQiangHuaPercent = 0.8;
inline constexpr double SoulToolSoulToolExp2Gold = 1000;
inline constexpr std::int64_t kSoulToolMaxMaterials = 5;
inline constexpr std::string_view kSoulToolOverflowQuestion = "有经验溢出，是否确定强化？";
inline constexpr std::string_view kSoulToolAtTop = "魂器已经强化到顶级";

// Attributes at strengthen level L: `basevalue` + `levelup` × L.
AttrMap soulToolAttributes(const HunqiBaseRow& tool, std::int64_t level);
// The highest strengthen level: the level rows 1 upward.
std::int64_t soulToolMaxLevel();
// Experience needed from level L to L + 1 (at the top: that of the top level).
double soulToolExpToNext(std::int64_t color, std::int64_t level);
// The level after feeding x experience to a tool at level L with experience e.
std::int64_t soulToolLevelAfter(std::int64_t color, std::int64_t level, double exp, double added);
// `CalSoulToolGiveExp`: what a tool gives as material.
double CalSoulToolGiveExp(std::int64_t color, std::int64_t level, double exp);
// Soul coins of feeding that much material experience.
double soulToolFeedCost(double materialExp);
// The set a position group of three slots completes (all three filled with one `unit`); 0 for none.
std::int64_t soulToolGroupSet(const std::array<std::int64_t, 3>& toolIds);

}  // namespace gamedata
