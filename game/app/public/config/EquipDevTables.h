#pragma once

// Equipment strengthen prices (`equip_qianghua`) and refine experience (`equip_jinglian`), by item colour 2
// (green) to 7 (gold); colour 1 has no column and reads as 0.

#include "app/public/config/ConfigTypes.h"
#include "app/public/config/GameDataLoader.h"

#include <array>
#include <cstdint>

namespace gamedata {

// Row L: the soul coins of raising a piece to strengthen level L.
struct EquipQianghuaRow {
    static constexpr std::string_view kTable = "equip_qianghua";
    std::int64_t defineid = 0;
    std::array<double, 8> bind_color{};  // [2..7]

    void onLoaded(const Json& raw, ReadContext& context);
};
HG_CONFIG_ROW(EquipQianghuaRow, defineid);

// Row L: the refine experience from level L − 1 to L, and from 0 to L.
struct EquipJinglianRow {
    static constexpr std::string_view kTable = "equip_jinglian";
    std::int64_t defineid = 0;
    std::array<double, 8> exp_color{};       // [2..7]
    std::array<double, 8> totalExp_color{};  // [2..7]

    void onLoaded(const Json& raw, ReadContext& context);
};
HG_CONFIG_ROW(EquipJinglianRow, defineid);

// The column of a colour; 0 outside 2 to 7.
double byColour(const std::array<double, 8>& columns, std::int64_t colour);

}  // namespace gamedata
