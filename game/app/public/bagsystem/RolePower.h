#pragma once

// The power of a role's battle heroes from what the role holds: each hero's growth at its level and
// breakthrough, with its deification and gold promotion (HeroDeification.h); the outfits (HeroOutfits.h);
// the constellation
// (HeroConstellation.h); the talents of the battle heroes that reach it (HeroTalents.h); its awakening
// (HeroAwakening.h); the fate links its position and the lineup complete; its destiny (HeroDestiny.h); the
// worn title's share (HeroTitles.h); the equipment it wears at its strengthen, refine and forging levels,
// with the skills those unlock, its jewel and its stars; the equipment sets the pieces complete and the
// strengthen masters they reach; scaled by the summed percents and weighed as HeroPower.h weighs. The level
// factors, skill unlocks, jewel and star values, set tiers and master steps are the ones the formation
// runtime applies to the same rows (ItemValue.cpp, FormationItems.cpp, ItemLoader.cpp). The tables come in
// through `PowerTables`, so that the local server, which reads its own copies of them, reckons a role's
// lineup as the client's top bar does.

#include "app/public/bagsystem/HeroAwakening.h"
#include "app/public/bagsystem/HeroConstellation.h"
#include "app/public/bagsystem/HeroDeification.h"
#include "app/public/bagsystem/HeroDestiny.h"
#include "app/public/bagsystem/HeroFates.h"
#include "app/public/bagsystem/HeroOutfits.h"
#include "app/public/bagsystem/HeroPower.h"
#include "app/public/bagsystem/HeroTalents.h"
#include "app/public/bagsystem/HeroTitles.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace heropower {

// How many times each leveled column of a piece's row counts (its base counts once): each strengthen level
// past the first, each refine level and each forging level.
struct PieceLevels {
    double strengthen = 0;
    double refine = 0;
    double forging = 0;
};

inline PieceLevels pieceLevels(std::int64_t strengthen, std::int64_t refine, std::int64_t forging) {
    const auto atLeastZero = [](std::int64_t n) { return n > 0 ? static_cast<double>(n) : 0.0; };
    return {atLeastZero(strengthen - 1), atLeastZero(refine), atLeastZero(forging)};
}

// The tiers of a set that `pieces` worn pieces of it complete: one for each piece past the first.
inline std::int64_t setTiers(std::int64_t pieces) {
    return pieces < 2 ? 0 : pieces - 1;
}

// The step of a strengthen master that the lowest level of its pieces reaches: the last of the steps from 1
// on whose need it meets, 0 for none. `needOf(step)` is the level a step needs, or null past the last step.
template <class NeedOf>
std::int64_t reachedStep(std::int64_t lowest, NeedOf&& needOf) {
    std::int64_t reached = 0;
    for (std::int64_t step = 1;; ++step) {
        const std::int64_t* need = needOf(step);
        if (need == nullptr || *need > lowest) {
            return reached;
        }
        reached = step;
    }
}

// The masters of the four equipment slots, by the `pos` of their `qianghuadashi` rows.
inline constexpr std::string_view kMasterEquipStrengthen = "equipQH";
inline constexpr std::string_view kMasterEquipRefine = "equipJL";
inline constexpr std::string_view kMasterEquipTemper = "equipCL";
inline constexpr std::size_t kEquipmentSlots = 4;

// Whether a refine or forging skill that unlocks at `at` counts at the piece's `level`.
inline bool unlocks(std::int64_t at, std::int64_t level) {
    return at <= level;
}

// A row of a list, held by value or by pointer.
template <class T>
const T& rowAt(const T& row) {
    return row;
}
template <class T>
const T& rowAt(const T* row) {
    return *row;
}

// The star-up value of a piece: each reached step's full and extra value, and of the step under way its
// full value by the progress made. `steps` are a piece's `equip_upstar` rows in star order (each with
// `equip_maxatk`, `equip_extatk` and `equip_maxexp`); nothing when there are none or fewer than its stars.
template <class Steps>
std::optional<double> starValue(const Steps& steps, std::int64_t star, double exp) {
    if (steps.empty() || static_cast<std::int64_t>(steps.size()) < star) {
        return std::nullopt;
    }
    double sum = 0;
    for (std::int64_t i = 0; i < star; ++i) {
        const auto& step = rowAt(steps[static_cast<std::size_t>(i)]);
        sum += step.equip_maxatk + step.equip_extatk;
    }
    if (star < static_cast<std::int64_t>(steps.size())) {
        const auto& next = rowAt(steps[static_cast<std::size_t>(star)]);
        if (next.equip_maxexp > 0) {
            sum += exp / next.equip_maxexp * next.equip_maxatk;
        }
    }
    return sum;
}

// The jewel of a piece: the extra values of every upgrade up to its level, that level's values, its finished
// quenching steps once per hole and the step under way once per quench done. `row` is an `equip_jewel` row
// (`HoleCount`, `Upgrade` with `Attr`, `ExtraAttr` and `Quenching` with `Attr`); `add(values, factor)` adds
// one map scaled.
template <class Row, class Add>
void addJewel(const Row& row, std::int64_t upgradelevel, std::int64_t quenchlevel, std::int64_t quenchcount,
              Add&& add) {
    if (row.Upgrade.empty()) {
        return;
    }
    const auto highest = static_cast<std::int64_t>(row.Upgrade.size()) - 1;
    const std::int64_t level = std::min(upgradelevel, highest);
    for (std::int64_t i = 0; i <= level; ++i) {
        add(row.Upgrade[static_cast<std::size_t>(i)].ExtraAttr, 1.0);
    }
    const auto& current = row.Upgrade[static_cast<std::size_t>(level)];
    add(current.Attr, 1.0);
    if (level != upgradelevel) {
        return;
    }
    const auto steps = static_cast<std::int64_t>(current.Quenching.size());
    const std::int64_t quenched = std::min(quenchlevel, steps);
    for (std::int64_t i = 0; i < quenched; ++i) {
        add(current.Quenching[static_cast<std::size_t>(i)].Attr, static_cast<double>(row.HoleCount));
    }
    if (quenchcount != 0 && quenched < steps) {
        add(current.Quenching[static_cast<std::size_t>(quenched)].Attr, static_cast<double>(quenchcount));
    }
}

// Attribute values by the tables' names.
using Values = std::map<std::string, double, std::less<>>;
// The values of a piece's skills by the level that unlocks each.
using LevelSkills = std::map<std::int64_t, Values>;

inline constexpr std::array<std::string_view, 4> kBaseNames{"atk", "maxhp", "def", "mdef"};
inline constexpr std::array<std::string_view, 4> kPercentNames{"atkpercent", "maxhppercent", "defpercent",
                                                               "mdefpercent"};
// The columns of a growth row a hero starts from (the four base ones grow by level).
inline constexpr std::array<std::string_view, 15> kGrowthColumns{
    "atk",    "maxhp",      "def",          "mdef",          "anger",
    "hit",    "dodge",      "crichance",    "anticrichance", "damadd",
    "damsub", "atkpercent", "maxhppercent", "defpercent",    "mdefpercent"};

struct GrowthRow {
    Values start;  // the growth columns at level 1
    Values per;    // the per-level rise of the base ones
};
// The columns a gold-promotion row holds beyond the growth columns.
inline constexpr std::array<std::string_view, 5> kGoldColumns{"maxanger", "hurtadd", "hurtsub", "speed",
                                                              "atkanger"};
// A deification step (`partnerfengshen`): its four base values and their per-level rise.
struct DeificationStep {
    double atk = 0;
    double maxhp = 0;
    double def = 0;
    double mdef = 0;
    struct {
        double atk = 0;
        double maxhp = 0;
        double def = 0;
        double mdef = 0;
    } per;
};
using DeificationRow = std::map<std::int64_t, DeificationStep>;
struct PieceRow {
    Values base;
    Values strengthen;         // `qhlevelvalue`
    Values refine;             // `jllevelvalue`
    Values forging;            // `djlevelvalue`
    LevelSkills refineSkills;  // `jlskills2`
    std::string pos;
    std::int64_t color = 0;
    std::int64_t set = 0;
};
struct StarStep {
    double equip_maxatk = 0;
    double equip_extatk = 0;
    double equip_maxexp = 0;
};
// A piece's star-up rows in star order and the attribute they raise.
struct StarSteps {
    std::string type;
    std::vector<StarStep> steps;
};
struct JewelQuench {
    Values Attr;
};
struct JewelUpgrade {
    Values Attr;
    Values ExtraAttr;
    std::vector<JewelQuench> Quenching;
};
struct JewelRow {
    std::int64_t HoleCount = 0;
    std::vector<JewelUpgrade> Upgrade;
};
// A master's rows by step.
struct MasterStep {
    std::int64_t needlevel = 0;
    Values values;
};
using MasterSteps = std::map<std::int64_t, MasterStep>;
// An equipment set's values by tier; a set row of another type is no equipment set and has none.
struct SetRow {
    std::vector<Values> tiers;
};

// What the power reads of a hero kind's row (`partnerbase`).
struct HeroKind {
    std::int64_t color = 0;
    std::int64_t faction = 0;
    bool mainHeroKind = false;  // `pos` "first"
    std::int64_t juexingid = 0;
    std::vector<std::int64_t> tianfu;
    std::vector<std::int64_t> uptianfu;
    std::vector<std::int64_t> goldtianfu;
};
// A talent (`partnertianfu`).
struct TalentRow {
    std::int64_t addtype = 0;
    Values values;
};
struct AwakeningMilestone {
    std::int64_t level = 0;
    Values bonus;
};
// An awakening group: its levels (`partnerjuexingshuxing`) and milestones (`partnerjuexingshuxingex`).
struct AwakeningRow {
    std::vector<std::vector<double>> levels;
    std::vector<AwakeningMilestone> milestones;
};
// A fate link (`partneryuanfen`).
struct FateRow {
    std::string combination;
    std::vector<std::int64_t> members;
    Values values;
};

// An outfit (`dress`).
struct OutfitRow {
    std::int64_t color = 0;
    std::int64_t set = 0;
    std::vector<std::int64_t> stages;  // `skillvalue`
    Values values;                     // `addvalue`
};
// An outfit stage talent (`dressskill`).
struct OutfitStage {
    std::int64_t target = 0;  // `dressaddtype`
    Values values;
};
// An outfit set (`dresstaozhuang`): what two owned outfits give, and its stars (entry 0 unused).
struct OutfitSetRow {
    Values values;  // `addvalue_pve`
    std::vector<Values> stars;
};

class PowerTables {
  public:
    virtual ~PowerTables() = default;
    // The growth row of a hero kind at a breakthrough level, or null.
    virtual const GrowthRow* growth(std::int64_t kind, std::int64_t tplevel) const = 0;
    virtual const HeroKind* heroKind(std::int64_t kind) const = 0;
    // The deification steps (`partnerfengshen`) and gold-promotion row (`jinjiangchengzhang`) of a hero kind
    // at a breakthrough level, or null.
    virtual const DeificationRow* deification(std::int64_t kind, std::int64_t tplevel) const = 0;
    virtual const GrowthRow* goldGrowth(std::int64_t kind, std::int64_t tplevel) const = 0;
    // The summed values of a constellation level (`sanguozhi`), or null.
    virtual const Values* constellation(std::int64_t level) const = 0;
    // A title's values (`title`), or null.
    virtual const Values* title(std::int64_t id) const = 0;
    // A badge's factor (`badge`), or nothing.
    virtual std::optional<double> badge(std::int64_t id) const = 0;
    virtual const TalentRow* talent(std::int64_t id) const = 0;
    virtual const AwakeningRow* awakening(std::int64_t juexingid) const = 0;
    // The fate links of a hero kind in its row's order (an unknown link left out), or null.
    virtual const std::vector<FateRow>* fates(std::int64_t kind) const = 0;
    virtual const PieceRow* piece(std::int64_t defineid) const = 0;
    virtual const SetRow* equipmentSet(std::int64_t setId) const = 0;
    // The forging skills of the pieces of a slot (`pos`), or null.
    virtual const LevelSkills* forgingSkills(std::string_view pos) const = 0;
    // A piece's star-up rows, or null.
    virtual const StarSteps* starSteps(std::int64_t defineid) const = 0;
    // The jewel row of a slot and colour, or null.
    virtual const JewelRow* jewel(std::string_view pos, std::int64_t color) const = 0;
    // The steps of a master category, or null.
    virtual const MasterSteps* master(std::string_view category) const = 0;
    virtual const OutfitRow* outfit(std::int64_t id) const = 0;
    // The four base values by colour of an outfit strengthen level (`dressqianghua`), or null.
    virtual const std::array<std::vector<double>, 9>* outfitStrengthen(std::int64_t level) const = 0;
    // The values by colour of an outfit breakthrough level (`dresstupo`), or null.
    virtual const std::array<Values, 9>* outfitBreakthrough(std::int64_t level) const = 0;
    virtual const OutfitStage* outfitStage(std::int64_t id) const = 0;
    virtual const OutfitSetRow* outfitSet(std::int64_t id) const = 0;
};

struct WornPiece {
    std::int64_t defineid = 0;
    std::int64_t strengthen = 0;
    std::int64_t refine = 0;
    std::int64_t forging = 0;
    std::int64_t jewel = 0;  // the jewel's upgrade level
    std::int64_t quenchlevel = 0;
    std::int64_t quenchcount = 0;
    std::int64_t star = 0;
    double starExp = 0;
};
struct BattleHero {
    bool mainHero = false;  // the hero of position 1
    std::int64_t kind = 0;
    std::int64_t level = 1;
    std::int64_t tplevel = 0;
    std::int64_t fslevel = 0;
    bool goldPromoted = false;
    std::int64_t jxlevel = 0;
    std::int64_t tmlevel = 0;
    // The awakening's own gains of the four base attributes (`atkjx`, `maxhpjx`, `defjx`, `mdefjx`).
    std::array<double, 4> awakened{};
    std::vector<WornPiece> equipment;
};

inline void addValues(Values& into, const Values& more, double factor = 1.0) {
    for (const auto& [name, value] : more) {
        into[name] += value * factor;
    }
}

inline void addUnlocked(Values& into, const LevelSkills* skills, std::int64_t level) {
    if (skills == nullptr) {
        return;
    }
    for (const auto& [at, values] : *skills) {
        if (unlocks(at, level)) {
            addValues(into, values);
        }
    }
}

inline double valueOf(const Values& values, std::string_view name) {
    const auto found = values.find(name);
    return found != values.end() ? found->second : 0.0;
}

// The weighed attributes of a hero's summed values.
inline Weighed weighed(const Values& sum) {
    const auto a = [&sum](std::string_view name) { return valueOf(sum, name); };
    return {a("atk"),
            a("maxhp"),
            a("def"),
            a("mdef"),
            a("hit") + a("dodge") + a("crichance") + a("anticrichance") + a("damadd") + a("hurtsub"),
            a("damaddzhongli") + a("damaddshan") + a("damaddshou") + a("damadde") + a("hurtsubzhongli") +
                a("hurtsubshan") + a("hurtsubshou") + a("hurtsube"),
            a("pvpdamadd") + a("pvpdamsub")};
}

// A battle hero's talents summed by their target.
using TalentGroups = std::map<std::int64_t, Values>;

inline TalentGroups talentGroups(const BattleHero& hero, const PowerTables& tables) {
    TalentGroups groups;
    const HeroKind* kind = tables.heroKind(hero.kind);
    if (kind == nullptr) {
        return groups;
    }
    for (const std::int64_t id : activeTalents(*kind, hero.tplevel, hero.fslevel, hero.goldPromoted)) {
        if (const TalentRow* talent = tables.talent(id)) {
            addValues(groups[talent->addtype], talent->values);
        }
    }
    return groups;
}

inline void addAwakening(Values& sum, const BattleHero& hero, const PowerTables& tables) {
    const HeroKind* kind = tables.heroKind(hero.kind);
    const AwakeningRow* row = kind != nullptr ? tables.awakening(kind->juexingid) : nullptr;
    if (hero.jxlevel > 0 && row != nullptr) {
        Values bonus;
        awakeningBonus(row->levels, hero.jxlevel, heroAptitude(kind->color, kind->mainHeroKind),
                       [&bonus](std::string_view name, double value) { bonus[std::string(name)] = value; });
        addValues(sum, bonus);
        Values reached;
        awakeningMilestones(row->milestones, hero.jxlevel,
                            [&reached](const Values& values) { addValues(reached, values); });
        addValues(sum, reached);
    }
    for (std::size_t i = 0; i < kBaseNames.size(); ++i) {
        sum[std::string(kBaseNames[i])] += hero.awakened[i];
    }
}

// What the role holds beyond its battle heroes that reaches them.
struct RoleHoldings {
    std::vector<std::int64_t> reinforcements;  // the kinds of the heroes that stand behind
    std::int64_t title = 0;                    // the worn title, 0 for none
    std::int64_t badge = 0;                    // the worn badge, 0 for none
    std::int64_t constellation = 0;            // the constellation level
    std::int64_t outfit = 0;                   // the worn outfit, 0 for none
    // The owned outfits: id -> strengthen and breakthrough levels.
    std::map<std::int64_t, std::pair<std::int64_t, std::int64_t>> outfits;
};

// What reaches each battle hero from the whole lineup and the role.
struct Team {
    std::vector<std::int64_t> lineup;   // the kinds of every hero of the lineup, reinforcements included
    std::vector<TalentGroups> talents;  // of every battle hero in position order
    const Values* title = nullptr;
    std::optional<double> badge;
    const Values* constellation = nullptr;
    Values outfitAll;                              // what the outfits give every battle hero
    std::map<std::int64_t, Values> outfitTargets;  // and what they give by whom it raises
};

inline void addOutfits(Team& team, const RoleHoldings& holdings, const PowerTables& tables) {
    const auto owned = holdings.outfits.find(holdings.outfit);
    const OutfitRow* worn = holdings.outfit > 0 ? tables.outfit(holdings.outfit) : nullptr;
    if (worn != nullptr) {
        const std::int64_t strengthen =
            owned != holdings.outfits.end() ? owned->second.first : kOutfitDefaultStrengthen;
        Values& own = team.outfitTargets[kOutfitTargetMainHero];
        own = worn->values;
        const std::size_t colour = outfitColour(worn->color);
        if (const auto* row = tables.outfitStrengthen(strengthen)) {
            const std::vector<double>& values = (*row)[colour];
            for (std::size_t i = 0; i < kBaseNames.size() && i < values.size(); ++i) {
                own[std::string(kBaseNames[i])] += values[i];
            }
        }
        if (const auto* row =
                tables.outfitBreakthrough(owned != holdings.outfits.end() ? owned->second.second : 0)) {
            addValues(team.outfitAll, (*row)[colour]);
        }
        for (std::size_t i = 0; i < worn->stages.size(); ++i) {
            if (!outfitStageUnlocked(i, strengthen)) {
                continue;
            }
            if (const OutfitStage* stage = tables.outfitStage(worn->stages[i])) {
                addValues(team.outfitTargets[stage->target], stage->values);
            }
        }
    }
    std::map<std::int64_t, std::int64_t> breakthroughs;
    for (const auto& [id, levels] : holdings.outfits) {
        breakthroughs[id] = levels.second;
    }
    const auto sets = outfitSets(breakthroughs, [&tables](std::int64_t id) {
        const OutfitRow* row = tables.outfit(id);
        return row != nullptr ? row->set : 0;
    });
    for (const auto& [setId, held] : sets) {
        const OutfitSetRow* set = outfitSetCounts(held) ? tables.outfitSet(setId) : nullptr;
        if (set == nullptr) {
            continue;
        }
        addValues(team.outfitAll, set->values);
        for (std::int64_t star = 1; star <= outfitSetStars(held, set->stars.size()); ++star) {
            addValues(team.outfitTargets[kOutfitTargetAll], set->stars[static_cast<std::size_t>(star)]);
        }
    }
}

// `own`: the index of the hero's talent groups in `team`.
inline double battleHeroPower(const BattleHero& hero, const PowerTables& tables, const Team& team,
                              std::size_t own) {
    const GrowthRow* growth = tables.growth(hero.kind, hero.tplevel);
    if (growth == nullptr) {
        return 0;
    }
    Values sum = growth->start;
    for (const std::string_view name : kBaseNames) {
        sum[std::string(name)] = grown(valueOf(growth->start, name), valueOf(growth->per, name), hero.level);
    }
    const HeroKind* kind = tables.heroKind(hero.kind);
    if (const DeificationRow* steps = tables.deification(hero.kind, hero.tplevel); steps != nullptr) {
        Four levelGrowth{};
        for (std::size_t i = 0; i < kBaseNames.size(); ++i) {
            levelGrowth[i] = valueOf(sum, kBaseNames[i]);
        }
        const Four gain = deificationGain(kind != nullptr ? kind->color : 0, hero.fslevel, hero.level,
                                          levelGrowth, [steps](std::int64_t step) {
                                              const auto found = steps->find(step);
                                              return found != steps->end() ? &found->second : nullptr;
                                          });
        for (std::size_t i = 0; i < kBaseNames.size(); ++i) {
            sum[std::string(kBaseNames[i])] += gain[i];
        }
    }
    if (const GrowthRow* gold = tables.goldGrowth(hero.kind, hero.tplevel);
        gold != nullptr && goldRowCounts(hero.goldPromoted, hero.mainHero)) {
        for (const auto& [name, value] : gold->start) {
            const bool base = std::find(kBaseNames.begin(), kBaseNames.end(), name) != kBaseNames.end();
            sum[name] += base ? goldGrown(value, valueOf(gold->per, name), hero.level) : value;
        }
    }
    if (team.constellation != nullptr) {
        addValues(sum, *team.constellation);
    }
    const std::int64_t camp = kind != nullptr ? kind->faction : 0;
    addValues(sum, team.outfitAll);
    for (const auto& [target, values] : team.outfitTargets) {
        if (outfitReaches(target, hero.mainHero, camp)) {
            addValues(sum, values);
        }
    }
    for (std::size_t source = 0; source < team.talents.size(); ++source) {
        for (const auto& [target, values] : team.talents[source]) {
            if (talentReaches(target, source == own, camp)) {
                addValues(sum, values);
            }
        }
    }
    addAwakening(sum, hero, tables);
    if (const std::vector<FateRow>* fates = tables.fates(hero.kind)) {
        std::vector<std::int64_t> carried{hero.kind};
        for (const WornPiece& piece : hero.equipment) {
            carried.push_back(piece.defineid);
        }
        for (const FateRow& fate : *fates) {
            if (fateHolds(fate.combination, fate.members, carried, team.lineup)) {
                addValues(sum, fate.values);
            }
        }
    }
    for (const std::string_view name : kPercentNames) {
        sum[std::string(name)] += destinyPercent(hero.tmlevel);
    }
    if (const std::optional<double> share = titleShare(hero.mainHero, team.badge); share && team.title) {
        addValues(sum, *team.title, *share);
    }
    std::map<std::int64_t, std::int64_t> setPieces;
    for (const WornPiece& piece : hero.equipment) {
        const PieceRow* row = tables.piece(piece.defineid);
        if (row == nullptr) {
            continue;
        }
        const PieceLevels levels = pieceLevels(piece.strengthen, piece.refine, piece.forging);
        addValues(sum, row->base);
        addValues(sum, row->strengthen, levels.strengthen);
        addValues(sum, row->refine, levels.refine);
        if (levels.refine > 0) {
            addUnlocked(sum, &row->refineSkills, piece.refine);
        }
        addValues(sum, row->forging, levels.forging);
        if (levels.forging > 0) {
            addUnlocked(sum, tables.forgingSkills(row->pos), piece.forging);
        }
        if (const JewelRow* jewel = tables.jewel(row->pos, row->color)) {
            addJewel(*jewel, piece.jewel, piece.quenchlevel, piece.quenchcount,
                     [&sum](const Values& values, double factor) { addValues(sum, values, factor); });
        }
        const StarSteps* stars = tables.starSteps(piece.defineid);
        if (stars != nullptr && static_cast<double>(piece.star) + piece.starExp > 0) {
            if (const auto value = starValue(stars->steps, piece.star, piece.starExp)) {
                sum[stars->type] += *value;
            }
        }
        if (row->set > 0) {
            ++setPieces[row->set];
        }
    }
    for (const auto& [setId, pieces] : setPieces) {
        const SetRow* set = tables.equipmentSet(setId);
        for (std::int64_t tier = 0;
             set != nullptr && tier < setTiers(pieces) && tier < static_cast<std::int64_t>(set->tiers.size());
             ++tier) {
            addValues(sum, set->tiers[static_cast<std::size_t>(tier)]);
        }
    }
    // A master counts once every slot is filled: an empty slot is the lowest level 0.
    const bool allWorn = hero.equipment.size() == kEquipmentSlots;
    const auto lowest = [&hero, allWorn](std::int64_t WornPiece::*level) {
        std::int64_t low = allWorn ? hero.equipment.front().*level : 0;
        for (const WornPiece& piece : hero.equipment) {
            low = std::min(low, piece.*level);
        }
        return low;
    };
    for (const auto& [category, level] : {std::pair{kMasterEquipStrengthen, &WornPiece::strengthen},
                                          std::pair{kMasterEquipRefine, &WornPiece::refine},
                                          std::pair{kMasterEquipTemper, &WornPiece::jewel}}) {
        const MasterSteps* steps = tables.master(category);
        if (steps == nullptr) {
            continue;
        }
        const std::int64_t step = reachedStep(lowest(level), [steps](std::int64_t at) {
            const auto found = steps->find(at);
            return found != steps->end() ? &found->second.needlevel : nullptr;
        });
        if (step > 0) {
            addValues(sum, steps->at(step).values);
        }
    }
    // Every flat value is summed first and each summed percent scales it once.
    for (std::size_t i = 0; i < kBaseNames.size(); ++i) {
        sum[std::string(kBaseNames[i])] *= 1 + valueOf(sum, kPercentNames[i]);
    }
    return heroPower(weighed(sum));
}

// The lineup's figure of its battle heroes.
inline std::int64_t rolePower(const std::vector<BattleHero>& heroes, const PowerTables& tables,
                              const RoleHoldings& holdings = {}) {
    Team team{holdings.reinforcements,
              {},
              tables.title(holdings.title),
              tables.badge(holdings.badge),
              tables.constellation(holdings.constellation),
              {},
              {}};
    addOutfits(team, holdings, tables);
    for (const BattleHero& hero : heroes) {
        team.lineup.push_back(hero.kind);
        team.talents.push_back(talentGroups(hero, tables));
    }
    double summed = 0;
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        summed += battleHeroPower(heroes[i], tables, team, i);
    }
    return lineupPower(summed);
}

}  // namespace heropower
