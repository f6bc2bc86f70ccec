#pragma once

// The wing refine table, read by the wing pool and the refine page.

#include "app/public/config/ConfigRow.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace wing {

// `wings_jinglian`, keyed by refine level: the experience from the level below, by wing colour.
struct WingsJinglianRow {
    static constexpr std::string_view kTable = "wings_jinglian";
    std::int64_t defineid = 0;
    std::array<std::int64_t, 8> exp{};  // column "exp_color" + colour, 1 to 7

    void onLoaded(const gamedata::Json& raw, gamedata::ReadContext& context);
};
HG_CONFIG_ROW(WingsJinglianRow, defineid);

}  // namespace wing
