#pragma once

// The demon invasion's global tables: the risen demons by owner (`GlMonsterUpData`: the player's own and
// those shared with him) and the merit rewards claimed today (`GlGxGet`). Both are emptied when the main
// scene is left.

#include "app/public/WanFaPackets.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

struct GlMonsterUpRecord {
    // Row of the `MonsterUprising` table.
    std::uint32_t upid = 0;
    std::string ownerid;
    std::uint8_t shared = 0;
    double maxhp = 0;
    double curhp = 0;
    std::string ownername;
    std::uint32_t cretime = 0;
    std::uint32_t monsterlevel = 0;
    std::uint32_t onwerdefid = 0;  // (sic)
    // When it escapes; nothing before its lifetime is known.
    std::optional<std::int64_t> endTime;
    // Damage and attacker of the last attack reported.
    double hurthp = 0;
    std::string atkname;
    // Set by the demon's death message.
    bool isDead = false;

    // The message with its hit points read as numbers (an unreadable text is logged and reads as 0).
    static GlMonsterUpRecord from(const pkt::SC_MonsterUpCome& msg);
};

// By owner id.
std::map<std::string, GlMonsterUpRecord>& GlMonsterUpData();
// The `MonsterReward` ids claimed today.
std::set<std::int64_t>& GlGxGet();
