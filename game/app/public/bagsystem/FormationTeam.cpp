// The formation runtime's steps that come from outfits and the player's team-wide developments: outfits,
// constellation, reinforcement aura, god blessings, title and badge, night-fair buffs, guild soul skills,
// battle charts and their achievements, heart method.

#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/FormationSum.h"
#include "app/public/bagsystem/HeroOutfits.h"
#include "app/public/bagsystem/HeroTitles.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemLoader.h"
#include "app/public/config/EventTables.h"
#include "app/public/config/GodBlessingTable.h"
#include "app/public/config/GuildTables.h"
#include "app/public/config/LevelLimit.h"
#include "app/public/config/OutfitTables.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace {

using gamedata::addAttributes;
using gamedata::Attr;
using gamedata::loader;

// Key of the level-limit row whose OpenLevel the main hero must reach before calcYuanjunAttr
// grants an aura.
constexpr std::int64_t kReinforcementFunction = 46;
// A hero below this colour in a reinforcement position cancels the whole aura, not just that
// hero's part.
constexpr std::int64_t kReinforcementMinColor = 3;
using heropower::kOutfitDefaultStrengthen;
using heropower::kOutfitTargetAll;
using heropower::kOutfitTargetMainHero;
// The stage levels are defined both in heropower and in gamedata; the build stops if the two drift
// apart.
static_assert(heropower::kOutfitStageLevels == gamedata::kDressStageLevels);
using formationSum::kBaseKeys;

// Looks the id up with find rather than operator[], so a missing entry gives the fallback and the
// player's level map stays unchanged.
std::int64_t levelOr(const std::map<std::int64_t, std::int64_t>& levels, std::int64_t id,
                     std::int64_t fallback) {
    const auto found = levels.find(id);
    return found == levels.end() ? fallback : found->second;
}

}  // namespace

// Builds the outfit values once per recomputation, for calcPartnerDressAttr to hand out per hero.
// Values in `atti` reach every hero; values in `satti` are grouped by target and filtered per
// hero. Worn outfit and owned sets are independent sources, so sets count even when nothing is
// worn.
void FormationRuntimeMgr::calcDressAttr(std::int64_t mode) {
    DressRuntime runtime;
    const DressState& dress = *dress_;
    if (dress.useone > 0) {
        const std::int64_t q = levelOr(dress.qianghua, dress.useone, kOutfitDefaultStrengthen);
        if (const auto* worn = loader().requireRow<gamedata::DressRow>(dress.useone, "worn outfit")) {
            runtime.skill = worn->skill;
            // The third skill depends on the strengthening level q. With skills {a, b, c, d}, a q
            // below kDressComboLevel gives {a, b, 0, d}, and a q from kDressSuperComboLevel on
            // gives {a, b, d, d}. The size tests keep shorter skill lists from being indexed past
            // their end.
            if (runtime.skill.size() >= 3 && q < gamedata::kDressComboLevel) {
                runtime.skill[2] = 0;
            }
            if (runtime.skill.size() >= 4 && q >= gamedata::kDressSuperComboLevel) {
                runtime.skill[2] = runtime.skill[3];
            }
            AttrMap& own = runtime.satti[kOutfitTargetMainHero];
            // This assignment replaces the whole group, so it has to come before the strengthening
            // and stage values that are added on top.
            own = worn->addvalue;
            const std::size_t colour = heropower::outfitColour(worn->color);
            if (const auto* strengthen = loader().row<gamedata::DressQianghuaRow>(q)) {
                // One value list per outfit colour, matched by position with kBaseKeys. A list
                // shorter than four leaves the remaining base attributes as they are.
                const auto& values = strengthen->shuxing[colour];
                for (std::size_t i = 0; i < 4 && i < values.size(); ++i) {
                    own[kBaseKeys[i]] += values[i];
                }
            }
            // An outfit without a breakthrough entry counts as level 0, and that row is looked up
            // like any other. The values go into `atti` and so to every hero, unlike
            // strengthening, which stays with the main hero.
            const std::int64_t t = levelOr(dress.tupo, dress.useone, 0);
            if (const auto* breakthrough = loader().row<gamedata::DressTupoRow>(t)) {
                addAttributes(runtime.atti, breakthrough->shuxing[colour]);
            }
            for (std::size_t i = 0; i < worn->skillvalue.size(); ++i) {
                // A locked stage is skipped and the loop goes on, so each stage is judged by its
                // own index i and the strengthening level.
                if (!heropower::outfitStageUnlocked(i, q)) {
                    continue;
                }
                if (const auto* stage = loader().row<gamedata::DressSkillRow>(worn->skillvalue[i])) {
                    // The stage row picks its own target group, so one outfit can serve the main
                    // hero, a camp and the whole team at once.
                    addAttributes(runtime.satti[stage->dressaddtype], stage->addvalue);
                }
            }
        }
    }
    // Maps each owned outfit to its breakthrough level. Level 0 is stored too, because an outfit
    // without breakthrough still has to count as owned for its set.
    std::map<std::int64_t, std::int64_t> owned;
    for (const auto& [outfitId, held] : dress.hadlist) {
        owned[outfitId] = levelOr(dress.tupo, outfitId, 0);
    }
    const auto sets = heropower::outfitSets(owned, [](std::int64_t outfitId) {
        const auto* row = loader().row<gamedata::DressRow>(outfitId);
        // An outfit without a row reports set id 0.
        return row != nullptr ? row->taozhuangid : 0;
    });
    for (const auto& [setId, held] : sets) {
        if (!heropower::outfitSetCounts(held)) {
            continue;
        }
        const auto* set = loader().row<gamedata::DressTaozhuangRow>(setId);
        if (set == nullptr) {
            continue;
        }
        // Every mode other than pvp takes the pve values.
        addAttributes(runtime.atti, mode == DressBattleAddType::pvp ? set->addvalue_pvp : set->addvalue_pve);
        // Stars accumulate: a set at 3 stars adds entries 1, 2 and 3 of `start`. Entry 0 is not
        // read, since stars count from 1.
        for (std::int64_t star = 1; star <= heropower::outfitSetStars(held, set->start.size()); ++star) {
            addAttributes(runtime.satti[kOutfitTargetAll], set->start[static_cast<std::size_t>(star)]);
        }
    }
    // Replaces the earlier result as a whole, so nothing from a previously worn outfit or another
    // mode remains.
    temp_.dress = std::move(runtime);
}

// Needs calcDressAttr to have run for the current outfit state and mode, because it reads
// temp_.dress and computes nothing itself.
void FormationRuntimeMgr::calcPartnerDressAttr(AttrSum& result, const bag::HeroRecord& hero,
                                               int position) const {
    addAttributes(result, temp_.dress.atti);
    // A hero without a table row is treated as camp 0. Position 1 is the main hero's place, which
    // decides whether main-hero values reach this hero.
    const std::int64_t camp = hero.row != nullptr ? hero.row->faction : 0;
    for (const auto& [target, values] : temp_.dress.satti) {
        if (heropower::outfitReaches(target, position == 1, camp)) {
            addAttributes(result, values);
        }
    }
}

// Adds the one row that sgz_ selects; without such a row the sum stays unchanged.
void FormationRuntimeMgr::calcConstellation(AttrSum& result) const {
    if (const auto* row = itemloader::GetSGZConf(sgz_)) {
        addAttributes(result, row->sgzvalue);
    }
}

void FormationRuntimeMgr::calcYuanjunAttr() {
    // Cleared before any test, so each early return below leaves no aura instead of the previous
    // one.
    temp_.reinforcement.clear();
    const bag::HeroRecord* mainHero = heroAt(1);
    const auto* gate =
        loader().requireRow<gamedata::LevelLimitRow>(kReinforcementFunction, "reinforcement aura");
    if (mainHero == nullptr || gate == nullptr || mainHero->data.level < gate->OpenLevel) {
        return;
    }
    std::int64_t lowest = 0;
    // The reinforcement positions follow the battle positions. All of them must be filled with
    // heroes of sufficient colour, and the lowest level among them decides the aura.
    for (int p = kBattlePositions + 1; p <= kLineupPositions; ++p) {
        const bag::HeroRecord* hero = heroAt(p);
        if (hero == nullptr || bag::colorOf(*hero) < kReinforcementMinColor) {
            return;
        }
        // The first position seeds the minimum, because the initial 0 would otherwise win every
        // comparison. Levels 80, 65 and 90 give 65.
        lowest =
            p == kBattlePositions + 1 ? hero->data.level : std::min<std::int64_t>(lowest, hero->data.level);
    }
    const bag::YuanjunRow* aura = nullptr;
    // Relies on the rows being in ascending order of needlevel, as the loop stops at the first one
    // out of reach. With needlevel 40, 60 and 80 and a lowest level of 65, the row for 60 is kept.
    for (const bag::YuanjunRow* row : loader().table<bag::YuanjunRow>().sequence()) {
        if (row->needlevel > lowest) {
            break;
        }
        aura = row;
    }
    if (aura == nullptr) {
        return;
    }
    // The order must match the columns of `addvalue`, which are read by position; a missing column
    // counts as 0.
    static constexpr std::array<Attr, 6> kKeys = {Attr::atk,  Attr::maxhp,      Attr::def,
                                                  Attr::mdef, Attr::defpercent, Attr::mdefpercent};
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        temp_.reinforcement[kKeys[i]] = gamedata::entryOr(aura->addvalue, i + 1, 0.0);
    }
}

void FormationRuntimeMgr::calcYuanjunStep(AttrSum& result) {
    // Read before the entry is zeroed below, otherwise the bonus would be lost. A promotion value
    // of 0.2 scales the aura by 1.2.
    const double scale = 1 + temp_.promotion.get(Attr::lyghaddper);
    // The percentage is used up here, so it is taken out of the promotion values. An absent entry
    // is left absent.
    if (temp_.promotion.count(Attr::lyghaddper) != 0) {
        temp_.promotion[Attr::lyghaddper] = 0;
    }
    // Scaled for this hero only: the aura itself serves every hero of the recomputation.
    addAttributes(result, temp_.reinforcement, scale);
}

// Finds the level in force for each owned blessing by testing downwards from the owned level. If a
// blessing is owned at level 5 and the conditions of 5 and 4 fail but 3 holds, level 3 alone
// contributes; levels do not add up.
void FormationRuntimeMgr::calcGodSpeed() {
    temp_.godAttr.clear();
    temp_.godSkill.clear();
    for (const GodOwned& god : *godspeed_) {
        for (std::int64_t level = god.level; level >= 1; --level) {
            auto data = calcGodActLevel(god.defineid, level);
            if (!data) {
                continue;
            }
            if (data->attr) {
                temp_.godAttr.push_back(std::move(*data->attr));
            }
            if (data->skill) {
                temp_.godSkill.push_back(*data->skill);
            }
            // Ends the search at the highest level that holds, even if that level brought neither
            // attributes nor a skill.
            break;
        }
    }
}

// An empty result means the level is not in force, and calcGodSpeed then tries the next lower one.
// A returned value means the condition holds.
std::optional<GodLevelData> FormationRuntimeMgr::calcGodActLevel(std::int64_t godId,
                                                                 std::int64_t level) const {
    if (!loaded_ || level < 1) {
        return std::nullopt;
    }
    const auto* ladder = loader().requireRow<gamedata::GodLadder>(gamedata::kGodTable, godId, "god blessing");
    // Levels count from 1 and ladder entries from 0, so level n is entry n - 1 and a ladder of
    // size n still covers level n.
    if (ladder == nullptr || static_cast<std::int64_t>(ladder->size()) < level) {
        return std::nullopt;
    }
    const gamedata::GodLevelRow& row = (*ladder)[static_cast<std::size_t>(level - 1)];
    // ActType is read by position as type, threshold and count, with 0 for a missing entry. The
    // count matters for the SoulGrid condition alone.
    const std::int64_t type = gamedata::entryOr(row.ActType, 1, std::int64_t{0});
    const std::int64_t threshold = gamedata::entryOr(row.ActType, 2, std::int64_t{0});
    const std::int64_t count = gamedata::entryOr(row.ActType, 3, std::int64_t{0});

    // `data_` is indexed from position 1, this array from 0. Once the loop has finished, each
    // pointer is set and has a partner, which the tests below rely on when they dereference it.
    std::array<const FormationPosition*, kBattlePositions> lineup{};
    for (int p = 1; p <= kBattlePositions; ++p) {
        const FormationPosition& place = data_[static_cast<std::size_t>(p)];
        if (!place.partner) {
            return std::nullopt;  // every condition needs six battle heroes
        }
        lineup[static_cast<std::size_t>(p - 1)] = &place;
    }
    const auto everyHero = [&](auto&& test) {
        return std::all_of(lineup.begin(), lineup.end(),
                           [&](const FormationPosition* place) { return test(place->partner->data); });
    };
    // An empty slot fails the test, so a condition on equipment requires each slot of all battle
    // heroes to be filled. Treasures follow the same rule.
    const auto everyEquipment = [&](auto&& test) {
        return std::all_of(lineup.begin(), lineup.end(), [&](const FormationPosition* place) {
            return std::all_of(place->equipment.begin(), place->equipment.end(),
                               [&](const bag::EquipPtr& piece) { return piece && test(piece->data); });
        });
    };
    const auto everyTreasure = [&](auto&& test) {
        return std::all_of(lineup.begin(), lineup.end(), [&](const FormationPosition* place) {
            return std::all_of(place->treasures.begin(), place->treasures.end(),
                               [&](const bag::FabaoPtr& piece) { return piece && test(piece->data); });
        });
    };
    bool holds = false;
    switch (type) {
        case gamedata::GodCheck::HeroLevel:
            holds = everyHero([&](const bag::HeroData& h) { return h.level >= threshold; });
            break;
        case gamedata::GodCheck::HeroBreakthrough:
            holds = everyHero([&](const bag::HeroData& h) { return h.tplevel >= threshold; });
            break;
        case gamedata::GodCheck::HeroDestiny:
            holds = everyHero([&](const bag::HeroData& h) { return h.tmlevel >= threshold; });
            break;
        case gamedata::GodCheck::HeroAwakening:
            holds = everyHero([&](const bag::HeroData& h) { return h.jxlevel >= threshold; });
            break;
        case gamedata::GodCheck::EquipStrengthen:
            holds = everyEquipment([&](const pkt::InventoryEquipment& e) { return e.level >= threshold; });
            break;
        case gamedata::GodCheck::EquipRefine:
            holds = everyEquipment([&](const pkt::InventoryEquipment& e) { return e.jllevel >= threshold; });
            break;
        case gamedata::GodCheck::TreasureStrengthen:
            holds = everyTreasure([&](const pkt::InventoryFabao& t) { return t.level >= threshold; });
            break;
        case gamedata::GodCheck::TreasureRefine:
            holds = everyTreasure([&](const pkt::InventoryFabao& t) { return t.jllevel >= threshold; });
            break;
        case gamedata::GodCheck::SoulGrid:
            holds = everyHero([&](const bag::HeroData& h) {
                if (h.pylist.empty()) {
                    return false;
                }
                // Takes the first `pylist` entry alone. There must be at least `count` lattices
                // and all of them must reach the threshold, including those beyond the count: with
                // count 4 and threshold 2, levels 2, 2, 2, 2, 1 fail.
                const auto& lattices = h.pylist.front().hungelist;
                return static_cast<std::int64_t>(lattices.size()) >= count &&
                       std::all_of(lattices.begin(), lattices.end(),
                                   [&](const pkt::PYHungeInfo& l) { return l.level >= threshold; });
            });
            break;
        case gamedata::GodCheck::EquipStar:
            holds = everyEquipment([&](const pkt::InventoryEquipment& e) {
                // A piece without extra data has no star level to compare and fails.
                return !e.exdata.empty() && e.exdata.front().upstarlevel >= threshold;
            });
            break;
        case gamedata::GodCheck::EquipJewel:
            holds = everyEquipment(
                [&](const pkt::InventoryEquipment& e) { return e.jewel.upgradelevel >= threshold; });
            break;
        // A condition type not listed above is not in force at any level.
        default:
            return std::nullopt;
    }
    if (!holds) {
        return std::nullopt;
    }
    GodLevelData data;
    // Attributes take precedence: a row with both attributes and a skill yields the attributes
    // alone.
    if (!row.GodAttr.empty()) {
        data.attr = row.GodAttr;
    } else if (row.GodSkill != 0) {
        data.skill = row.GodSkill;
    }
    return data;
}

// Collects the values that are the same for the whole team, so that the per-hero steps such as
// calDesignation and calNightFairBuff just read temp_. It has to run before them.
void FormationRuntimeMgr::calcTeamStates() {
    temp_.badge = BagServices::get().equippedBadgeFactor();
    temp_.title = BagServices::get().wornTitleAttr();
    temp_.nightFair.clear();
    for (const std::int64_t buffId : BagServices::get().nightFairBuffIds()) {
        if (const auto* buff = loader().requireRow<gamedata::NightFairBuffRow>(buffId, "night-fair buffs")) {
            // Stores a pointer into the configuration row, not a copy, so the loaded table must
            // outlive the use of temp_.nightFair.
            temp_.nightFair.push_back(&buff->Attr);
        }
    }
    temp_.charts = getClientSheHeAttr();
    temp_.chartAchievements = getClientZTAchievementAttr();
}

void FormationRuntimeMgr::calDesignation(AttrSum& result, int position) const {
    // The share depends on whether this is the main hero's position and on the badge factor.
    // Without a share or a worn title, nothing is added.
    const std::optional<double> share = heropower::titleShare(position == 1, temp_.badge);
    if (share && temp_.title) {
        addAttributes(result, *temp_.title, *share);
    }
}

void FormationRuntimeMgr::calNightFairBuff(AttrSum& result) const {
    for (const AttrMap* buff : temp_.nightFair) {
        addAttributes(result, *buff);
    }
}

void FormationRuntimeMgr::calcFactionSoulSkill(AttrSum& result) const {
    const auto& study = loader().table<gamedata::FactionStudyRow>();
    for (const auto& [skillId, level] : *soulskills_) {
        const gamedata::FactionStudyRow* row = nullptr;
        // The table is not keyed by soul skill, so its rows are scanned and the first with a
        // matching Soul_Skill_ID is used.
        for (const auto& [key, candidate] : study.rows()) {
            if (candidate->Soul_Skill_ID == skillId) {
                row = candidate.get();
                break;
            }
        }
        // Level n reads entry n - 1. Level 0 and levels past the end of the list add nothing.
        if (row != nullptr && level >= 1 && level <= static_cast<std::int64_t>(row->Att_Add.size())) {
            addAttributes(result, row->Att_Add[static_cast<std::size_t>(level - 1)]);
        }
    }
}

AttrMap FormationRuntimeMgr::getClientSheHeAttr() const {
    AttrMap sum;
    for (const auto& [chapter, charts] : BagServices::get().chartStars()) {
        for (const auto& [chartId, stars] : charts) {
            const auto* chart = loader().requireRow<gamedata::DouzhentuRow>(chartId, "battle charts");
            if (chart == nullptr) {
                continue;
            }
            // The star count must match an entry exactly; there is no fallback to a lower count,
            // and entries of lower counts are not summed.
            const auto found = chart->property.find(stars);
            if (found != chart->property.end()) {
                addAttributes(sum, found->second);
            }
        }
    }
    return sum;
}

// Unlike the charts, there is no star choice here: each achievement held adds its full property
// map.
AttrMap FormationRuntimeMgr::getClientZTAchievementAttr() const {
    AttrMap sum;
    for (const std::int64_t achievement : BagServices::get().chartAchievements()) {
        if (const auto* row =
                loader().requireRow<bag::ZhentuChengjiuRow>(achievement, "chart achievements")) {
            addAttributes(sum, row->property);
        }
    }
    return sum;
}

// A hero receives all attributes of its own heart method, plus those team-wide attributes that the
// other battle heroes' methods provide.
void FormationRuntimeMgr::calHeartSystemUp(AttrSum& result, const bag::HeroRecord& hero) const {
    const auto data = BagServices::get().heartMethodData();
    if (data.empty()) {
        return;
    }
    // The `value` slot is the growth per level for all other slots of the row, not an attribute of
    // its own. With value 2 and an atk slot of 5, level 10 adds 2 * 10 + 5 = 25 to atk. With
    // teamOnly set, rows aimed at anyone but the whole team are dropped.
    const auto addAttribute = [&](std::int64_t attributeId, double level, bool teamOnly) {
        const auto* row = loader().requireRow<bag::XinfaAttributeRow>(attributeId, "heart method");
        if (row == nullptr || (teamOnly && row->dressaddtype != kOutfitTargetAll)) {
            return;
        }
        const double perLevel = row->attribute.get(Attr::value);
        for (const auto& [key, amount] : row->attribute.slots()) {
            if (key != Attr::value) {
                result[key] += perLevel * level + amount;
            }
        }
    };
    // A level reached since the hero record came is kept by hero uuid and wins over `xinfalevel`.
    const auto levelOf = [](const bag::HeroData& owner) {
        if (const auto kept = BagServices::get().heartMethodLevel(owner.uuid)) {
            return static_cast<double>(*kept);
        }
        return static_cast<double>(owner.xinfalevel);
    };
    // Reinforcement heroes are left out, so their heart methods do not spread to the team.
    std::vector<std::string> battleHeroes;
    for (int p = 1; p <= kBattlePositions; ++p) {
        const std::string uuid = BagServices::get().lineupUuid(p, FormationPosType::partner);
        if (!uuid.empty()) {
            battleHeroes.push_back(uuid);
        }
    }
    const double ownLevel = levelOf(hero.data);
    for (const BagServices::HeartMethodEntry& entry : data) {
        // The own entry is matched before the lineup test, so it counts even for a hero outside
        // the battle positions. The continue keeps its team-wide rows from being added a second
        // time below.
        if (entry.owner == hero.data.uuid) {
            for (const std::int64_t id : entry.attributeIds) {
                addAttribute(id, ownLevel, false);
            }
            continue;
        }
        if (std::find(battleHeroes.begin(), battleHeroes.end(), entry.owner) == battleHeroes.end()) {
            continue;
        }
        const bag::HeroPtr owner = InventoryData::get().GetHeroDataWithUUID(entry.owner);
        if (!owner) {
            continue;
        }
        // Shared attributes grow with the level of the hero who owns the method, not with that of
        // the hero receiving them.
        const double level = levelOf(owner->data);
        for (const std::int64_t id : entry.attributeIds) {
            addAttribute(id, level, true);
        }
    }
}
