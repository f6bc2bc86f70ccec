/*
 * Answers display questions about head pictures and badges from their config rows: icon paths,
 * captions, list order and the share of title attributes a hero gains. The picture list joins the
 * owned entries passed in with the loaded table, and its state and days are the values
 * avatarCaption takes.
 */
#include "app/public/config/AvatarTables.h"

#include <algorithm>
#include <set>

namespace gamedata {

std::string avatarPicture(const AvatarRow& row) {
    return "icon/knight/" + std::to_string(row.art) + ".png";
}

AvatarCaption avatarCaption(const AvatarRow& row, std::int64_t state, std::int64_t daysLeft) {
    // Tested before the state, so a VIP picture shows its level requirement even when owned.
    if (row.avatype == kAvatarVip) {
        return AvatarCaption{"当VIP等级达到" + std::to_string(row.viplevel) + "级时可以使用", false};
    }
    // Owned (0) and InUse (1) pass this test and show the days left in red; ReadyToActivate and
    // NotOwned fall through to the event text.
    if (state < AvatarState::ReadyToActivate) {
        return AvatarCaption{"剩余使用时间：" + std::to_string(daysLeft) + "天", true};
    }
    return AvatarCaption{"在特定活动中可获得", false};
}

std::vector<ListedAvatar> avatarList(const std::vector<OwnedAvatar>& owned) {
    const auto rows = loader().table<AvatarRow>().sequence();
    std::vector<ListedAvatar> listed;
    std::set<std::int64_t> named;
    for (const AvatarRow* row : rows) {
        // Going row by row gives table order and drops owned entries whose id has no row.
        const auto found = std::find_if(owned.begin(), owned.end(),
                                        [&](const OwnedAvatar& entry) { return entry.id == row->defineid; });
        if (found != owned.end()) {
            listed.push_back(ListedAvatar{row, found->state, found->day});
            named.insert(row->defineid);
        }
    }
    for (const AvatarRow* row : rows) {
        if (!named.contains(row->defineid)) {
            listed.push_back(ListedAvatar{row, AvatarState::NotOwned, 0});
        }
    }
    return listed;
}

const BadgeRow* badgeForItem(std::int64_t itemId) {
    for (const auto& [key, row] : loader().table<BadgeRow>().rows()) {
        if (row->CommodityID == itemId) {
            return row.get();
        }
    }
    return nullptr;
}

double titleShare(std::size_t formationSlot, const BadgeRow* wornBadge) {
    // The badge is not consulted for slot 1; in another slot, a badge with Attr 0.3 gives 0.3.
    if (formationSlot == 1) {
        return 1.0;
    }
    return wornBadge == nullptr ? 0.0 : wornBadge->Attr;
}

std::string badgeListIcon(const BadgeRow& row) {
    return "icon/badge/" + std::to_string(row.icon) + ".png";
}

std::string badgeWornIcon(const BadgeRow& row) {
    return "icon/item/" + std::to_string(row.icon) + ".png";
}

}  // namespace gamedata
