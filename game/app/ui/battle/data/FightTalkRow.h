#pragma once

// Rows of config table "fight_talk": which story talk a battle opens at which moment.

#include "app/public/config/ConfigRow.h"

#include <cstdint>
#include <string_view>

namespace gamedata {

struct FightTalkRow {
    static constexpr std::string_view kTable = "fight_talk";
    std::int64_t defineid = 0;
    std::int64_t group = 0;
    std::int64_t TalkGroupId = 0;  // the story-talk point; 0 plays nothing
    std::int64_t Type = 0;         // 1 wave talk, 2 hero talk
    std::int64_t batchNum = 0;     // the wave
    std::int64_t batchType = 0;    // 1 before the wave, 2 after it was beaten
    std::int64_t battlePos = 0;    // 1-14 for a scripted entrance, else 0
    std::int64_t partnerId = 0;
    std::int64_t partnerType = 0;
};
HG_CONFIG_ROW(FightTalkRow, defineid, group, TalkGroupId, Type, batchNum, batchType, battlePos, partnerId,
              partnerType);

}  // namespace gamedata
