/*
 * Declares the row types of two board tables together with the small records nested in their
 * lists.
 */
#pragma once

// Ancient-ruins board tables. The server reads them; the client ships them and reads none.

#include "app/public/config/ConfigTypes.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace gamedata {

// Wraps a single id because the list elements are records with an `id` field, not bare numbers.
struct PointRef {
    std::int64_t id = 0;
};
HG_CONFIG_ROW(PointRef, id);

struct VoidBattleCheckPointRow {
    static constexpr std::string_view kTable = "VoidBattleCheckPoint";
    std::int64_t defineid = 0;
    std::int64_t InitialPiont = 0;
    // The spelling `Piont` is used in both the member and the column list, so a rename has to
    // cover both.
    std::vector<PointRef> UnlockPiont;
};
HG_CONFIG_ROW(VoidBattleCheckPointRow, defineid, InitialPiont, UnlockPiont);

// Adds `rata` to the ordinary reward fields; the extending macro names the base so that its
// columns stay part of the record.
struct WeightedRewardRecord : RewardRecord {
    double rata = 0;
};
HG_CONFIG_ROW_EXTENDING(WeightedRewardRecord, RewardRecord, rata);

struct VoidBattleFieldScoreRow {
    static constexpr std::string_view kTable = "VoidBattleFieldScore";
    std::int64_t defineid = 0;
    std::int64_t CheckPoint = 0;
    std::vector<RewardRecord> Reward;
    std::vector<WeightedRewardRecord> Reward1;
};
HG_CONFIG_ROW(VoidBattleFieldScoreRow, defineid, CheckPoint, Reward, Reward1);

}  // namespace gamedata
