/*
 * Filters and sorts the player's heroes and wings and the definition table into the choices a
 * conversion offers, and works out figures for comparing the two sides. No state is kept here:
 * lists are built anew at each call, so a caller that indexes into one must hold on to it. Heroes
 * and wings pass the same steps: records without a row or in a lineup are dropped, then the rest
 * are sorted highest first.
 */
#include "app/ui/mirror/MirrorRules.h"

#include "app/global/helper/Checks.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HeroTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/knight/Knight.h"
#include "app/ui/wing/Wing.h"

#include <algorithm>
#include <tuple>

namespace MirrorRules {

// A colour 5 hero whose deification reads as 6 counts as 6, and as 7 when also gold.
std::int64_t displayColour(const bag::HeroRecord& hero) {
    const std::int64_t colour = bag::colorOf(hero);
    return gamedata::getFsLevel(colour, hero.data.fslevel).color + (hero.data.jinjiang == 1 ? 1 : 0);
}

std::vector<bag::HeroPtr> eligibleHeroes(std::int64_t playerLevel) {
    const bool redOpen = playerLevel >= GlobalFun::getOpenLevel(kFuncRedSource);
    const bool goldOpen = playerLevel >= GlobalFun::getOpenLevel(kFuncGoldSource);
    std::vector<bag::HeroPtr> heroes;
    for (const auto& [uuid, hero] : InventoryData::get().heroes()) {
        // The null tests must stay in front, since the later ones read the row.
        if (!hero || hero->row == nullptr || hero->row->faction <= 0 || isFormationPartner(uuid).found) {
            continue;
        }
        const std::int64_t colour = hero->row->color;
        // Gold is decided first, whatever the row's colour. Of the others, colour 5 is offered at
        // once, 6 from its open level and the rest never.
        const bool offered = hero->data.jinjiang == 1 ? goldOpen : colour == 5 || (colour == 6 && redOpen);
        if (offered) {
            heroes.push_back(hero);
        }
    }
    const auto key = [](const bag::HeroPtr& hero) {
        const bag::HeroData& d = hero->data;
        // An orange hero with fslevel 12 ranks as 6, ahead of a red one with fslevel 5, as the
        // tuple compares colour first and fslevel next. Equal keys keep the inventory's order
        // through the stable sort.
        const std::int64_t colour =
            hero->row->color == 5 && d.fslevel >= kDeifiedAsRed ? 6 : hero->row->color;
        return std::make_tuple(colour, d.fslevel, d.level, d.tplevel, d.tmlevel, d.jxlevel, d.defineid);
    };
    std::stable_sort(heroes.begin(), heroes.end(),
                     [&key](const bag::HeroPtr& a, const bag::HeroPtr& b) { return key(a) > key(b); });
    return heroes;
}

std::vector<const gamedata::PartnerBaseRow*> candidates(std::int64_t sourceDefine) {
    std::vector<const gamedata::PartnerBaseRow*> rows;
    for (const auto& [id, row] : gamedata::loader().table<gamedata::PartnerBaseRow>().rows()) {
        if (row && row->color >= 5 && !gamedata::IsMainPartner(id) && id != sourceDefine) {
            // The pointers are borrowed from the loader's table; the caller does not own them.
            rows.push_back(row.get());
        }
    }
    std::sort(rows.begin(), rows.end(),
              [](const gamedata::PartnerBaseRow* a, const gamedata::PartnerBaseRow* b) {
                  return a->defineid > b->defineid;
              });
    return rows;
}

std::vector<const gamedata::PartnerBaseRow*> campCandidates(
    const std::vector<const gamedata::PartnerBaseRow*>& all, std::int64_t camp, std::int64_t colour) {
    std::vector<const gamedata::PartnerBaseRow*> rows;
    std::copy_if(all.begin(), all.end(), std::back_inserter(rows),
                 [camp, colour](const gamedata::PartnerBaseRow* row) {
                     return row->faction == camp && row->color == colour;
                 });
    return rows;
}

bool campOpen(std::int64_t sourceColour, std::int64_t sourceCamp, std::int64_t camp,
              std::int64_t playerLevel) {
    // Only colour 5 sources are held back: a colour 6 source sees all camps, a colour 5 one its
    // own camp at any level.
    return sourceColour != 5 || camp == sourceCamp || playerLevel >= GlobalFun::getOpenLevel(kFuncOtherCamp);
}

// Later steps override earlier ones: breakthrough picture, then the raised picture for colour 5,
// then the gold one. An id of 0 means none and keeps the previous choice; breakthrough 3 reads
// tpmodel at index 2.
std::int64_t candidateModel(const gamedata::PartnerBaseRow& candidate, const bag::HeroRecord& source) {
    std::int64_t model = candidate.modelID;
    const std::int64_t tp = source.data.tplevel;
    if (tp > 0 && static_cast<std::size_t>(tp) <= candidate.tpmodel.size() &&
        candidate.tpmodel[static_cast<std::size_t>(tp - 1)] != 0) {
        model = candidate.tpmodel[static_cast<std::size_t>(tp - 1)];
    }
    if (source.data.fslevel >= kDeifiedAsRed && candidate.color == 5 && candidate.upmodelID != 0) {
        model = candidate.upmodelID;
    }
    if (source.data.jinjiang == 1 && candidate.goldfaceID != 0) {
        model = candidate.goldfaceID;
    }
    return model;
}

// Pure arithmetic with no table lookup: id 2001 of star type 1 gives 3001, and 3001 of another
// type gives 2001 back.
std::int64_t pairedWing(const bag::WingsRow& row) {
    return row.star_type == 1 ? row.defineid + 1000 : row.defineid - 1000;
}

std::vector<bag::WingPtr> unwornWings() {
    std::vector<bag::WingPtr> wings;
    for (const auto& [uuid, wing] : InventoryData::get().wings()) {
        if (wing && wing->row != nullptr && !isFormationWing(uuid).found) {
            wings.push_back(wing);
        }
    }
    std::stable_sort(wings.begin(), wings.end(), [](const bag::WingPtr& a, const bag::WingPtr& b) {
        return std::make_tuple(a->row->color, a->data.level, a->data.defineid) >
               std::make_tuple(b->row->color, b->data.level, b->data.defineid);
    });
    return wings;
}

std::array<bool, 5> wingTabs(const bag::WingRecord& wing) {
    // A wing without extended data counts as having no stars, and one without a row as colour 0,
    // which closes the last tab.
    const std::int64_t stars = wing.data.exdata.empty() ? 0 : wing.data.exdata.front().upstarlevel;
    const std::int64_t colour = wing.row != nullptr ? wing.row->color : 0;
    return {true, wing.data.tplevel >= 5, wing.data.jllevel >= 4, stars >= 1, colour >= 2};
}

gamedata::AttrMap eclosionAttrs(const bag::WingRecord& source, const bag::WingsRow& side) {
    gamedata::AttrMap attrs;
    const std::int64_t stars = source.data.exdata.empty() ? 0 : source.data.exdata.front().upstarlevel;
    const double exp = source.data.exdata.empty() ? 0 : source.data.exdata.front().upstarexp;
    if (stars == 0 && exp == 0) {
        return attrs;
    }
    const std::vector<const bag::WingsUpstarRow*> table = wings::upstarRows(side.star_type);
    // Sums the side's rows up to the source's star count: 2 stars add indexes 0 and 1. A shorter
    // table ends the sum early.
    for (std::int64_t star = 1; star <= stars && static_cast<std::size_t>(star) <= table.size(); ++star) {
        const bag::WingsUpstarRow* row = table[static_cast<std::size_t>(star - 1)];
        for (const auto& [key, value] : row->equip_maxatk) {
            attrs[key] += value;
        }
        for (const auto& [key, value] : row->equip_extatk) {
            attrs[key] += value;
        }
    }
    // The experience towards the next star counts by its share of that star's attributes.
    const std::int64_t colour = side.color;
    if (exp > 0 && stars < colour && colour >= 1 && static_cast<std::size_t>(colour) <= table.size()) {
        const bag::WingsUpstarRow* row = table[static_cast<std::size_t>(colour - 1)];
        // Guards the division; 50 experience against a maximum of 200 adds a quarter of each
        // value.
        if (row->equip_maxexp > 0) {
            for (const auto& [key, value] : row->equip_maxatk) {
                attrs[key] += value * exp / row->equip_maxexp;
            }
        }
    }
    return attrs;
}

// Other types give an empty name rather than an error.
std::string moneyName(std::int64_t moneyType) {
    switch (moneyType) {
        case RewardType::unbind:
            return "礼券";
        case RewardType::jh:
            return "英雄精华";
        case RewardType::bind:
            return "银币";
        default:
            return "";
    }
}

}  // namespace MirrorRules
