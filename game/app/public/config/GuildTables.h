#pragma once

// Guild levels, guild dungeon chapters and guild skill bonuses.

#include "app/public/config/ConfigTypes.h"
#include "app/public/config/GameDataLoader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gamedata {

struct FactionRow {
    static constexpr std::string_view kTable = "faction";
    std::int64_t defineid = 0;
    std::int64_t maxexp = 0;
    std::int64_t members = 0;
    std::int64_t maxpray = 0;
    // Sacrifice boxes: reward type, definition id, count, progress needed.
    std::vector<std::int64_t> item1;
    std::vector<std::int64_t> item2;
    std::vector<std::int64_t> item3;
    std::vector<std::int64_t> item4;

    // Progress needed for box 1 to 4.
    std::int64_t boxNeed(int box) const;
};
HG_CONFIG_ROW(FactionRow, defineid, maxexp, members, maxpray, item1, item2, item3, item4);

// A sacrifice kind: its costs, the VIP level it needs and what it brings the guild and the player.
struct FactionPrayTypeRow {
    static constexpr std::string_view kTable = "faction_praytype";
    std::int64_t defineid = 0;
    std::int64_t needbind = 0;
    std::int64_t needunbind = 0;
    std::int64_t needvip = 0;
    std::int64_t prayadd = 0;
    std::int64_t getexp = 0;
    std::int64_t getgx = 0;
};
HG_CONFIG_ROW(FactionPrayTypeRow, defineid, needbind, needunbind, needvip, prayadd, getexp, getgx);

struct FactionDupRow {
    static constexpr std::string_view kTable = "faction_dup";
    std::int64_t defineid = 0;
    std::string cityname;
    std::string cityicon;
    std::int64_t faclevel = 0;
    std::vector<std::int64_t> formation;
    std::vector<std::int64_t> atkgetgx;  // least, most, final-blow extra
    std::int64_t wingetfacexp = 0;
    std::vector<std::vector<std::int64_t>> windup;
    std::int64_t needzdl = 0;
    // `item1`, `item2` ... up to the first missing column: one treasure pool per camp, each entry reward
    // type, id, count and the number of treasures of that kind.
    std::vector<std::vector<std::vector<std::int64_t>>> pools;

    void onLoaded(const Json& raw, ReadContext& context);
};
HG_CONFIG_ROW(FactionDupRow, defineid, cityname, cityicon, faclevel, formation, atkgetgx, wingetfacexp,
              windup, needzdl);

struct FactionStudyRow {
    static constexpr std::string_view kTable = "faction_study";
    std::vector<AttrMap> Att_Add;  // by skill level
    std::int64_t Soul_Skill_ID = 0;
    std::string Soul_Skill_Name;
    std::string Att_Add_Intro;
    std::string Icon;
    std::int64_t Side_color = 0;
    std::int64_t Level_Limit = 0;
    std::int64_t learn = 0;
    std::vector<std::int64_t> Research_Level_Require;
};
HG_CONFIG_ROW(FactionStudyRow, Att_Add, Soul_Skill_ID, Soul_Skill_Name, Att_Add_Intro, Icon, Side_color,
              Level_Limit, learn, Research_Level_Require);

// The member skill and its attribute key of extra members.
inline constexpr std::int64_t kGuildMemberSkill = 10;
inline constexpr std::string_view kGuildMemberKey = "chengyuan";

// The highest guild level: the number of `faction` rows.
std::int64_t guildMaxLevel();
// "exp/maxexp", or "exp/∞" at the highest level.
std::string guildExpCaption(std::int64_t level, std::int64_t exp);
// Member cap of a guild of that level whose member skill has that level.
std::int64_t guildMemberCap(std::int64_t level, std::int64_t memberSkillLevel);
// Fill of the sacrifice bar in percent: five equal segments between the box needs and `maxpray`.
double sacrificeProgressPercent(const FactionRow& row, std::int64_t progress);
// Name of a guild-dungeon chapter; chapter 0 shows the name of chapter 1.
std::string guildDupChapterName(std::int64_t chapter);
// The guild's learned skills' bonuses: (skill id, level) pairs.
AttrMap guildSkillBonus(const std::vector<std::pair<std::int64_t, std::int64_t>>& learned);

}  // namespace gamedata
