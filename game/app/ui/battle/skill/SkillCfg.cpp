/*
 * Turns raw rows of the `skill` table into typed settings and hands them out from a cache kept by
 * skill id. Numeric cells go through one tolerant reader that answers nothing for a missing or
 * unreadable value, and the parser then picks the default or ends a list. The rows handed out
 * belong to the cache, so a pointer is good until the cache is reset.
 */
#include "app/ui/battle/skill/SkillCfg.h"

#include "app/public/config/GameDataLoader.h"
#include "app/ui/battle/Battle.h"

#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"

#include <map>
#include <memory>

namespace battleskill {
namespace {

// A number or a numeric text; nothing for anything else (missing, "", other text).
std::optional<double> number(const gamedata::Json& raw, const std::string& key) {
    const auto found = raw.find(key);
    if (found == raw.end() || found->is_null()) {
        return std::nullopt;
    }
    if (found->is_number()) {
        return found->get<double>();
    }
    if (found->is_string()) {
        const auto& text = found->get_ref<const std::string&>();
        if (text.empty()) {
            return std::nullopt;
        }
        // The whole text has to be numeric: "12" is taken, while "12abc" stops after two
        // characters and is logged. Text that does not start with a number, or is out of range,
        // throws and ends in the same log line.
        try {
            std::size_t used = 0;
            const double value = std::stod(text, &used);
            if (used == text.size()) {
                return value;
            }
        } catch (const std::exception&) {
        }
        engine::log::error("skill {}: column {} is not a number: {}", raw.value("defineid", 0), key, text);
    }
    return std::nullopt;
}

std::string text(const gamedata::Json& raw, const std::string& key) {
    const auto found = raw.find(key);
    if (found == raw.end() || !found->is_string()) {
        return {};
    }
    return found->get<std::string>();
}

}  // namespace

bool SkillCfg::isCombined() const {
    return SkillType == SkillType::HeJi || SkillType == SkillType::ChaoHeJi;
}

// The sequencer reads 0 as "no order configured". With the list {2, 3}, n = 2 gives 3 and n = 3
// gives 0.
int SkillCfg::trigger(int n) const {
    if (n < 1 || n > static_cast<int>(triggertype.size())) {
        return 0;
    }
    return triggertype[static_cast<std::size_t>(n - 1)];
}

SkillCfg parseSkillCfg(const gamedata::Json& raw) {
    SkillCfg cfg;
    if (!raw.is_object()) {
        engine::log::error("skill: a row that is not an object");
        return cfg;
    }
    cfg.defineid = engine::saturatingWhole<std::int64_t>(number(raw, "defineid").value_or(0));
    cfg.SkillType = engine::saturatingWhole<std::int64_t>(number(raw, "SkillType").value_or(0));
    cfg.hurtTime = engine::saturatingWhole<int>(number(raw, "hurtTime").value_or(0));
    for (int i = 1;; ++i) {
        const auto value = number(raw, "triggertype" + std::to_string(i));
        if (!value || *value == 0) {
            break;
        }
        cfg.triggertype.push_back(engine::saturatingWhole<int>(*value));
    }
    // Unlike the trigger types, a 0 is kept here, since it is a valid delay. Negative values are
    // kept too; the sequencer decides what they mean.
    for (int i = 1;; ++i) {
        const auto value = number(raw, "triggerdelay" + std::to_string(i));
        if (!value) {
            break;
        }
        cfg.triggerdelay.push_back(*value);
    }
    for (int i = 1;; ++i) {
        const auto value = number(raw, "beatdelay" + std::to_string(i));
        if (!value) {
            break;
        }
        cfg.beatdelay.push_back(*value);
    }
    cfg.beatanim = text(raw, "beatanim");
    cfg.beateffect = static_cast<std::uint32_t>(number(raw, "beateffect").value_or(0));
    cfg.bulletRes = text(raw, "bulletRes");
    cfg.bulletdelay = number(raw, "bulletdelay").value_or(0);
    for (int i = 1;; ++i) {
        const auto value = number(raw, "atkeffect" + std::to_string(i));
        if (!value || *value == 0) {
            break;
        }
        cfg.atkeffect.push_back(engine::saturatingWhole<std::int64_t>(*value));
        // Added together with the effect, so both lists have the same length and the sequencer can
        // use one index for both. A missing delay counts as 0.
        cfg.atkdelay.push_back(number(raw, "atkdelay" + std::to_string(i)).value_or(0));
    }
    cfg.positionType = engine::saturatingWhole<int>(number(raw, "positionType").value_or(0));
    cfg.positionX = number(raw, "positionX").value_or(0);
    cfg.positionY = number(raw, "positionY").value_or(0);
    if (const auto found = raw.find("composeid"); found != raw.end() && found->is_array()) {
        // Entries that are not numbers are dropped, so the later ones move up.
        for (const auto& id : *found) {
            if (id.is_number()) {
                cfg.composeid.push_back(id.get<std::int64_t>());
            }
        }
    }
    // Only exactly 1 switches hiding on; any other number counts as no.
    cfg.needHide = number(raw, "needHide").value_or(0) == 1;
    return cfg;
}

namespace {
std::map<std::int64_t, std::shared_ptr<SkillCfg>>& cache() {
    // kept across resets: config read once and kept, or checked against the loader's generation
    static std::map<std::int64_t, std::shared_ptr<SkillCfg>> rows;
    return rows;
}
}  // namespace

const SkillCfg* findSkillCfg(std::int64_t skillId) {
    auto& rows = cache();
    if (const auto found = rows.find(skillId); found != rows.end()) {
        return found->second.get();
    }
    const gamedata::Json* raw = nullptr;
    try {
        raw = gamedata::loader().getConfigByID("skill", gamedata::TableId(skillId));
    } catch (const std::exception& error) {
        engine::log::error("skill table: {}", error.what());
    }
    std::shared_ptr<SkillCfg> row;
    if (raw != nullptr) {
        row = std::make_shared<SkillCfg>(parseSkillCfg(*raw));
    }
    // A null is stored as well: an unknown id, or a lookup that threw, is not tried or logged
    // again until the cache is reset.
    rows.emplace(skillId, row);
    return row.get();
}

// Frees the cached rows, so pointers from `findSkillCfg` must not be used after this.
void resetSkillCfgCache() {
    cache().clear();
}

}  // namespace battleskill
