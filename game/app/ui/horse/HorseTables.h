#pragma once

// The horse race's tables: the horses `horseData` (animation stem and name) and the five race items
// `horse_event` (price, landing animation, outcomes and the stun outcome), keyed by `defineid`; an item's
// id is also its place in the item bar.

#include "app/public/config/ConfigRow.h"
#include "app/public/config/ConfigTypes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct HorseDataRow {
    static constexpr std::string_view kTable = "horseData";
    std::int64_t defineid = 0;
    // The stem of the horse's animations: stem + "_daiji", "_benpao", "_fenli", "_xuanyun".
    std::string horseEffect;
    std::string horsename;
};
HG_CONFIG_ROW(HorseDataRow, defineid, horseEffect, horsename);

struct HorseOutcome {
    std::string effect;
    std::string horseeffect;
    std::int64_t probit = 0;
    std::int64_t stringId = 0;
};
HG_CONFIG_ROW(HorseOutcome, effect, horseeffect, probit, stringId);

struct HorseStun {
    std::string anieffect;
    std::string horseeffect;
    std::int64_t stringId = 0;
};
HG_CONFIG_ROW(HorseStun, anieffect, horseeffect, stringId);

struct HorseEventRow {
    static constexpr std::string_view kTable = "horse_event";
    std::int64_t defineid = 0;
    std::int64_t itemIconId = 0;
    std::int64_t itemstring = 0;
    std::vector<gamedata::RewardEntry> reward;
    std::string effectSelf;
    double effectSelfScale = 1;
    std::int64_t move = 0;
    std::vector<HorseOutcome> event;
    HorseStun xuanyun;
};
HG_CONFIG_ROW(HorseEventRow, defineid, itemIconId, itemstring, reward, effectSelf, effectSelfScale, move,
              event, xuanyun);
