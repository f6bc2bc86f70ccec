#pragma once

// What a row of the friends and suggestion windows shows of another player: VIP badge, head with its VIP
// frame and quality border, name in its quality colour, guild, combat power and the online text. Names come
// from the server and are plain text.

#include "app/ui/GameUI/WidgetBinder.h"

#include <cstdint>
#include <functional>
#include <string>

struct FriendRowData {
    std::string name;
    std::uint32_t icon = 0;
    std::uint8_t vip = 0;
    double battlevar = 0;
    std::string guild;
    std::int64_t offlinetime = -1;
    std::uint8_t color = 1;
    std::uint32_t avatarbox = 0;
};

namespace FriendRow {

inline constexpr std::int64_t kNoGuildText = 110266;
// The tip once a friend request is sent: "已向%s发送好友申请".
inline constexpr std::int64_t kRequestSentText = 110041;

// "SVIP.png" above `VIPGMFIRST`, "VIP.png" otherwise; the badge is hidden at VIP 0.
std::string vipBadge(std::uint8_t vip);
// Fills the row's widgets; a touch on the head border calls `onHead`.
void fill(WidgetBinder& binder, const FriendRowData& row, std::function<void()> onHead);

}  // namespace FriendRow
