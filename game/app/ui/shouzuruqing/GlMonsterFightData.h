// stand-in: world boss and demon invasion
#pragma once

// Stand-in for the demon invasion's fight context `GlMonsterFightData` (the world boss and demon invasion
// feature will own it): the attack kind the player chose, which the battle's demon addition intro reads.

#include <cstdint>

struct GlMonsterFightDataRecord {
    // 1 ordinary attack, 2 full-force attack; set when the fight is requested.
    int pvmtype = 1;

    void reset() { *this = GlMonsterFightDataRecord(); }
};

GlMonsterFightDataRecord& GlMonsterFightData();
