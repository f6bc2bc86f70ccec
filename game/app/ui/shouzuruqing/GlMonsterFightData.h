#pragma once

// The demon invasion's fight context `GlMonsterFightData`: the attack kind the player chose, which the
// battle's demon addition intro reads, and the last successful attack reply, which the result window reads.
// Emptied when the main scene is left.

#include "app/public/WanFaPackets.h"
#include "app/ui/fightend/Fightend.h"

#include <cstdint>
#include <optional>
#include <string>

struct GlMonsterFightDataRecord {
    // 1 ordinary attack, 2 full-force attack; set when the fight is requested.
    int pvmtype = 1;
    // The last reply with `errorcode` 0; nothing before the first.
    std::optional<GlMonsterFightResult> data;

    void reset() { *this = GlMonsterFightDataRecord(); }
};

GlMonsterFightDataRecord& GlMonsterFightData();
