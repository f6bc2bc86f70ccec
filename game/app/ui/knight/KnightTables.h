#pragma once

// The config rows the lineup folder reads itself.

#include "app/public/config/ConfigRow.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// `levelup`, one row per player level (`defineid` the level; row 1 all zeros): the stamina and energy the
// level gives and three rows about functions that open around it.
struct LevelupRow {
    static constexpr std::string_view kTable = "levelup";
    std::int64_t defineid = 0;
    std::int64_t tili = 0;
    std::int64_t jingli = 0;
    std::string fun1name, fun2name, fun3name;
    std::string fun1desc, fun2desc, fun3desc;
    std::int64_t fun1icon = 0, fun2icon = 0, fun3icon = 0;
    // 1 when the function is open at this level (the row gets a button).
    std::int64_t fun1op = 0, fun2op = 0, fun3op = 0;
    std::int64_t fun1Lv = 0, fun2Lv = 0, fun3Lv = 0;
    // Jump index of the row; 0 for none.
    std::int64_t fun1id = 0, fun2id = 0, fun3id = 0;
};
HG_CONFIG_ROW(LevelupRow, defineid, tili, jingli, fun1name, fun2name, fun3name, fun1desc, fun2desc, fun3desc,
              fun1icon, fun2icon, fun3icon, fun1op, fun2op, fun3op, fun1Lv, fun2Lv, fun3Lv, fun1id, fun2id,
              fun3id);

// One function row of a `levelup` row, 1 to 3.
struct LevelupFunction {
    std::string name;
    std::string desc;
    std::int64_t icon = 0;
    std::int64_t op = 0;
    std::int64_t openLevel = 0;
    std::int64_t jump = 0;
};
LevelupFunction levelupFunction(const LevelupRow& row, int index);
