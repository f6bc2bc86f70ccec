#pragma once

// Columns the battle figures read from shared tables whose row types do not declare them.

#include "app/public/config/ConfigRow.h"
#include "app/public/config/GameDataLoader.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace battleactor {

// `skill`: what a cast shows.
struct SkillRow {
    static constexpr std::string_view kTable = "skill";
    std::int64_t defineid = 0;
    std::int64_t SkillType = 0;
    std::string skillname;
    std::string readyEffect;
    double readyEffectDelay = 0;
    double readyEffectY = 0;
    std::string atkanim;
    std::string hitanim;
};
HG_CONFIG_ROW(SkillRow, defineid, SkillType, skillname, readyEffect, readyEffectDelay, readyEffectY, atkanim,
              hitanim);

// `dress`: the figure an outfit gives the two main-character sets.
struct DressModelRow {
    static constexpr std::string_view kTable = "dress";
    std::int64_t defineid = 0;
    std::int64_t modelid0 = 0;
    std::int64_t modelid1 = 0;
};
HG_CONFIG_ROW(DressModelRow, defineid, modelid0, modelid1);

// `zhandoudizuo`: battle pedestals.
struct PedestalRow {
    static constexpr std::string_view kTable = "zhandoudizuo";
    std::int64_t defineid = 0;
    std::string resource;
};
HG_CONFIG_ROW(PedestalRow, defineid, resource);

// `wings`: the look a wing adds to the figure.
struct WingLookRow {
    static constexpr std::string_view kTable = "wings";
    std::int64_t defineid = 0;
    std::string effect;
};
HG_CONFIG_ROW(WingLookRow, defineid, effect);

}  // namespace battleactor
