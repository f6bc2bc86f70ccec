/*
 * Builds the lists of heroes, treasures and soul tools that may be fed to a growth target, and
 * narrows them to what automatic selection may take. A get call refills its kind's member list
 * from the inventory, filtered and sorted in ascending order, and returns a reference to it; the
 * check calls go through the get calls and copy the accepted entries into a result of their own. A
 * returned reference therefore shows the outcome of the latest call for that kind, whatever target
 * that call named.
 */
#include "app/ui/wujiangchengzhang/GrowChooseData.h"
#include "app/ui/wujiangchengzhang/Wujiangchengzhang.h"

#include "app/public/bagsystem/InventoryData.h"
#include "engine/base/StateReset.h"

#include <algorithm>

namespace growth {

std::vector<bag::FabaoPtr> usableTreasures(const std::string& target) {
    return GrowChooseData::get().checkUsableTreasure(target).list;
}

std::vector<bag::SoulToolPtr> usableSoulTools(const std::string& target) {
    return GrowChooseData::get().checkUsableSoulTool(target).list;
}

}  // namespace growth

GrowChooseData& GrowChooseData::get() {
    static GrowChooseData data;
    return data;
}

void GrowChooseData::initKnightData(const std::string& target) {
    _knightData.clear();
    for (const bag::HeroPtr& hero : InventoryData::get().GetNotBattleHero()) {
        if (hero->data.uuid == target || hero->row == nullptr) {
            continue;
        }
        // A hero with exptype 1 stays a candidate even when isHeroGrow reports it; another hero
        // drops out then.
        if (!InventoryData::isHeroGrow(*hero) || hero->row->exptype == 1) {
            _knightData.push_back(hero);
        }
    }
    // Ascending by colour, then level, then defineid: a colour-2 hero at level 30 comes before a
    // colour-3 hero at level 1. Heroes equal in all three keep the inventory's order.
    std::stable_sort(_knightData.begin(), _knightData.end(),
                     [](const bag::HeroPtr& a, const bag::HeroPtr& b) {
                         return std::tuple(bag::colorOf(*a), a->data.level, a->data.defineid) <
                                std::tuple(bag::colorOf(*b), b->data.level, b->data.defineid);
                     });
}

void GrowChooseData::initTreasureData(const std::string& target) {
    _treasureData.clear();
    for (const bag::FabaoPtr& treasure : InventoryData::get().GetNotCarrayFaBao()) {
        if (treasure->data.uuid == target || treasure->row == nullptr) {
            continue;
        }
        const std::string& pos = treasure->row->pos;
        // "expfabao" passes at any jllevel and "flfabao" at none; other positions need jllevel 0.
        if ((treasure->data.jllevel == 0 && pos != "flfabao") || pos == "expfabao") {
            _treasureData.push_back(treasure);
        }
    }
    std::stable_sort(_treasureData.begin(), _treasureData.end(),
                     [](const bag::FabaoPtr& a, const bag::FabaoPtr& b) {
                         return std::pair(bag::colorOf(*a), a->data.defineid) <
                                std::pair(bag::colorOf(*b), b->data.defineid);
                     });
}

void GrowChooseData::initSoulToolData(const std::string& target) {
    _soulToolData.clear();
    for (const bag::SoulToolPtr& tool : InventoryData::get().GetNotCarrySoulTool()) {
        if (tool->data.uuid != target && tool->row != nullptr) {
            _soulToolData.push_back(tool);
        }
    }
    std::stable_sort(_soulToolData.begin(), _soulToolData.end(),
                     [](const bag::SoulToolPtr& a, const bag::SoulToolPtr& b) {
                         // Here qhlevel outranks colour: a colour-5 tool at qhlevel 0 comes before
                         // a colour-2 tool at qhlevel 1.
                         return std::tuple(a->data.qhlevel, bag::colorOf(*a), a->data.defineid) <
                                std::tuple(b->data.qhlevel, bag::colorOf(*b), b->data.defineid);
                     });
}

const std::vector<bag::HeroPtr>& GrowChooseData::getKnightData(const std::string& target) {
    initKnightData(target);
    return _knightData;
}

const std::vector<bag::FabaoPtr>& GrowChooseData::getTreasureData(const std::string& target) {
    initTreasureData(target);
    return _treasureData;
}

const std::vector<bag::SoulToolPtr>& GrowChooseData::getSoulToolData(const std::string& target) {
    initSoulToolData(target);
    return _soulToolData;
}

GrowChooseData::Usable<bag::HeroPtr> GrowChooseData::checkUsableKnight(const std::string& target) {
    Usable<bag::HeroPtr> result;
    for (const bag::HeroPtr& hero : getKnightData(target)) {
        result.any = true;
        // A single colour-4 hero with another exptype leaves any true and usable false. The row
        // can be read without a check because initKnightData left out heroes that have none.
        if (bag::colorOf(*hero) < 3 || hero->row->exptype == 1) {
            result.list.push_back(hero);
        }
    }
    result.usable = !result.list.empty();
    return result;
}

GrowChooseData::Usable<bag::FabaoPtr> GrowChooseData::checkUsableTreasure(const std::string& target) {
    Usable<bag::FabaoPtr> result;
    for (const bag::FabaoPtr& treasure : getTreasureData(target)) {
        result.any = true;
        // Colour 3 still counts for treasures, while a colour-3 hero needs exptype 1.
        if (bag::colorOf(*treasure) <= 3 || treasure->row->pos == "expfabao") {
            result.list.push_back(treasure);
        }
    }
    result.usable = !result.list.empty();
    return result;
}

GrowChooseData::Usable<bag::SoulToolPtr> GrowChooseData::checkUsableSoulTool(const std::string& target) {
    Usable<bag::SoulToolPtr> result;
    // No further narrowing for soul tools, so any and usable agree.
    result.list = getSoulToolData(target);
    result.any = !result.list.empty();
    result.usable = result.any;
    return result;
}

// Assigning a new object empties the three lists in place; the instance, and references to it,
// stay valid.
HG_REGISTER_STATE("GrowChooseData", [] { GrowChooseData::get() = GrowChooseData(); });
