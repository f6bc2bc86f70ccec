// The per-hero calculation of the formation runtime and the steps that come from the hero itself: growth,
// talents, cultivation, awakening, fates, destiny, soul spirit or gold promotion, promotion talents, skills.

#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/FormationSum.h"
#include "app/public/bagsystem/HeroAttr.h"
#include "app/public/bagsystem/HeroDeification.h"
#include "app/public/bagsystem/HeroDestiny.h"
#include "app/public/bagsystem/HeroFates.h"
#include "app/public/bagsystem/HeroPower.h"
#include "app/public/bagsystem/HeroTalents.h"
#include "app/public/bagsystem/ItemLoader.h"
#include "app/public/config/HeroGrowthTables.h"
#include "app/public/config/HeroTables.h"
#include "app/public/config/TalentTables.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>
#include <vector>

namespace {

using gamedata::addAttributes;
using gamedata::Attr;
using gamedata::loader;

// The promotion keys that scale other steps instead of adding to the hero.
constexpr std::array<Attr, 4> kScalingKeys = {Attr::eqgmaddper, Attr::eqjladdper, Attr::aqaddper,
                                              Attr::lyghaddper};
using formationSum::kBaseKeys;
// Paired by index with kBaseKeys in applyPercent, so neither list can be reordered alone.
constexpr std::array<Attr, 4> kPercentKeys = {Attr::atkpercent, Attr::maxhppercent, Attr::defpercent,
                                              Attr::mdefpercent};
// The keys copied from the gold promotion attributes in calcPartnerHunLing. An attribute that is
// not listed here is dropped on that path. The percent keys are included, so a gold percent takes
// part in the later scaling.
constexpr std::array<Attr, 20> kAllHeroKeys = {
    Attr::atk,      Attr::maxhp,      Attr::def,          Attr::mdef,       Attr::maxanger,
    Attr::anger,    Attr::hit,        Attr::dodge,        Attr::crichance,  Attr::anticrichance,
    Attr::damadd,   Attr::damsub,     Attr::hurtadd,      Attr::hurtsub,    Attr::speed,
    Attr::atkanger, Attr::atkpercent, Attr::maxhppercent, Attr::defpercent, Attr::mdefpercent};

bool goldPromoted(const bag::HeroRecord& hero) {
    return hero.data.jinjiang == 1;
}

std::int64_t faction(const bag::HeroRecord& hero) {
    return hero.row != nullptr ? hero.row->faction : 0;
}

// Adds the attributes of cultivation rows: full values at the level, progress toward the next.
void addCultivation(AttrSum& result, std::string_view table, std::int64_t key, std::int64_t level,
                    double progress) {
    // Star position 3 at level 12 with progress 40 reads addvalue of row 3013 weighted by 40, then
    // maxvalue_total of row 3012. At level 0 only the progress part can count, and where no next
    // row exists the progress adds nothing.
    if (progress > 0) {
        if (const auto* next = loader().row<bag::CultivationRow>(table, key * 1000 + level + 1)) {
            addAttributes(result, next->addvalue, progress);
        }
    }
    if (level > 0) {
        if (const auto* held = loader().row<bag::CultivationRow>(table, key * 1000 + level)) {
            addAttributes(result, held->maxvalue_total);
        }
    }
}

// `calcPercent`: every flat contribution is summed first and each summed percent scales it once.
void applyPercent(AttrSum& result) {
    // With atk 1000 and atkpercent 0.2, atk becomes 1200. The percent stays in the sum, so a
    // second call would scale again; call this once, after the last step that adds a flat value or
    // a percent.
    for (std::size_t i = 0; i < kBaseKeys.size(); ++i) {
        if (result.contains(kBaseKeys[i]) && result.contains(kPercentKeys[i])) {
            result[kBaseKeys[i]] *= 1 + result.get(kPercentKeys[i]);
        }
    }
}

// Attack multiplier of a battle mode. The 0 for other modes does not wipe out the attack:
// calcPartnerAtti takes it as a sign to leave attack alone.
double attackFactorOfMode(std::int64_t mode) {
    switch (mode) {
        case DressBattleAddType::pvm1:
            return 1;
        case DressBattleAddType::pvm2:
            return 2.5;
        case DressBattleAddType::pvm3:
            return 0.01;
        default:
            return 0;
    }
}

// Condenses the attributes into seven inputs: the four base values and three sums. Within one sum
// all members weigh the same, so a point of hit is worth as much as a point of dodge.
double heroPower(const AttrSum& r) {
    const auto a = [&r](Attr id) { return r.get(id); };
    return heropower::heroPower({a(Attr::atk), a(Attr::maxhp), a(Attr::def), a(Attr::mdef),
                                 a(Attr::hit) + a(Attr::dodge) + a(Attr::crichance) + a(Attr::anticrichance) +
                                     a(Attr::damadd) + a(Attr::hurtsub),
                                 a(Attr::damaddzhongli) + a(Attr::damaddshan) + a(Attr::damaddshou) +
                                     a(Attr::damadde) + a(Attr::hurtsubzhongli) + a(Attr::hurtsubshan) +
                                     a(Attr::hurtsubshou) + a(Attr::hurtsube),
                                 a(Attr::pvpdamadd) + a(Attr::pvpdamsub)});
}

}  // namespace

// Prepares the part of temp_ that all heroes of one calculation share. It must run before the
// per-hero steps that read it, and again when the lineup or the mode changes, since the outfit and
// hidden-weapon steps depend on the mode.
void FormationRuntimeMgr::calcComAtti(std::int64_t mode) {
    temp_.lineupHeroes.clear();
    // Empty positions are left out, so an index in lineupHeroes is not a lineup position.
    for (int p = 1; p <= kLineupPositions; ++p) {
        if (const bag::HeroRecord* other = heroAt(p)) {
            temp_.lineupHeroes.push_back(other->data.defineid);
        }
    }
    temp_.equipmentSets.clear();
    temp_.masters.clear();
    calcDressAttr(mode);
    calcTianfuAttr();
    calcYuanjunAttr();
    calcGodSpeed();
    calcAQAttr(mode);
    calcTeamStates();
}

// Sums the contributions into a local AttrSum, then scales by percent, applies the mode factor to
// attack, computes the power and only then writes to result_. Passing skipShared is valid only if
// calcComAtti already ran for the same lineup and mode; otherwise the steps work with old shared
// values.
void FormationRuntimeMgr::calcPartnerAtti(int position, bool skipShared, std::int64_t mode) {
    const auto p = static_cast<std::size_t>(position);
    // Cleared before the test for an empty position, so a removed hero leaves no passive skills
    // behind. Later positions have no clearing step here.
    if (position <= kHiddenWeaponPosition) {
        pskill_[p].clear();
    }
    const bag::HeroRecord* hero = heroAt(position);
    AttrMap& stored = result_[p][FormationPosType::partner];
    // The stored map is emptied first, so an empty position ends with no attributes instead of
    // those of the previous hero.
    stored.clear();
    if (hero == nullptr) {
        return;
    }
    AttrSum result;
    for (const Attr key : {Attr::atk, Attr::maxhp, Attr::def, Attr::mdef, Attr::zdl, Attr::battlebase,
                           Attr::jinjiang, Attr::wing}) {
        result[key] = 0;
    }
    // Only the hero at position 1 carries the outfit id; the others get 0.
    result[Attr::updressid] = position == 1 ? static_cast<double>(dress_->useone) : 0.0;
    result[Attr::tmlevel] = static_cast<double>(hero->data.tmlevel);
    if (!skipShared) {
        calcComAtti(mode);
    }
    calcPartnerBase(result, *hero);
    calcConstellation(result);
    calcPartnerDressAttr(result, *hero, position);
    calcPartnerTianfu(result, *hero, position);
    calcPartnerPeiyang(result, *hero);
    calcPartnerJuexing(result, *hero);
    calcPartnerYuanfen(result, *hero, position);
    calcPartnerTianming(result, *hero);
    calDesignation(result, position);
    calcPartnerHunLing(result, *hero, position);
    calNightFairBuff(result);
    LowestLevels lowest;
    // The set counts live in temp_ and are reused from hero to hero. Without the clear, pieces
    // worn by the previous hero would count for this one, and a position beyond the battle
    // positions would inherit them, because calcItems does not run there.
    SetCounts& sets = temp_.sets;
    sets.clear();
    if (position <= kBattlePositions) {
        calcItems(result, position, lowest, sets);
    }
    // Refills temp_.promotion for this hero. It has to come before the loop further down, which
    // would otherwise add the promotion values of another hero.
    calcPromotion(*hero);
    calcEquipTZ(result, sets, position);
    calcSoulToolTZ(result, position);
    // The lowest levels are collected by calcItems, which ran under the same condition, so there
    // is nothing to judge for the other positions.
    if (position <= kBattlePositions) {
        calcEquipQHDS(result, lowest);
    }
    calcYuanjunStep(result);
    addAttributes(result, temp_.hiddenWeaponSets);
    calcAQ(result, position);
    for (const AttrMap& god : temp_.godAttr) {
        addAttributes(result, god);
    }
    for (const auto& [key, value] : temp_.promotion.slots()) {
        const bool scaling = std::find(kScalingKeys.begin(), kScalingKeys.end(), key) != kScalingKeys.end();
        if (!scaling && value != 0) {
            result[key] += value;
        }
    }
    calcFactionSoulSkill(result);
    addAttributes(result, temp_.charts);
    // Assigned, not added: this value replaces whatever earlier steps left under the key.
    result[Attr::battlebase] = static_cast<double>(BagServices::get().battleBase());
    addAttributes(result, temp_.chartAchievements);
    calHeartSystemUp(result, *hero);
    // From here on no step may add a flat value or a percent, as it would miss the scaling.
    applyPercent(result);
    // Comes after the percents and multiplies attack alone. At tplevel 3 the factor is 4 × 2.5 =
    // 10 in mode pvm2 and 4 × 0.01 = 0.04 in pvm3.
    if (const double factor = attackFactorOfMode(mode); factor > 0) {
        result[Attr::atk] *= static_cast<double>(hero->data.tplevel + 1) * factor;
    }
    // The power is taken from the finished values, so it includes the mode factor on attack and
    // differs between modes for the same hero.
    result[Attr::zdl] = heroPower(result);
    result.writeTo(stored);
}

void FormationRuntimeMgr::calcPartnerBase(AttrSum& result, const bag::HeroRecord& hero) const {
    itemloader::addPartnerAllAttr(result, hero.data.defineid, hero.data.level, hero.data.tplevel,
                                  hero.data.fslevel);
}

void FormationRuntimeMgr::calcTianfuAttr() {
    for (int s = 1; s <= kBattlePositions; ++s) {
        auto& groups = temp_.talents[static_cast<std::size_t>(s)];
        if (const bag::HeroRecord* hero = heroAt(s)) {
            itemloader::GetPartnerTFAtti(groups, hero->data.defineid, hero->data.tplevel, hero->data.fslevel,
                                         goldPromoted(*hero));
        } else {
            // Only the values are emptied and the target keys stay. calcPartnerTianfu still walks
            // over these groups but adds nothing from them.
            for (auto& [target, values] : groups) {
                values.clear();
            }
        }
    }
}

void FormationRuntimeMgr::calcPartnerTianfu(AttrSum& result, const bag::HeroRecord& hero,
                                            int position) const {
    // Talents are gathered from every battle position, and talentReaches decides by target, by
    // whether the source is the hero's own position, and by faction. A hero beyond the battle
    // positions is never a source, so even its own talents do not reach it here.
    const std::int64_t camp = faction(hero);
    for (int source = 1; source <= kBattlePositions; ++source) {
        for (const auto& [target, values] : temp_.talents[static_cast<std::size_t>(source)]) {
            if (heropower::talentReaches(target, source == position, camp)) {
                addAttributes(result, values);
            }
        }
    }
}

void FormationRuntimeMgr::calcPartnerPeiyang(AttrSum& result, const bag::HeroRecord& hero) const {
    if (hero.data.pylist.empty()) {
        return;
    }
    // Only the first entry of pylist counts; further ones are ignored.
    const pkt::PYData& cultivation = hero.data.pylist.front();
    for (const pkt::PYStarInfo& star : cultivation.starlist) {
        addCultivation(result, bag::kStarTable, star.pos, star.level, static_cast<double>(star.exp));
    }
    for (const pkt::PYHungeInfo& lattice : cultivation.hungelist) {
        addCultivation(result, bag::kLatticeTable, lattice.type, lattice.level,
                       static_cast<double>(lattice.exp));
    }
}

void FormationRuntimeMgr::calcPartnerJuexing(AttrSum& result, const bag::HeroRecord& hero) const {
    const bag::HeroData& data = hero.data;
    if (data.jxlevel > 0 && hero.row != nullptr) {
        const gamedata::PartnerBaseRow& row = *hero.row;
        addAttributes(result,
                      itemloader::awakeningBonus(row.juexingid, data.jxlevel, row.color, row.pos == "first"));
        addAttributes(result, itemloader::awakeningMilestoneBonus(row.juexingid, data.jxlevel));
    }
    // These amounts are stored on the hero itself and are added even at awakening level 0 or when
    // the hero has no config row.
    result[Attr::atk] += data.atkjx;
    result[Attr::maxhp] += data.maxhpjx;
    result[Attr::def] += data.defjx;
    result[Attr::mdef] += data.mdefjx;
}

// Besides adding attributes, this rewrites the list of active fates of the position. The list is
// cleared before the row check, so a hero without a row shows none. The lineup heroes come from
// calcComAtti and must be current.
void FormationRuntimeMgr::calcPartnerYuanfen(AttrSum& result, const bag::HeroRecord& hero, int position) {
    auto& active = yuanfen_[static_cast<std::size_t>(position)];
    active.clear();
    if (hero.row == nullptr) {
        return;
    }
    std::vector<std::int64_t>& carried = temp_.carried;
    definitionsAt(position, carried);
    for (const std::int64_t fateId : hero.row->yuanfen) {
        const auto* fate = loader().requireRow<bag::YuanfenRow>(fateId, "hero fates");
        if (fate != nullptr &&
            heropower::fateHolds(fate->combination, fate->yuanfen, carried, temp_.lineupHeroes)) {
            active.push_back(fate->defineid);
            addAttributes(result, fate->yuanfenvalue);
        }
    }
}

void FormationRuntimeMgr::calcPartnerTianming(AttrSum& result, const bag::HeroRecord& hero) const {
    // The rise goes into the percent sums and acts through applyPercent. It therefore adds to
    // other percents instead of compounding: a rise of 0.1 beside 0.2 from elsewhere gives a
    // factor of 1.3, not 1.32.
    const double rise = heropower::destinyPercent(hero.data.tmlevel);
    for (const Attr key : kPercentKeys) {
        result[key] += rise;
    }
}

void FormationRuntimeMgr::calcPartnerHunLing(AttrSum& result, const bag::HeroRecord& hero,
                                             std::optional<int> position) const {
    const bag::HeroData& data = hero.data;
    // The gold row and the soul spirits exclude each other. An empty position compares unequal to
    // 1, so a hero calculated outside the lineup is treated like one that is not the main hero.
    if (heropower::goldRowCounts(goldPromoted(hero), position == 1)) {
        const AttrMap gold = itemloader::GetPartnerJinJiangAttr(data.defineid, data.tplevel, data.fslevel);
        const auto* growth = loader().requireRow<gamedata::GoldGrowthRow>(
            gamedata::kGoldGrowthTable, itemloader::getTPDefineid(data.defineid, data.tplevel),
            "gold promotion");
        // If the growth row is missing, the gold values still count, but without growth by level.
        const std::array<double, 4> per =
            growth != nullptr ? heropower::fourOf(growth->per) : std::array<double, 4>{};
        for (const Attr key : kAllHeroKeys) {
            // The place of a key in kBaseKeys selects its entry in per, so both must keep the same
            // order. Keys outside kBaseKeys are copied without growth.
            const auto base = std::find(kBaseKeys.begin(), kBaseKeys.end(), key);
            result[key] +=
                base != kBaseKeys.end() && growth != nullptr
                    ? heropower::goldGrown(
                          gold.get(key), per[static_cast<std::size_t>(base - kBaseKeys.begin())], data.level)
                    : gold.get(key);
        }
        return;
    }
    // A main hero for whom the gold row does not count gets nothing from this step.
    if (position == 1) {
        return;
    }
    for (std::size_t i = 0; i < data.jjlist.size(); ++i) {
        const auto spirit = static_cast<std::int64_t>(i + 1);
        // A level above the maximum is treated as the maximum, so no row beyond the table's last
        // level is requested.
        const std::int64_t level =
            std::min<std::int64_t>(data.jjlist[i].level, gamedata::kSoulSpiritMaxLevel);
        // Row keys combine the spirit number, counted from 1, with the level. The second entry at
        // level 4 with exp 30 takes maxvalue from row 2004 and addvalue of row 2005 weighted by
        // 30.
        const auto row = [&](std::int64_t step) {
            return loader().requireRow<gamedata::PartnerHunlingRow>(spirit * 1000 + step, "soul spirit");
        };
        // At the top there is no next level to climb to, so the exp is ignored and the next row is
        // not looked up.
        if (level == gamedata::kSoulSpiritMaxLevel) {
            if (const auto* top = row(level)) {
                addAttributes(result, top->maxvalue);
            }
            continue;
        }
        if (level > 0) {
            if (const auto* held = row(level)) {
                addAttributes(result, held->maxvalue);
            }
        }
        if (const auto* next = row(level + 1)) {
            addAttributes(result, next->addvalue, static_cast<double>(data.jjlist[i].exp));
        }
    }
}

// Returns a copy, but overwrites temp_.promotion on the way. The copy also holds the scaling keys
// that calcPartnerAtti leaves out of the hero's own sum.
AttrMap FormationRuntimeMgr::calcPartnerPromotionAttr(const bag::HeroRecord& hero) {
    calcPromotion(hero);
    return temp_.promotion;
}

void FormationRuntimeMgr::calcPromotion(const bag::HeroRecord& hero) {
    AttrMap& sum = temp_.promotion;
    // Cleared before the tree lookup, so a hero without a row or a promotion tree ends with an
    // empty sum, not with the values of the hero before.
    sum.clear();
    const auto* tree = hero.row == nullptr ? nullptr
                                           : loader().row<gamedata::PromotionTree>(gamedata::kPromotionTable,
                                                                                   hero.row->talentid);
    if (tree != nullptr) {
        for (const pkt::TalentData& talent : hero.data.talentlist) {
            // Talent and level must both match, so only the row of the current level counts and
            // lower levels are not added up. A talent at level 3 takes the level 3 row alone; one
            // without a matching row is skipped.
            const auto entry =
                std::find_if(tree->begin(), tree->end(), [&](const gamedata::PromotionEntry& row) {
                    return row.talent == talent.pos && row.level == talent.level;
                });
            if (entry == tree->end()) {
                continue;
            }
            for (const AttrMap& values : entry->addvalue) {
                addAttributes(sum, values);
            }
        }
    }
}

// Values a hero outside any lineup: no fates, equipment, outfit or team states, no mode factor and
// no power. None of its steps reads temp_, so it needs no calcComAtti beforehand and leaves the
// shared values as they are.
AttrMap FormationRuntimeMgr::calcSinglePartner(const bag::HeroRecord& hero) {
    AttrSum result;
    calcPartnerBase(result, hero);
    // Every talent group is added whatever its target, since there is no lineup to check the reach
    // against.
    for (const auto& [target, values] : itemloader::GetPartnerTFAtti(hero.data.defineid, hero.data.tplevel,
                                                                     hero.data.fslevel, goldPromoted(hero))) {
        addAttributes(result, values);
    }
    calcPartnerPeiyang(result, hero);
    calcPartnerJuexing(result, hero);
    calcPartnerTianming(result, hero);
    calcPartnerHunLing(result, hero, std::nullopt);
    applyPercent(result);
    return result.toMap();
}

// Tells how many fates a candidate would complete in a slot. For a hero slot this is a count; for
// the other slots it is 0 or 1. It is 0 when the position is out of range or the slot already
// holds the same kind.
int FormationRuntimeMgr::isHadActiveYuanfen(int position, int slot, std::int64_t candidateDefineid) const {
    if (position < 1 || position > kLineupPositions) {
        return 0;
    }
    {
        bool sameInSlot = false;
        const FormationPosition& place = data_[static_cast<std::size_t>(position)];
        const auto matches = [&](const auto& held) {
            return held && held->data.defineid == candidateDefineid;
        };
        // Each slot family is numbered consecutively, so subtracting its first slot number gives
        // the array index: the weapon slot maps to equipment[0] and the slot after it to
        // equipment[1]. A slot that fits no family leaves sameInSlot false.
        if (IsPartner(slot)) {
            sameInSlot = matches(place.partner);
        } else if (IsEquipment(slot)) {
            sameInSlot = matches(place.equipment[static_cast<std::size_t>(slot - FormationPosType::weapon)]);
        } else if (IsFabao(slot)) {
            sameInSlot =
                matches(place.treasures[static_cast<std::size_t>(slot - FormationPosType::atkfabao)]);
        } else if (IsWing(slot)) {
            sameInSlot = matches(place.wing);
        } else if (IsSoulwp(slot)) {
            sameInSlot = matches(place.soulwp);
        } else if (IsSoulTool(slot)) {
            sameInSlot =
                matches(place.soultools[static_cast<std::size_t>(slot - FormationPosType::soultool1)]);
        }
        if (sameInSlot) {
            return 0;
        }
    }
    const auto fateRow = [](std::int64_t id) { return loader().row<bag::YuanfenRow>(id); };
    if (!IsPartner(slot)) {
        const bag::HeroRecord* hero = heroAt(position);
        if (hero == nullptr || hero->row == nullptr) {
            return 0;
        }
        // An item can only serve the hero at its own position, so only that hero's equipment fates
        // are searched. The first fate that lists the candidate settles the answer.
        for (const std::int64_t fateId : hero->row->yuanfen) {
            const auto* fate = fateRow(fateId);
            if (fate != nullptr && fate->combination == heropower::kFateOfEquipment &&
                std::find(fate->yuanfen.begin(), fate->yuanfen.end(), candidateDefineid) !=
                    fate->yuanfen.end()) {
                return 1;
            }
        }
        return 0;
    }
    const auto completions = partnerFateCompletions(position);
    const auto found = completions.find(candidateDefineid);
    return found == completions.end() ? 0 : found->second;
}

// Maps each hero definition to the number of fates it would complete for the other battle heroes
// by joining the lineup. Doing all candidates at once lets a caller look up many heroes from a
// single pass.
std::unordered_map<std::int64_t, int> FormationRuntimeMgr::partnerFateCompletions(int position) const {
    std::unordered_map<std::int64_t, int> completions;
    if (position < 1 || position > kLineupPositions) {
        return completions;
    }
    std::vector<std::int64_t> lineupHeroes;
    for (int p = 1; p <= kLineupPositions; ++p) {
        if (const bag::HeroRecord* other = heroAt(p)) {
            lineupHeroes.push_back(other->data.defineid);
        }
    }
    // Only battle heroes have their fates examined, although members standing at any lineup
    // position count as present. The hero at the given position is skipped, as its fates leave
    // with it.
    for (int p = 1; p <= kBattlePositions; ++p) {
        const bag::HeroRecord* other = heroAt(p);
        if (p == position || other == nullptr || other->row == nullptr) {
            continue;
        }
        for (const std::int64_t fateId : other->row->yuanfen) {
            const auto* fate = loader().row<bag::YuanfenRow>(fateId);
            if (fate == nullptr || fate->combination != heropower::kFateOfPartners) {
                continue;
            }
            // Only a fate lacking exactly one member can be completed by one hero. With members
            // 11, 12, 13 and a lineup holding 11 and 12, completions[13] rises by 1; with two
            // missing, neither gets credit. A count of 1 also guarantees that missing holds a
            // value.
            std::optional<std::int64_t> missing;
            int missingCount = 0;
            for (const std::int64_t member : fate->yuanfen) {
                if (std::find(lineupHeroes.begin(), lineupHeroes.end(), member) == lineupHeroes.end()) {
                    missing = member;
                    ++missingCount;
                }
            }
            if (missingCount == 1) {
                ++completions[*missing];
            }
        }
    }
    // The kind standing there completes nothing by taking its own place.
    if (const auto& held = data_[static_cast<std::size_t>(position)].partner) {
        completions.erase(held->data.defineid);
    }
    return completions;
}

// With skipShared the outfit skill in temp_ must already be current from an earlier shared step,
// because the skill slots are chosen with it.
void FormationRuntimeMgr::calcPartnerSkill(int position, bool skipShared) {
    if (!skipShared) {
        calcComAtti(DressBattleAddType::pvx);
    }
    auto& skills = skill_[static_cast<std::size_t>(position)];
    // Three zeros are the result for an empty position or a hero without a row, so a reader still
    // finds three entries and none from the previous hero.
    skills.assign(3, 0);
    const bag::HeroRecord* hero = heroAt(position);
    if (hero == nullptr || hero->row == nullptr) {
        return;
    }
    const auto slots = gamedata::heroSkillSlots(*hero->row, hero->data.tplevel, hero->data.fslevel,
                                                goldPromoted(*hero), position == 1, &temp_.dress.skill);
    skills.assign(slots.begin(), slots.end());
}
