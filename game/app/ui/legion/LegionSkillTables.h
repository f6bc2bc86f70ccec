#pragma once

// The guild skills as the skills window shows them: table `faction_study_client`, one row per skill (keyed
// by skill id) with its default levels, whether members may learn it, and one entry per level.

#include "app/public/config/GameDataLoader.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gamedata {

struct FactionStudyLevel {
    std::int64_t defineid = 0;
    std::int64_t skill_level = 0;
    // "skiil": sic, the table's column.
    std::int64_t soul_skiil_id = 0;
    std::string soul_skill_name;
    std::int64_t icon = 0;
    std::int64_t side_color = 0;
    std::int64_t learn = 0;
    std::string att_add;
    std::string att_add_intro;
    std::int64_t learn_contribution_cast = 0;
    std::int64_t research_exp_cast = 0;
    std::int64_t research_level_require = 0;
};
HG_CONFIG_ROW(FactionStudyLevel, defineid, skill_level, soul_skiil_id, soul_skill_name, icon, side_color,
              learn, att_add, att_add_intro, learn_contribution_cast, research_exp_cast,
              research_level_require);

struct FactionStudyClientRow {
    static constexpr std::string_view kTable = "faction_study_client";
    std::int64_t defineid = 0;
    // -1: not researched, not learnt.
    std::int64_t faction_skill_level = -1;
    std::int64_t player_skill_level = -1;
    // 1: members learn it; otherwise only the guild researches it.
    std::int64_t learn = 0;
    // Entry L - 1 describes level L.
    std::vector<FactionStudyLevel> levels;
};
HG_CONFIG_ROW(FactionStudyClientRow, defineid, faction_skill_level, player_skill_level, learn, levels);

}  // namespace gamedata
