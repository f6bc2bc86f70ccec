// stand-in: world boss and demon invasion
#pragma once

// Stand-in for the demon invasion's table of risen demons `GlMonsterUpData` (the world boss and demon
// invasion feature will own it and fill it from its arrival and death messages): the fields the sweeps read.

#include <cstdint>
#include <map>
#include <string>

struct GlMonsterUpRecord {
    // Row of the `MonsterUprising` table.
    std::uint32_t upid = 0;
    std::string ownerid;
    std::uint32_t monsterlevel = 0;
    // Set by the demon's death message.
    bool isDead = false;
};

// By owner id.
std::map<std::string, GlMonsterUpRecord>& GlMonsterUpData();
