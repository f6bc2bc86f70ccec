#pragma once

// Titles (`title`): one row per title the player may wear, with its section, item, use period and bonus.

#include "app/public/config/ConfigRow.h"
#include "app/public/config/ConfigTypes.h"
#include "app/public/config/GameDataLoader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gamedata {

struct TitleText {
    std::string title;
    std::string value;
};
HG_CONFIG_ROW(TitleText, title, value);

struct TitleRow {
    static constexpr std::string_view kTable = "title";
    std::int64_t defineid = 0;
    std::string Name;
    // The image name as shipped; the titles store keeps it as a path.
    std::string Icon;
    std::int64_t TitleType = 0;
    std::string MatchName;
    std::string Picture;
    std::int64_t Weight = 0;
    std::int64_t CommodityID = 0;
    std::int64_t Color = 1;
    std::int64_t EffectiveTime = 0;
    std::string Describe;
    std::vector<TitleText> attrText;
    AttrMap Attr;
    std::vector<RewardEntry> reward;
    // A get-way id and its arguments; empty or a first element of 0 or less: nowhere.
    std::vector<std::int64_t> JumpTo;
    // {start, end} in server seconds; 0 leaves that side open.
    std::vector<std::int64_t> JumpToTime;
    std::string Game;
};
HG_CONFIG_ROW(TitleRow, defineid, Name, Icon, TitleType, MatchName, Picture, Weight, CommodityID, Color,
              EffectiveTime, Describe, attrText, Attr, reward, JumpTo, JumpToTime, Game);

inline constexpr std::int64_t kExclusiveTitleType = 701;
inline constexpr std::int64_t kPermanentTitleDays = 999;

// "designation/" + name + ".png".
inline std::string titleImagePath(const std::string& name) {
    return "designation/" + name + ".png";
}

}  // namespace gamedata
