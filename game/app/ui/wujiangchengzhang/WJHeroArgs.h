#pragma once

// The hero a growth window is opened with: the growth frame's tab arguments, the hero record itself, or its
// uuid, read from the client inventory.

#include "app/global/EventArgs.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemRecords.h"

#include <string>

// What the growth frame opens a tab window with when the tab takes its hero as its argument (soul grid,
// deification, talents, soul spirit).
struct GrowthTabArgs {
    bag::HeroPtr hero{};
};

// The hero of the request's first value.
inline bag::HeroPtr heroFromArgs(const EventArgs& args) {
    const EventArgs first = args.firstOnly();
    if (const auto* tab = first.single<GrowthTabArgs>()) {
        return tab->hero;
    }
    if (const auto* hero = first.single<bag::HeroPtr>()) {
        return *hero;
    }
    if (const auto* uuid = first.single<std::string>()) {
        return InventoryData::get().GetHeroDataWithUUID(*uuid);
    }
    return nullptr;
}
