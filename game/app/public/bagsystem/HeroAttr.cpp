/*
 * Builds hero attribute records from the configuration tables. For the growth and deification
 * records, the rows of a hero kind are looked up once, a running sum is started with identity and
 * secondary fields, the four base attributes are added, and the sum is copied into a map at the
 * end. Growth plus deification is computed in one helper that the complete, the summing and the
 * gold-promotion variants share. Talents and awakening take another path: heropower decides which
 * entries apply, and the code here fetches the rows and adds up their values.
 */
#include "app/public/bagsystem/HeroAttr.h"

#include "app/public/bagsystem/FormationSum.h"
#include "app/public/bagsystem/HeroAwakening.h"
#include "app/public/bagsystem/HeroDeification.h"
#include "app/public/bagsystem/HeroPower.h"
#include "app/public/bagsystem/HeroTalents.h"

#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/bagsystem/ItemLoader.h"
#include "app/public/config/HeroGrowthTables.h"
#include "app/public/config/HeroTables.h"
#include "app/public/config/TalentTables.h"

#include "engine/base/Log.h"

#include <array>
#include <string>

namespace itemloader {
namespace {

using gamedata::Attr;
using gamedata::loader;

using formationSum::kBaseKeys;

// heropower keeps its own colour number for raised talents; the build stops if it no longer equals
// the table's colour.
static_assert(heropower::kRaisedTalentColour == gamedata::ColorType::Orange);

// The order is atk, maxhp, def, mdef, the same as kBaseKeys. addFour pairs them by index, so each
// valuesOf overload has to keep this order.
struct Four {
    std::array<double, 4> values{};
};

Four valuesOf(const gamedata::PerRecord& record) {
    return {{record.atk, record.maxhp, record.def, record.mdef}};
}
Four valuesOf(const gamedata::GrowthRow& row) {
    return {{row.atk, row.maxhp, row.def, row.mdef}};
}
Four valuesOf(const gamedata::FengshenStep& step) {
    return {{step.atk, step.maxhp, step.def, step.mdef}};
}

// The level growth, attribute by attribute.
template <class Row>
Four growth(const Row& row, std::int64_t level) {
    // Accepts any row with its own four values and a `per` record, which here means growth rows,
    // gold growth rows and deification steps.
    const Four base = valuesOf(row);
    const Four per = valuesOf(row.per);
    Four result;
    for (std::size_t i = 0; i < 4; ++i) {
        result.values[i] = heropower::grown(base.values[i], per.values[i], level);
    }
    return result;
}

void addFour(AttrSum& record, const Four& values, double sign = 1.0) {
    for (std::size_t i = 0; i < 4; ++i) {
        record[kBaseKeys[i]] += sign * values.values[i];
    }
}

// The rows of one hero kind at one breakthrough level. Each pointer can be null and is tested
// before use; without a base row the other two stay null as well.
struct Kind {
    const gamedata::PartnerBaseRow* base = nullptr;
    const gamedata::GrowthRow* growthRow = nullptr;
    const gamedata::PartnerFengshenRow* deification = nullptr;
};

Kind lookUp(std::int64_t defineid, std::int64_t tplevel) {
    Kind kind;
    kind.base = loader().requireRow<gamedata::PartnerBaseRow>(defineid, "hero attributes");
    if (kind.base == nullptr) {
        return kind;
    }
    // Growth and deification rows share this key, so both change with the breakthrough level and
    // not just with the hero.
    const std::int64_t key = getTPDefineid(defineid, tplevel);
    kind.growthRow = loader().requireRow<gamedata::GrowthRow>(gamedata::kGrowthTable, key, "hero attributes");
    // Uses row instead of requireRow, since a kind may have no deification; the pointer then stays
    // null and deification adds nothing.
    kind.deification = loader().row<gamedata::PartnerFengshenRow>(key);
    return kind;
}

// Records are built in a running sum and copied out once: they are rebuilt for every hero of every lineup
// recomputation.
AttrSum identity(std::int64_t defineid, const gamedata::PartnerBaseRow* base, std::int64_t tplevel,
                 std::int64_t fslevel) {
    AttrSum record;
    record[Attr::defineid] = static_cast<double>(defineid);
    record[Attr::tplevel] = static_cast<double>(tplevel);
    record[Attr::fslevel] = static_cast<double>(fslevel);
    // Without a base row the record carries just the three fields known from the arguments;
    // faction, occupation and quality are not set.
    if (base != nullptr) {
        record[Attr::faction] = static_cast<double>(base->faction);
        record[Attr::occupation] = static_cast<double>(base->occupation);
        record[Attr::quality] = static_cast<double>(base->color);
    }
    return record;
}

template <class Row>
void copySecondary(AttrSum& record, const Row& row) {
    // These are assignments, not additions, so this must run before anything is summed into the
    // same keys.
    record[Attr::anger] = row.anger;
    record[Attr::hit] = row.hit;
    record[Attr::dodge] = row.dodge;
    record[Attr::crichance] = row.crichance;
    record[Attr::anticrichance] = row.anticrichance;
    record[Attr::damadd] = row.damadd;
    record[Attr::damsub] = row.damsub;
    record[Attr::atkpercent] = row.atkpercent;
    record[Attr::maxhppercent] = row.maxhppercent;
    record[Attr::defpercent] = row.defpercent;
    record[Attr::mdefpercent] = row.mdefpercent;
}

AttrSum baseRecord(std::int64_t defineid, const Kind& kind, std::int64_t tplevel, std::int64_t fslevel) {
    AttrSum record = identity(defineid, kind.base, tplevel, fslevel);
    // The base attributes start at 0 because the callers add growth and deification on top with
    // addFour.
    for (const Attr key : kBaseKeys) {
        record[key] = 0;
    }
    // copySecondary does not fill these five, so they stay 0 here; GetPartnerJinJiangAttr takes
    // them from the gold row instead.
    for (const Attr key : {Attr::maxanger, Attr::atkanger, Attr::hurtadd, Attr::hurtsub, Attr::speed}) {
        record[key] = 0;
    }
    if (kind.growthRow != nullptr) {
        copySecondary(record, *kind.growthRow);
    }
    return record;
}

// stepRange passes the table's colour straight to heropower, so both sides must agree on where the
// upper ladder begins.
static_assert(heropower::kUpperLadderColour == gamedata::ColorType::Red);

heropower::DeificationSteps stepRange(const Kind& kind, std::int64_t fslevel) {
    // An unknown kind is treated as colour 0.
    return heropower::deificationSteps(kind.base != nullptr ? kind.base->color : 0, fslevel);
}

// Returns null in two cases: quietly when the kind has no deification at all, and with a logged
// error when its row lacks the requested step. Callers must handle null.
const gamedata::FengshenStep* stepOf(const Kind& kind, std::int64_t step) {
    if (kind.deification == nullptr) {
        return nullptr;
    }
    const auto found = kind.deification->steps.find(step);
    if (found == kind.deification->steps.end()) {
        engine::log::error("partnerfengshen {} has no step {}", kind.deification->defineid, step);
        return nullptr;
    }
    return &found->second;
}

}  // namespace

AttrMap GetPartnerAttr(std::int64_t defineid, std::int64_t level, std::int64_t tplevel,
                       std::int64_t fslevel) {
    const Kind kind = lookUp(defineid, tplevel);
    AttrSum record = baseRecord(defineid, kind, tplevel, fslevel);
    const heropower::DeificationSteps range = stepRange(kind, fslevel);
    // From deification 4 on, the latest major step replaces the growth row rather than adding to
    // it. If that step cannot be found, the growth row is used after all, so the hero does not
    // drop to zero base attributes.
    const gamedata::FengshenStep* major =
        fslevel >= 4 && range.latestMajor > 0 ? stepOf(kind, range.latestMajor) : nullptr;
    if (major != nullptr) {
        addFour(record, growth(*major, level));
    } else if (kind.growthRow != nullptr) {
        addFour(record, growth(*kind.growthRow, level));
    }
    return record.toMap();
}

namespace {

AttrSum deificationRecord(const Kind& kind, std::int64_t defineid, std::int64_t level, std::int64_t tplevel,
                          std::int64_t fslevel) {
    AttrSum record = baseRecord(defineid, kind, tplevel, fslevel);
    // Without deification the record still has its identity and secondary fields, with the four
    // base attributes at 0.
    if (kind.deification == nullptr || fslevel <= 0) {
        return record;
    }
    // The growth at this level is an input to the deification gain and is not added to the record
    // itself. allRecord relies on that: it adds the growth afterwards, and including it here would
    // count it twice.
    const Four levelGrowth = kind.growthRow != nullptr ? growth(*kind.growthRow, level) : Four{};
    addFour(record, {heropower::deificationGain(kind.base != nullptr ? kind.base->color : 0, fslevel, level,
                                                levelGrowth.values,
                                                [&kind](std::int64_t step) { return stepOf(kind, step); })});
    return record;
}

AttrSum allRecord(std::int64_t defineid, std::int64_t level, std::int64_t tplevel, std::int64_t fslevel) {
    const Kind kind = lookUp(defineid, tplevel);
    // This record already holds the identity and secondary fields, so just the four growth values
    // are missing.
    AttrSum record = deificationRecord(kind, defineid, level, tplevel, fslevel);
    // The kind's growth row is the one the lookup found; without a kind the key falls back as before.
    const auto* growthRow =
        kind.base != nullptr
            ? kind.growthRow
            : loader().row<gamedata::GrowthRow>(gamedata::kGrowthTable, getTPDefineid(defineid, tplevel));
    if (growthRow != nullptr) {
        addFour(record, growth(*growthRow, level));
    }
    return record;
}

}  // namespace

AttrMap GetPartnerFSAttr(std::int64_t defineid, std::int64_t level, std::int64_t tplevel,
                         std::int64_t fslevel) {
    return deificationRecord(lookUp(defineid, tplevel), defineid, level, tplevel, fslevel).toMap();
}

AttrMap GetPartnerAllAttr(std::int64_t defineid, std::int64_t level, std::int64_t tplevel,
                          std::int64_t fslevel) {
    return allRecord(defineid, level, tplevel, fslevel).toMap();
}

void addPartnerAllAttr(AttrSum& into, std::int64_t defineid, std::int64_t level, std::int64_t tplevel,
                       std::int64_t fslevel) {
    into.add(allRecord(defineid, level, tplevel, fslevel));
}

AttrMap GetJinJiangAllAttr(std::int64_t defineid, std::int64_t level, std::int64_t tplevel,
                           std::int64_t fslevel) {
    AttrSum record = allRecord(defineid, level, tplevel, fslevel);
    const auto* gold = loader().requireRow<gamedata::GoldGrowthRow>(
        gamedata::kGoldGrowthTable, getTPDefineid(defineid, tplevel), "gold promotion");
    // Without a gold row the ordinary complete record is returned. With one, its four base
    // attributes are added with growth; its secondary values are not merged here.
    if (gold != nullptr) {
        addFour(record, growth(*gold, level));
    }
    return record.toMap();
}

AttrMap GetPartnerJinJiangAttr(std::int64_t defineid, std::int64_t tplevel, std::int64_t fslevel) {
    const auto* base = loader().requireRow<gamedata::PartnerBaseRow>(defineid, "gold promotion");
    AttrSum record = identity(defineid, base, tplevel, fslevel);
    const auto* gold = loader().requireRow<gamedata::GoldGrowthRow>(
        gamedata::kGoldGrowthTable, getTPDefineid(defineid, tplevel), "gold promotion");
    // Without a gold row the result holds the identity fields alone.
    if (gold == nullptr) {
        return record.toMap();
    }
    // The cast selects the GrowthRow overload, which takes the row's own four values and leaves
    // out its per-level part.
    addFour(record, valuesOf(static_cast<const gamedata::GrowthRow&>(*gold)));
    record[Attr::maxanger] = gold->maxanger;
    record[Attr::hurtadd] = gold->hurtadd;
    record[Attr::hurtsub] = gold->hurtsub;
    record[Attr::speed] = gold->speed;
    record[Attr::atkanger] = gold->atkanger;
    copySecondary(record, *gold);
    return record.toMap();
}

std::map<std::int64_t, AttrMap> GetPartnerTFAtti(std::int64_t defineid, std::int64_t tplevel,
                                                 std::int64_t fslevel, bool goldPromoted) {
    std::map<std::int64_t, AttrMap> groups;
    GetPartnerTFAtti(groups, defineid, tplevel, fslevel, goldPromoted);
    return groups;
}

void GetPartnerTFAtti(std::map<std::int64_t, AttrMap>& groups, std::int64_t defineid, std::int64_t tplevel,
                      std::int64_t fslevel, bool goldPromoted) {
    // Clearing comes before the hero lookup, so an unknown hero does not leave the previous hero's
    // talents in reused groups.
    for (auto& [target, values] : groups) {
        values.clear();
    }
    const auto* base = loader().requireRow<gamedata::PartnerBaseRow>(defineid, "hero talents");
    if (base == nullptr) {
        return;
    }
    for (const std::int64_t talentId : heropower::activeTalents(*base, tplevel, fslevel, goldPromoted)) {
        const auto* talent = loader().requireRow<gamedata::PartnerTianfuRow>(talentId, "hero talents");
        if (talent != nullptr) {
            // Talents with the same target are summed: two with addtype 1 and atk 100 and 50 leave
            // atk 150 in group 1.
            gamedata::addAttributes(groups[talent->addtype], talent->addvalue);
        }
    }
}

// Multiplies the level's values by the hero's aptitude. Colour 3 has aptitude 13, so an entry of 2
// for atk gives 26; for a main-hero kind the aptitude is raised to 20 and the same entry gives 40.
AttrMap awakeningBonus(std::int64_t juexingid, std::int64_t jxlevel, std::int64_t color, bool mainHeroKind) {
    AttrMap bonus;
    // Returns before the lookup, so a hero that has not awakened needs no row in the table.
    if (jxlevel <= 0) {
        return bonus;
    }
    const auto* row = loader().requireRow<gamedata::PartnerJuexingShuxingRow>(juexingid, "hero awakening");
    // The callback runs only when the level exists, so after the logged error the returned bonus
    // is empty.
    if (row != nullptr &&
        !heropower::awakeningBonus(
            row->level, jxlevel, heropower::heroAptitude(color, mainHeroKind),
            [&bonus](std::string_view name, double value) { bonus[std::string(name)] = value; })) {
        engine::log::error("partnerjuexingshuxing {} has no awakening level {}", juexingid, jxlevel);
    }
    return bonus;
}

AttrMap awakeningMilestoneBonus(std::int64_t juexingid, std::int64_t jxlevel) {
    AttrMap bonus;
    const auto* row = loader().requireRow<gamedata::PartnerJuexingShuxingExRow>(juexingid, "hero awakening");
    if (row != nullptr) {
        // Milestones must be in ascending order of level, because the walk stops at the first one
        // not reached. With milestones at 5, 10 and 20, awakening level 12 sums the first two.
        heropower::awakeningMilestones(row->levels, jxlevel, [&bonus](const AttrMap& values) {
            gamedata::addAttributes(bonus, values);
        });
    }
    return bonus;
}

}  // namespace itemloader
