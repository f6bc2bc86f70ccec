#pragma once

// The training lands' config rows: `jdxl` (one row per land) and `jdxlevent` (the events a land detail
// names).

#include "app/public/config/ConfigRow.h"
#include "app/public/config/ConfigTypes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One land-skill level: the accumulated training hours it needs, its price in coupons and its bonus in
// percent.
struct JdxlSkillLevel {
    std::int64_t time = 0;
    std::int64_t unbind = 0;
    std::int64_t rate = 0;
};
HG_CONFIG_ROW(JdxlSkillLevel, time, unbind, rate);

// A hero whose essence a land can yield.
struct JdxlPatrolEntry {
    std::int64_t patroltype = 0;
    std::int64_t id = 0;
    std::int64_t num = 0;
};
HG_CONFIG_ROW(JdxlPatrolEntry, patroltype, id, num);

// An item a land can yield, or a base currency amount of a training.
struct JdxlRewardEntry {
    std::int64_t rewardtype = 0;
    std::int64_t id = 0;
    std::int64_t num = 0;
};
HG_CONFIG_ROW(JdxlRewardEntry, rewardtype, id, num);

struct JdxlRow {
    static constexpr std::string_view kTable = "jdxl";
    std::int64_t defineid = 0;
    std::string name;
    std::int64_t info = 0;
    std::string info2;
    std::int64_t info4 = 0;
    std::vector<std::int64_t> info5;
    std::vector<std::int64_t> npc1;
    std::vector<std::int64_t> npc2;
    std::vector<std::int64_t> npc3;
    std::int64_t monsterid = 0;
    std::int64_t monsterid2 = 0;
    std::int64_t showfight = 0;
    std::int64_t bdrate = 0;
    std::string enclist;
    std::vector<gamedata::RewardRecord> enc;
    std::string patrol;
    std::vector<JdxlPatrolEntry> patrolList;
    std::string reward;
    std::vector<JdxlRewardEntry> rewardlist;
    std::string info3;
    std::vector<JdxlRewardEntry> baseReward;
    std::string skilllevelupstr;
    std::vector<JdxlSkillLevel> skilllist;
};
HG_CONFIG_ROW(JdxlRow, defineid, name, info, info2, info4, info5, npc1, npc2, npc3, monsterid, monsterid2,
              showfight, bdrate, enclist, enc, patrol, patrolList, reward, rewardlist, info3, baseReward,
              skilllevelupstr, skilllist);

// Event types of `jdxlevent`.
enum class JdxlEventType : std::int64_t { GuaranteedFind = 1, Find = 2, Riot = 3, RiotSuppressed = 4 };

struct JdxlEventRow {
    static constexpr std::string_view kTable = "jdxlevent";
    std::int64_t defineid = 0;
    std::int64_t landid = 0;
    std::int64_t eventtype = 0;
    std::int64_t enctype = 0;
    std::int64_t id = 0;
    std::int64_t num = 0;
    std::int64_t desc = 0;
    std::int64_t odds = 0;
};
HG_CONFIG_ROW(JdxlEventRow, defineid, landid, eventtype, enctype, id, num, desc, odds);

namespace JinDiTables {
// Null (silently) for a land without a row.
const JdxlRow* landRow(std::int64_t landId);
const JdxlEventRow* eventRow(std::int64_t eventId);
}  // namespace JinDiTables
