#pragma once

// The quiz's tables: the questions `quwei_dati` by question number, and the ranking rewards by rank range,
// `quwei_jiangli` for a quiz on one server and `quwei_jianglikf` (same columns) for a cross-server one.

#include "app/public/config/ConfigRow.h"
#include "app/public/config/ConfigTypes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct QuweiDatiRow {
    static constexpr std::string_view kTable = "quwei_dati";
    std::int64_t defineid = 0;
    std::string title;
    std::string dati_A;
    std::string dati_B;
    std::string dati_C;
    std::string dati_D;
};
HG_CONFIG_ROW(QuweiDatiRow, defineid, title, dati_A, dati_B, dati_C, dati_D);

using QuweiReward = gamedata::RewardRecord;

struct QuweiJiangliRow {
    static constexpr std::string_view kTable = "quwei_jiangli";
    static constexpr std::string_view kCrossTable = "quwei_jianglikf";
    std::int64_t defineid = 0;
    std::int64_t StartRank = 0;
    std::int64_t EndRank = 0;
    std::vector<QuweiReward> Reward1;
};
HG_CONFIG_ROW(QuweiJiangliRow, defineid, StartRank, EndRank, Reward1);
