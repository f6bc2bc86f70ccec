#pragma once

// The outfit records the outfit windows, the formation runtime and the hero windows read.

#include "app/public/config/ConfigTypes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dress {

// One step of a development track: what reaching `level` costs and what the outfit has there.
struct LevelCfg {
    std::int64_t level = 0;
    // Strengthening: strengthening essence count; breakthrough: the cost entries below.
    std::int64_t item = 0;
    std::vector<gamedata::RewardRecord> items;
    std::int64_t bind = 0;
    // Strengthening: attack, HP, defence, magic defence.
    std::vector<double> attr;
    // Breakthrough: attribute key to value; empty for a level without a row.
    gamedata::AttrMap tupoAttr;
    bool hasRow = false;
};

// `type`: 1 normal attack, 2 ultimate (the skill's own kind), 3 combined, 4 super combined.
struct SkillEntry {
    std::int64_t skillid = 0;
    std::string name;
    std::string desc;
    std::string icon;
    std::int64_t type = 0;
};

struct Talent {
    std::string name;
    std::string desc;
    std::int64_t level = 0;
};

struct DressRecord {
    std::int64_t dressid = 0;
    std::int64_t comid = 0;
    std::string name;
    std::string shortName;
    std::int64_t color = 0;
    std::string book;
    std::string icon;
    std::string ball;
    std::int64_t modelid = 0;
    double scale = 1;
    gamedata::AttrMap addvalue;
    std::int64_t taozhuangid = 0;
    std::string desc;
    std::int64_t bothmark = 0;
    bool isHave = false;
    std::vector<SkillEntry> skill;
    // The own-look record has no development tracks.
    bool ownLook = false;
    LevelCfg curQHLevelCfg;
    LevelCfg nextQHLevelCfg;
    LevelCfg preQHLevelCfg;
    // From colour 5 on.
    std::optional<LevelCfg> curTuPoLevelCfg;
    std::optional<LevelCfg> nextTuPoLevelCfg;
    std::optional<LevelCfg> preTuPoLevelCfg;
    std::vector<Talent> tianfu;
    // Index (from 1) into `tianfu` of the next talent to open; 0 without talents.
    std::size_t curStage = 0;

    std::int64_t strengthenLevel() const { return curQHLevelCfg.level; }
    std::int64_t breakthroughLevel() const { return curTuPoLevelCfg ? curTuPoLevelCfg->level : 0; }
    const Talent* nextTalent() const { return curStage == 0 ? nullptr : &tianfu[curStage - 1]; }
};

// The outfit set: its records in table order, its `dresstaozhuang` row id and whether every outfit is owned.
struct DressSet {
    std::int64_t id = 0;
    std::vector<std::int64_t> dressIds;
    bool isHave = false;
};

}  // namespace dress
