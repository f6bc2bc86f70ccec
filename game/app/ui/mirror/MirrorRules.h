#pragma once

// Who may be converted into what: the heroes the picker offers and the definitions they may become, the wing
// pairs and what the wing comparison shows. The windows draw these; the rules live here so they hold the same
// for every window.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/public/config/AttrMap.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace MirrorRules {

// Function rows of `level_limit`.
inline constexpr std::int64_t kFuncMirror = 50;
inline constexpr std::int64_t kFuncRedSource = 53;
inline constexpr std::int64_t kFuncGoldSource = 107;
inline constexpr std::int64_t kFuncOtherCamp = 47;
inline constexpr std::int64_t kFuncWing = 104;
inline constexpr std::int64_t kFuncAwakening = 26;
inline constexpr std::int64_t kHelpEntry = 8;
inline constexpr std::int64_t kDeifiedAsRed = 12;

// The colour a hero counts as: an orange hero deified to red display is red; a gold hero one more.
std::int64_t displayColour(const bag::HeroRecord& hero);
// Heroes in no lineup position, of a camp, orange or (from the open level) red, or gold from its own open
// level; highest effective colour, deification, level, breakthrough, destiny, awakening, definition first.
std::vector<bag::HeroPtr> eligibleHeroes(std::int64_t playerLevel);
// Every definition of colour 5 or more other than a main hero's and the source's own, highest id first.
std::vector<const gamedata::PartnerBaseRow*> candidates(std::int64_t sourceDefine);
// The candidates of one camp in the source's colour, in candidate order.
std::vector<const gamedata::PartnerBaseRow*> campCandidates(
    const std::vector<const gamedata::PartnerBaseRow*>& all, std::int64_t camp, std::int64_t colour);
// Whether an orange source may look at another camp's tab at this player level.
bool campOpen(std::int64_t sourceColour, std::int64_t sourceCamp, std::int64_t camp,
              std::int64_t playerLevel);
// The picture the target window shows for a candidate with the source's development.
std::int64_t candidateModel(const gamedata::PartnerBaseRow& candidate, const bag::HeroRecord& source);

// Star type 1 pairs with the id 1,000 above, any other with the id 1,000 below.
std::int64_t pairedWing(const bag::WingsRow& row);
// Wings worn in no battle position: colour, level, definition, each highest first.
std::vector<bag::WingPtr> unwornWings();
// Tabs 1 to 5 of the comparison, as the wing development window opens them.
std::array<bool, 5> wingTabs(const bag::WingRecord& wing);
// Eclosion attributes of the source's stars and experience on a side's star table.
gamedata::AttrMap eclosionAttrs(const bag::WingRecord& source, const bag::WingsRow& side);

// The name of a currency in the fee texts.
std::string moneyName(std::int64_t moneyType);

}  // namespace MirrorRules
