// stand-in: heroes
#pragma once

// Minimal stand-in for the lineup queries of the heroes subsystem (`getMainPartner`, `getPartnerCarryEquip`,
// the reinforcement domain, the strengthen master) over a record of its own: only what today's callers
// read. The real queries read the lineup store `FormationTable` beside it and replace this file.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/public/config/ConfigRow.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class FormationStore {
  public:
    static FormationStore& get();

    // The uuid of the player's own hero (formation slot 1), "" before the lineup is known.
    std::string mainHeroUuid;
    // Outfit worn by the player's own hero; 0 for none.
    std::int64_t curDressId = 0;
    // Formation slot -> position word ("weapon", ...) -> uuid.
    std::map<int, std::map<std::string, std::string>> carried;
    // Strengthen-master attributes by category and level.
    std::map<int, std::map<std::int64_t, gamedata::AttrMap>> masterValues;

    void reset() { *this = FormationStore(); }

  private:
    FormationStore() = default;
};

// `getMainPartner`: the inventory record of the player's own hero, or nothing.
bag::HeroPtr getMainPartner();
bool isMainPlayer(const std::string& uuid);
std::int64_t getCurDressID();
// The slot's position -> uuid ("" for an empty position).
std::map<std::string, std::string> getPartnerCarryEquip(int slot);
// Whether the lineup position's slot ("weapon", ...) holds an item.
bool getPartnerHadEquip(int slot, const std::string& position);
// `getOnePartner`: the inventory record of the hero at a lineup position (1-12), or nothing.
bag::HeroPtr getOnePartner(int position);
// The reinforcement domain over `partneryuanjun` (rows 1.. in rising `needlevel`): the level the six
// reinforcement heroes reach, the hero level a domain level needs (0 for level 0), and the six bonuses of a
// level (atk, maxhp, def, mdef, defpercent, mdefpercent; all 0 for level 0 or a level without a row).
std::int64_t getLingYuLevel();
std::int64_t getLingYuNeedLevel(std::int64_t level);
std::vector<double> getAttrAddByLv(std::int64_t level);

namespace StrengthenMasterData {
// The attributes a strengthen-master level of the category grants; nothing at level 0 or without data.
std::optional<gamedata::AttrMap> getCsvDataWithLevel(int category, std::int64_t level);
}  // namespace StrengthenMasterData
