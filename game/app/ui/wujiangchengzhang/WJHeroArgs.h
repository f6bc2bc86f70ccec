#pragma once

// The hero a growth window is opened with: the growth frame's tab arguments, the hero record itself, or its
// uuid, read from the client inventory.

#include "app/global/EventArgs.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemRecords.h"

#include <any>
#include <string>

// What the growth frame opens a tab window with when the tab takes its hero as its argument (soul grid,
// deification, talents, soul spirit).
struct GrowthTabArgs {
    bag::HeroPtr hero{};
};

inline bag::HeroPtr heroFromArgs(const EventArgs& args, std::size_t index = 0) {
    if (!args.has(index)) {
        return nullptr;
    }
    const std::any& value = args.raw(index);
    if (const auto* tab = std::any_cast<GrowthTabArgs>(&value)) {
        return tab->hero;
    }
    if (const auto* hero = std::any_cast<bag::HeroPtr>(&value)) {
        return *hero;
    }
    if (const auto* uuid = std::any_cast<std::string>(&value)) {
        return InventoryData::get().GetHeroDataWithUUID(*uuid);
    }
    return nullptr;
}
