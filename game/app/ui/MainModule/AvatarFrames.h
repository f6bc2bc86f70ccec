#pragma once

// The avatar frames (config table `AvatarBox`) and the player's head picture, shared by the player card and
// the avatar chooser. A frame is known by a number: the first run of digits of its row's `Condition`, which
// is both the VIP level it needs and the id the server stores; frame 0 is no frame.

#include "app/public/config/ConfigRow.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace AvatarFrames {

struct AvatarBoxRow {
    static constexpr std::string_view kTable = "AvatarBox";
    std::int64_t defineid = 0;
    std::string Name;
    std::string Description;
    std::string Condition;
    std::int64_t Group = 0;
    std::string GroupName;
    std::string Icon;
    std::int64_t JumpTo = 0;
};
HG_CONFIG_ROW(AvatarBoxRow, defineid, Name, Description, Condition, Group, GroupName, Icon, JumpTo);

// The rows a chooser lists: `Group` 1, by `defineid`. An unreadable table is logged and gives none.
std::vector<const AvatarBoxRow*> vipFrames();
// The first run of decimal digits; nothing when there is none.
std::optional<std::int64_t> frameNumber(std::string_view condition);
// "vipframe/vip" + id + ".png".
std::string frameImage(std::int64_t frameId);

// The main hero's own face: its outfit's face for the player's job when it wears one, else its face at its
// breakthrough level; nothing before the lineup is known.
std::optional<std::int64_t> ownFace();
// The face shown for the player: the special avatar when set, else the own face.
std::optional<std::int64_t> shownFace();

// The player card and the chooser drop in from above in this time.
inline constexpr double kOpenSeconds = 0.3;

}  // namespace AvatarFrames
