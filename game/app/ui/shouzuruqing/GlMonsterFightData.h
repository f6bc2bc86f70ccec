#pragma once

// The demon invasion's fight context `GlMonsterFightData`: the attack kind the player chose, which the
// battle's demon addition intro reads, and the last successful attack reply, which the result window reads.
// Emptied when the main scene is left.

#include "app/public/WanFaPackets.h"

#include <cstdint>
#include <optional>
#include <string>

// A fight reply with its damage read as a number.
struct GlMonsterFightResult {
    std::uint32_t errorcode = 0;
    std::string ownerid;
    double hurthp = 0;
    std::uint32_t getmoney = 0;
    std::uint32_t getgx = 0;
    std::uint32_t getzg = 0;

    // An unreadable damage text is logged and reads as 0.
    static GlMonsterFightResult from(const pkt::SC_MonsterUpRequestPkRet& reply);
};

struct GlMonsterFightDataRecord {
    // 1 ordinary attack, 2 full-force attack; set when the fight is requested.
    int pvmtype = 1;
    // The last reply with `errorcode` 0; nothing before the first.
    std::optional<GlMonsterFightResult> data;

    void reset() { *this = GlMonsterFightDataRecord(); }
};

GlMonsterFightDataRecord& GlMonsterFightData();
