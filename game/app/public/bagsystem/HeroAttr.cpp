#include "app/public/bagsystem/HeroAttr.h"

#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/bagsystem/ItemLoader.h"
#include "app/public/config/HeroTables.h"
#include "app/public/config/TalentTables.h"

#include "engine/base/Log.h"

#include <array>
#include <string>

namespace itemloader {
namespace {

using gamedata::loader;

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

// value + per × (level − 1), attribute by attribute.
template <class Row>
Four growth(const Row& row, std::int64_t level) {
    const Four base = valuesOf(row);
    const Four per = valuesOf(row.per);
    Four result;
    for (std::size_t i = 0; i < 4; ++i) {
        result.values[i] = base.values[i] + per.values[i] * static_cast<double>(level - 1);
    }
    return result;
}

void addFour(AttrMap& record, const Four& values, double sign = 1.0) {
    for (std::size_t i = 0; i < 4; ++i) {
        record[std::string(CONF_PARTNER_ATTR::base[i])] += sign * values.values[i];
    }
}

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
    const std::int64_t key = getTPDefineid(defineid, tplevel);
    kind.growthRow = loader().requireRow<gamedata::GrowthRow>(gamedata::kGrowthTable, key, "hero attributes");
    kind.deification = loader().row<gamedata::PartnerFengshenRow>(key);
    return kind;
}

AttrMap identity(std::int64_t defineid, const gamedata::PartnerBaseRow* base, std::int64_t tplevel,
                 std::int64_t fslevel) {
    AttrMap record;
    record["defineid"] = static_cast<double>(defineid);
    record["tplevel"] = static_cast<double>(tplevel);
    record["fslevel"] = static_cast<double>(fslevel);
    if (base != nullptr) {
        record["faction"] = static_cast<double>(base->faction);
        record["occupation"] = static_cast<double>(base->occupation);
        record["quality"] = static_cast<double>(base->color);
    }
    return record;
}

template <class Row>
void copySecondary(AttrMap& record, const Row& row) {
    record["anger"] = row.anger;
    record["hit"] = row.hit;
    record["dodge"] = row.dodge;
    record["crichance"] = row.crichance;
    record["anticrichance"] = row.anticrichance;
    record["damadd"] = row.damadd;
    record["damsub"] = row.damsub;
    record["atkpercent"] = row.atkpercent;
    record["maxhppercent"] = row.maxhppercent;
    record["defpercent"] = row.defpercent;
    record["mdefpercent"] = row.mdefpercent;
}

AttrMap baseRecord(std::int64_t defineid, const Kind& kind, std::int64_t tplevel, std::int64_t fslevel) {
    AttrMap record = identity(defineid, kind.base, tplevel, fslevel);
    for (const auto key : CONF_PARTNER_ATTR::base) {
        record[std::string(key)] = 0;
    }
    for (const auto key : {"maxanger", "atkanger", "hurtadd", "hurtsub", "speed"}) {
        record[key] = 0;
    }
    if (kind.growthRow != nullptr) {
        copySecondary(record, *kind.growthRow);
    }
    return record;
}

bool isRed(const Kind& kind) {
    return kind.base != nullptr && kind.base->color == gamedata::ColorType::Red;
}

// Steps lo..hi of the deification ladder: red kinds run on steps 13 to 24.
struct StepRange {
    std::int64_t lo = 1;
    std::int64_t hi = 0;
    std::int64_t latestMajor = 0;  // 0 when no multiple of 4 lies in lo..hi
};

StepRange stepRange(const Kind& kind, std::int64_t fslevel) {
    const std::int64_t shift = isRed(kind) ? 12 : 0;
    StepRange range{1 + shift, fslevel + shift, 0};
    for (std::int64_t step = range.hi; step >= range.lo; --step) {
        if (step % 4 == 0) {
            range.latestMajor = step;
            break;
        }
    }
    return range;
}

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
    AttrMap record = baseRecord(defineid, kind, tplevel, fslevel);
    const StepRange range = stepRange(kind, fslevel);
    const gamedata::FengshenStep* major =
        fslevel >= 4 && range.latestMajor > 0 ? stepOf(kind, range.latestMajor) : nullptr;
    if (major != nullptr) {
        addFour(record, growth(*major, level));
    } else if (kind.growthRow != nullptr) {
        addFour(record, growth(*kind.growthRow, level));
    }
    return record;
}

AttrMap GetPartnerFSAttr(std::int64_t defineid, std::int64_t level, std::int64_t tplevel,
                         std::int64_t fslevel) {
    const Kind kind = lookUp(defineid, tplevel);
    AttrMap record = baseRecord(defineid, kind, tplevel, fslevel);
    if (kind.deification == nullptr || fslevel <= 0) {
        return record;
    }
    const StepRange range = stepRange(kind, fslevel);
    for (std::int64_t step = range.hi; step >= range.lo; --step) {
        const gamedata::FengshenStep* values = stepOf(kind, step);
        if (values == nullptr) {
            continue;
        }
        addFour(record, valuesOf(*values));
        if (step == range.latestMajor) {
            Four perLevel = valuesOf(values->per);
            for (double& value : perLevel.values) {
                value *= static_cast<double>(level - 1);
            }
            addFour(record, perLevel);
        }
    }
    if (range.latestMajor > 0 && kind.growthRow != nullptr) {
        addFour(record, growth(*kind.growthRow, level), -1.0);
    }
    return record;
}

AttrMap GetPartnerAllAttr(std::int64_t defineid, std::int64_t level, std::int64_t tplevel,
                          std::int64_t fslevel) {
    AttrMap record = GetPartnerFSAttr(defineid, level, tplevel, fslevel);
    const auto* growthRow =
        loader().row<gamedata::GrowthRow>(gamedata::kGrowthTable, getTPDefineid(defineid, tplevel));
    if (growthRow != nullptr) {
        addFour(record, growth(*growthRow, level));
    }
    return record;
}

AttrMap GetJinJiangAllAttr(std::int64_t defineid, std::int64_t level, std::int64_t tplevel,
                           std::int64_t fslevel) {
    AttrMap record = GetPartnerAllAttr(defineid, level, tplevel, fslevel);
    const auto* gold = loader().requireRow<gamedata::GoldGrowthRow>(
        gamedata::kGoldGrowthTable, getTPDefineid(defineid, tplevel), "gold promotion");
    if (gold != nullptr) {
        addFour(record, growth(*gold, level));
    }
    return record;
}

AttrMap GetPartnerJinJiangAttr(std::int64_t defineid, std::int64_t tplevel, std::int64_t fslevel) {
    const auto* base = loader().requireRow<gamedata::PartnerBaseRow>(defineid, "gold promotion");
    AttrMap record = identity(defineid, base, tplevel, fslevel);
    const auto* gold = loader().requireRow<gamedata::GoldGrowthRow>(
        gamedata::kGoldGrowthTable, getTPDefineid(defineid, tplevel), "gold promotion");
    if (gold == nullptr) {
        return record;
    }
    addFour(record, valuesOf(static_cast<const gamedata::GrowthRow&>(*gold)));
    record["maxanger"] = gold->maxanger;
    record["hurtadd"] = gold->hurtadd;
    record["hurtsub"] = gold->hurtsub;
    record["speed"] = gold->speed;
    record["atkanger"] = gold->atkanger;
    copySecondary(record, *gold);
    return record;
}

std::map<std::int64_t, AttrMap> GetPartnerTFAtti(std::int64_t defineid, std::int64_t tplevel,
                                                 std::int64_t fslevel, bool goldPromoted) {
    std::map<std::int64_t, AttrMap> groups;
    const auto* base = loader().requireRow<gamedata::PartnerBaseRow>(defineid, "hero talents");
    if (base == nullptr || tplevel <= 0) {
        return groups;
    }
    const std::vector<std::int64_t>* list = &base->tianfu;
    if (fslevel >= 12 && base->color >= gamedata::ColorType::Orange) {
        list = &base->uptianfu;
    }
    if (goldPromoted) {
        list = &base->goldtianfu;
    }
    const std::size_t count = std::min(list->size(), static_cast<std::size_t>(tplevel));
    for (std::size_t i = 0; i < count; ++i) {
        const auto* talent = loader().requireRow<gamedata::PartnerTianfuRow>((*list)[i], "hero talents");
        if (talent != nullptr) {
            gamedata::addAttributes(groups[talent->addtype], talent->addvalue);
        }
    }
    return groups;
}

}  // namespace itemloader
