#pragma once

// The soul-weapon tables: experience per strengthen level (`soulwp_qianghua`), the star-up costs
// (`soulwp_upstar`) and the titles by wash lines (`soulwp_title`); the advance costs and display stages
// (`soulwp_jinjie`) are shared with the pavilion and live with the config tables.

#include "app/public/config/ConfigRow.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/SoulWeaponTables.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace gamedata {

struct SoulWpQianghuaRow {
    static constexpr std::string_view kTable = "soulwp_qianghua";
    std::int64_t defineid = 0;
    std::int64_t exp_color = 0;
};
HG_CONFIG_ROW(SoulWpQianghuaRow, defineid, exp_color);

struct SoulWpStarCost {
    std::int64_t count = 0;
    std::int64_t hbsp = 0;
};
HG_CONFIG_ROW(SoulWpStarCost, count, hbsp);

struct SoulWpUpstarRow {
    static constexpr std::string_view kTable = "soulwp_upstar";
    std::int64_t defineid = 0;
    // Entry n - 1: the n-th star.
    std::vector<SoulWpStarCost> cost;
};
HG_CONFIG_ROW(SoulWpUpstarRow, defineid, cost);

struct SoulWpTitleRow {
    static constexpr std::string_view kTable = "soulwp_title";
    std::int64_t defineid = 0;
    std::string swp_title;
};
HG_CONFIG_ROW(SoulWpTitleRow, defineid, swp_title);

}  // namespace gamedata
