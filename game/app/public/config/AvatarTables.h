#pragma once

// Head pictures (`avatar`) and badges (`badge`).

#include "app/public/config/ConfigRow.h"
#include "app/public/config/GameDataLoader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gamedata {

struct AvatarRow {
    static constexpr std::string_view kTable = "avatar";
    std::int64_t defineid = 0;
    std::int64_t art = 0;
    std::int64_t avatype = 0;
    std::int64_t viplevel = 0;
    std::string headname;
    std::int64_t day = 0;
    std::int64_t itemid = 0;
};
HG_CONFIG_ROW(AvatarRow, defineid, art, avatype, viplevel, headname, day, itemid);

struct BadgeRow {
    static constexpr std::string_view kTable = "badge";
    std::int64_t defineid = 0;
    std::string name;
    std::string Describe;
    std::int64_t icon = 0;
    double Attr = 0;
    std::int64_t CommodityID = 0;
    std::string JumpTo;
};
HG_CONFIG_ROW(BadgeRow, defineid, name, Describe, icon, Attr, CommodityID, JumpTo);

inline constexpr std::int64_t kAvatarVip = 2;
inline constexpr std::int64_t kAvatarEvent = 3;
// States the server gives an owned picture.
namespace AvatarState {
enum : std::int64_t { Owned = 0, InUse = 1, ReadyToActivate = 2, NotOwned = 3 };
}  // namespace AvatarState
inline constexpr std::string_view kBadgeOwnedQuestion =
    "你已拥有该徽章，使用该道具不可重复获得，但可获取500钻的补偿奖励。";

// "icon/knight/" + art + ".png".
std::string avatarPicture(const AvatarRow& row);

struct AvatarCaption {
    std::string text;
    bool red = false;
};
// The line under a picture, by kind and state.
AvatarCaption avatarCaption(const AvatarRow& row, std::int64_t state, std::int64_t daysLeft);

struct ListedAvatar {
    const AvatarRow* row = nullptr;
    std::int64_t state = AvatarState::NotOwned;
    std::int64_t daysLeft = 0;
};
struct OwnedAvatar {
    std::int64_t id = 0;
    std::int64_t day = 0;
    std::int64_t state = 0;
};
// The server's pictures first, then every other row as not owned, each part in table order.
std::vector<ListedAvatar> avatarList(const std::vector<OwnedAvatar>& owned);

// The badge a bag item activates; null when none.
const BadgeRow* badgeForItem(std::int64_t itemId);
// Share of the worn title's attributes a hero gains: all of it in formation slot 1, else the worn badge's
// `Attr` (nothing without a badge).
double titleShare(std::size_t formationSlot, const BadgeRow* wornBadge);
// "icon/badge/" + icon + ".png" in the list, "icon/item/" + icon + ".png" when worn.
std::string badgeListIcon(const BadgeRow& row);
std::string badgeWornIcon(const BadgeRow& row);

}  // namespace gamedata
