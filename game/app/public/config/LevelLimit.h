#pragma once

// `level_limit`: function gates opened by player level or, earlier, by VIP level.

#include "app/public/config/ConfigRow.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TextFormat.h"

#include <cstdint>
#include <optional>
#include <string>

namespace gamedata {

struct LevelLimitRow {
    static constexpr std::string_view kTable = "level_limit";
    std::int64_t defineid = 0;
    std::int64_t OpenLevel = 0;
    std::int64_t VipLevel = 0;
    std::string des;
};
HG_CONFIG_ROW(LevelLimitRow, defineid, OpenLevel, VipLevel, des);

// Function ids that the feature code names (the rows of `level_limit`).
enum FuncId : std::int64_t {
    FUNC_LINEUP_POS2 = 1,
    FUNC_LINEUP_POS3 = 2,
    FUNC_HERO_LEVELUP = 3,
    FUNC_BATTLE_SPEED = 4,
    FUNC_HERO_BREAKTHROUGH = 5,
    FUNC_LINEUP_POS4 = 6,
    FUNC_HERO_TRAINING = 7,
    FUNC_ARENA = 8,
    FUNC_CONSTELLATION = 9,
    FUNC_TREASURE_SNATCH = 10,
    FUNC_LINEUP_POS5 = 11,
    FUNC_SWEEP = 12,
    FUNC_HALL_OF_FAME = 13,
    FUNC_TOWER = 14,
    FUNC_LINEUP_POS6 = 15,
    FUNC_DAILY_DUNGEON = 16,
    FUNC_STORY_DUNGEON = 17,
    FUNC_EQUIP_REFINE = 18,
    FUNC_REINFORCEMENT_POS1 = 19,
    FUNC_TRAINING_LAND = 20,
    FUNC_DEMON_INVASION = 21,
    FUNC_HERO_DESTINY = 22,
    FUNC_OUTFIT = 23,
    FUNC_GUILD = 24,
    FUNC_FACTION_RECRUIT = 25,
    FUNC_HERO_AWAKENING = 26,
    FUNC_ELITE_DUNGEON_JUMP = 27,
    FUNC_REINFORCEMENT_POS2 = 28,
    FUNC_REINFORCEMENT_POS3 = 29,
    FUNC_REINFORCEMENT_POS4 = 30,
    FUNC_REINFORCEMENT_POS5 = 31,
    FUNC_REINFORCEMENT_POS6 = 32,
    FUNC_TREASURE_REFINE = 33,
    FUNC_FAME_HALL = 34,
    FUNC_SNATCH_FIVE = 35,
    FUNC_ARENA_SWEEP = 36,
    FUNC_ELITE_DUNGEON = 37,
    FUNC_BATTLE_TRIPLE_SPEED = 38,
    FUNC_TOWER_ONEKEY_STARS = 39,
    FUNC_DEMON_BATTLE_SKIP = 40,
    FUNC_CHAT = 41,
    FUNC_WORLD_BOSS = 42,
    FUNC_CROSS_SERVER = 43,
    FUNC_TITLE = 44,
    FUNC_PEAK_ROAD = 45,
    FUNC_DOMAIN_AURA = 46,
    FUNC_CONVERT_FACTION = 47,
    FUNC_EQUIP_ONEKEY_REFINE = 48,
    FUNC_CONTEST_SHOP = 49,
    FUNC_CONVERT = 50,
    FUNC_SECRET_TREASURE = 51,
    FUNC_ONEKEY_SNATCH = 52,
    FUNC_CONVERT_RED = 53,
    FUNC_BONE_TEMPER = 54,
    FUNC_TREASURE_SOUL_REFINE = 55,
    FUNC_EQUIP_STARUP = 56,
    FUNC_BATTLE_SKIP = 57,
    FUNC_AUTO_DESTINY = 58,
    FUNC_TREASURE_STRENGTHEN = 59,
    FUNC_GROUP_BUY = 60,
    FUNC_THREE_STAR_SWEEP = 61,
    FUNC_DRAGON_LEGEND = 62,
    FUNC_AUTO_STARUP = 63,
    FUNC_TRAINING_SKILL = 64,
    FUNC_BARRAGE = 65,
    FUNC_ONEKEY_HERO_LEVELUP = 66,
    FUNC_TREASURE_SOUL_TRANSFORM = 67,
    FUNC_EQUIP_JEWEL = 68,
    FUNC_GOLD_TOUCH = 69,
    FUNC_BEGINNER_GIFT = 70,
    FUNC_HERO_DEIFICATION = 71,
    FUNC_GUILD_WAR_SECOND = 73,
    FUNC_GOD_BLESSING = 74,
    FUNC_HIDDEN_WEAPON = 75,
    FUNC_HIDDEN_WEAPON_PROTECT = 76,
    FUNC_ANCIENT_RUINS = 77,
    FUNC_TREASURE_SPIRIT = 78,
    FUNC_GUILD_WAR = 99,
    FUNC_MYSTERIOUS_MINE = 100,
    FUNC_HERO_PROMOTION = 101,
    FUNC_HERO_WINGS = 102,
    FUNC_PEAK_ARENA = 103,
    FUNC_WING_CONVERT = 104,
    FUNC_SOUL_MASTER_CARD = 105,
    FUNC_TEAM_DUNGEON = 106,
    FUNC_CONVERT_GOLD = 107,
    FUNC_DRAGON_KING_TREASURE = 108,
    FUNC_SEASON_ARENA = 109,
    FUNC_DOMAIN_CONTEST = 110,
    FUNC_SOUL_WEAPON_FORGE = 111,
    FUNC_SOUL_WEAPON = 112,
    FUNC_TREASURE_FORGE_COLOUR = 113,
};

// The tips of a closed function.
inline constexpr std::int64_t kTextFuncClosedWithVip = 110770;  // (OpenLevel, VipLevel, des)
inline constexpr std::int64_t kTextFuncClosed = 110771;         // (OpenLevel, des)

// How many levels before its opening level a function's entry already shows.
inline constexpr std::int64_t kFuncDisplayLead = 5;

struct TipText {
    std::int64_t textId = 0;
    TextArgs values;
};

// `funcIsOpen`: false without a row; open by the VIP route (VipLevel above 0 and reached) or by level.
bool funcIsOpen(const TableId& funcId, std::int64_t playerLevel, std::int64_t vipLevel);
// The tip a closed function shows; nothing without a row.
std::optional<TipText> funcClosedTip(const TableId& funcId);
// `getOpenLevel` / `getOpenVipLevel`: 0 without a row.
std::int64_t getOpenLevel(const TableId& funcId);
std::int64_t getOpenVipLevel(const TableId& funcId);
// `funcOpenDisplay`: the entry shows from OpenLevel - 5 or by the VIP route. Its callers pass ids that have
// a row; a missing row is logged and hides the entry.
bool funcOpenDisplay(const TableId& funcId, std::int64_t playerLevel, std::int64_t vipLevel);
// `funcBtnVisible`: the same test with a missing row counted as open from level 0.
bool funcBtnVisible(const TableId& funcId, std::int64_t playerLevel, std::int64_t vipLevel);
// The stricter rule of the server-side item checks: a route counts only when its level is above 0, and a
// missing row is closed.
bool funcIsOpenStrict(const TableId& funcId, std::int64_t playerLevel, std::int64_t vipLevel);

}  // namespace gamedata
