/*
 * Answers questions about guild levels, member caps, the sacrifice bar, dungeon chapters and skill
 * bonuses from loaded config rows. Levels count from 1 while the lists per skill level count from
 * 0, so lookups there subtract 1 after a range check.
 */
#include "app/public/config/GuildTables.h"

#include <algorithm>

namespace gamedata {

std::int64_t FactionRow::boxNeed(int box) const {
    const std::vector<std::int64_t>* boxes[] = {&item1, &item2, &item3, &item4};
    if (box < 1 || box > 4) {
        return 0;
    }
    return entryOr<std::int64_t>(*boxes[box - 1], 4);
}

// Pools must be numbered without gaps: with item1, item2 and item4 present, reading stops at item3
// and item4 is never read.
void FactionDupRow::onLoaded(const Json& raw, ReadContext& context) {
    for (int pool = 1;; ++pool) {
        std::vector<std::vector<std::int64_t>> entries;
        if (!readColumn(raw, "item" + std::to_string(pool), entries, context)) {
            return;
        }
        pools.push_back(std::move(entries));
    }
}

std::int64_t guildMaxLevel() {
    return static_cast<std::int64_t>(loader().table<FactionRow>().size());
}

std::string guildExpCaption(std::int64_t level, std::int64_t exp) {
    const FactionRow* row = loader().row<FactionRow>(level);
    if (level >= guildMaxLevel() || row == nullptr) {
        return std::to_string(exp) + "/∞";
    }
    return std::to_string(exp) + "/" + std::to_string(row->maxexp);
}

// Skill level 3 reads Att_Add[2]. A skill level beyond the list adds nothing; it does not fall
// back to the last entry.
std::int64_t guildMemberCap(std::int64_t level, std::int64_t memberSkillLevel) {
    const FactionRow* row = loader().requireRow<FactionRow>(level, "guildMemberCap");
    std::int64_t cap = row == nullptr ? 0 : row->members;
    if (memberSkillLevel > 0) {
        if (const FactionStudyRow* skill = loader().row<FactionStudyRow>(kGuildMemberSkill)) {
            if (static_cast<std::size_t>(memberSkillLevel) <= skill->Att_Add.size()) {
                cap += static_cast<std::int64_t>(attribute(
                    skill->Att_Add[static_cast<std::size_t>(memberSkillLevel - 1)], kGuildMemberKey));
            }
        }
    }
    return cap;
}

// Each segment is worth 20 percent whatever its width. With box needs of 10, 20, 40 and 80, a
// progress of 30 fills two segments and half of the third: 20 + 20 + 20 * 10 / 20 = 50.
double sacrificeProgressPercent(const FactionRow& row, std::int64_t progress) {
    const std::int64_t bounds[] = {0,          row.boxNeed(1), row.boxNeed(2), row.boxNeed(3), row.boxNeed(4),
                                   row.maxpray};
    double percent = 0;
    for (int segment = 0; segment < 5; ++segment) {
        const double low = static_cast<double>(bounds[segment]);
        const double high = static_cast<double>(bounds[segment + 1]);
        if (progress >= high) {
            percent += 20;
        } else if (progress > low && high > low) {
            percent += 20 * (static_cast<double>(progress) - low) / (high - low);
        }
    }
    return std::min(percent, 100.0);
}

std::string guildDupChapterName(std::int64_t chapter) {
    const FactionDupRow* row = loader().row<FactionDupRow>(chapter == 0 ? 1 : chapter);
    return row == nullptr ? std::string() : row->cityname;
}

// Adds only the entry of the learned level, not those of the levels below it. Unknown skills and
// levels outside the list are skipped.
AttrMap guildSkillBonus(const std::vector<std::pair<std::int64_t, std::int64_t>>& learned) {
    AttrMap sum;
    for (const auto& [skillId, level] : learned) {
        const FactionStudyRow* skill = loader().row<FactionStudyRow>(skillId);
        if (skill != nullptr && level >= 1 && static_cast<std::size_t>(level) <= skill->Att_Add.size()) {
            addAttributes(sum, skill->Att_Add[static_cast<std::size_t>(level - 1)]);
        }
    }
    return sum;
}

}  // namespace gamedata
