#pragma once

#include "devserver/Dungeon.h"
#include "devserver/StateJson.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The lineup and atlas side of the local server: the rules it reads from the client's own tables (heroes'
// camps and qualities, equipment slots, the positions' open levels, the god blessings, the atlas rewards) and
// each role's lineup, battle order, blessings and claimed atlas rewards.
namespace devserver {

struct LineupHero {
    std::uint32_t faction = 0;
    std::uint32_t color = 0;
    std::uint32_t shownum = 0;
};

struct AtlasReward {
    // The collected count the reward needs (the table's threshold).
    std::uint32_t need = 0;
    std::vector<DungeonReward> rewards;
};

// What reaching a player level brings (`levelup`) and costs (`partnershengji`).
struct PlayerLevelRow {
    // Experience from the level below to this one (`exp_base`).
    std::uint32_t needExp = 0;
    std::uint32_t stamina = 0;
    std::uint32_t energy = 0;
};

class LineupTables {
  public:
    // partnerbase, equipmentbase, level_limit, godspeed, HandBookPartnerReward, partnershengji and levelup of
    // the data folder.
    bool load(const std::string& dataFolder);

    const LineupHero* hero(std::uint32_t defineid) const;
    // The equipment's `pos` ("weapon", ...); nothing for an unknown definition.
    std::optional<std::string> equipmentPos(std::uint32_t defineid) const;
    // The player level a lineup position opens at (position 1 at 1).
    std::uint32_t positionOpenLevel(int position) const;
    // The highest level of a god blessing; 0 for an unknown one.
    std::uint32_t godMaxLevel(std::uint32_t godId) const;
    // By (camp, quality).
    const std::map<std::pair<std::uint32_t, std::uint32_t>, AtlasReward>& atlasRewards() const {
        return atlas_;
    }
    // The row of a player level; null above the highest (no level to reach).
    const PlayerLevelRow* playerLevel(std::uint32_t level) const;
    // The level a function of `level_limit` opens at; 0 for an unknown function.
    std::uint32_t functionOpenLevel(std::uint32_t function) const;

  private:
    std::map<std::uint32_t, LineupHero> heroes_;
    std::map<std::uint32_t, std::string> equipment_;
    std::map<std::uint32_t, std::uint32_t> openLevels_;
    std::map<std::uint32_t, std::uint32_t> godLevels_;
    std::map<std::pair<std::uint32_t, std::uint32_t>, AtlasReward> atlas_;
    std::map<std::uint32_t, PlayerLevelRow> levels_;
};

inline constexpr int kLineupPositions = 12;
inline constexpr int kLineupBattlePositions = 6;
inline constexpr int kLineupSlots = 19;

// A role's lineup as the server keeps it, made from the character template at its first use.
struct LineupState {
    bool made = false;
    // [position 1-12][slot kind 1-19]: the uuid there, "" empty.
    std::array<std::array<std::string, kLineupSlots + 1>, kLineupPositions + 1> slots{};
    std::vector<std::uint32_t> buzhen{1, 2, 3, 4, 5, 6};
    // God blessing id -> level.
    std::map<std::uint32_t, std::uint8_t> gods;
    // (camp, quality) of the atlas rewards claimed.
    std::set<std::pair<std::uint32_t, std::uint32_t>> atlasClaimed;
};
HG_DEVSERVER_FIELDS(LineupState, made, slots, buzhen, gods, atlasClaimed);

}  // namespace devserver
