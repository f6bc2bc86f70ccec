#pragma once

// The hero a growth window is opened with: the hero record itself (as the growth window hands it over), or
// its uuid, read from the client inventory.

#include "app/global/EventArgs.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemRecords.h"

#include <any>
#include <string>

inline bag::HeroPtr heroFromArgs(const EventArgs& args, std::size_t index = 0) {
    if (!args.has(index)) {
        return nullptr;
    }
    const std::any& value = args.raw(index);
    if (const auto* hero = std::any_cast<bag::HeroPtr>(&value)) {
        return *hero;
    }
    if (const auto* uuid = std::any_cast<std::string>(&value)) {
        return InventoryData::get().GetHeroDataWithUUID(*uuid);
    }
    return nullptr;
}
