/*
 * Loads the client's tables into maps keyed by id and answers the lineup, atlas and player level
 * rules from them. `load` must succeed before the lookups mean anything; it reads every file first
 * and only then replaces the maps. The lookups change nothing, and each has its own answer for an
 * unknown id: null, an empty optional, 0 or a fallback level. Pointers they hand out lead into the
 * maps and do not outlive the next successful `load`.
 */
#include "devserver/Lineup.h"

#include "devserver/Accounts.h"

#include "app/public/enum/LineupEnums.h"

#include "devserver/DevServerShared.h"
#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

namespace devserver {
namespace {

using Json = nlohmann::json;

// The rows of a table, whether it is written as a list or keyed by id.
std::vector<Json> rowsOf(const Json& table) {
    // The key of a keyed table is dropped, so a row must carry its own `defineid`. Keyed rows come
    // in the text order of their keys, "10" before "2", and anything that is neither list nor
    // object gives no rows.
    std::vector<Json> rows;
    if (table.is_array()) {
        rows.assign(table.begin(), table.end());
    } else if (table.is_object()) {
        for (const auto& [key, row] : table.items()) {
            rows.push_back(row);
        }
    }
    return rows;
}

}  // namespace

bool LineupTables::load(const std::string& dataFolder) {
    const auto heroes = readJsonFile(dataFolder + "/partnerbase.json");
    const auto equipment = readJsonFile(dataFolder + "/equipmentbase.json");
    const auto gates = readJsonFile(dataFolder + "/level_limit.json");
    const auto gods = readJsonFile(dataFolder + "/godspeed.json");
    const auto atlas = readJsonFile(dataFolder + "/HandBookPartnerReward.json");
    const auto levelCosts = readJsonFile(dataFolder + "/partnershengji.json");
    const auto levelGains = readJsonFile(dataFolder + "/levelup.json");
    // One unreadable file fails the whole load before anything is cleared, so tables from an
    // earlier load stay as they were.
    if (!heroes || !equipment || !gates || !gods || !atlas || !levelCosts || !levelGains) {
        engine::log::error("devserver: the lineup tables of {} cannot be read", dataFolder);
        return false;
    }
    heroes_.clear();
    equipment_.clear();
    openLevels_.clear();
    godLevels_.clear();
    atlas_.clear();
    levels_.clear();
    // A level is reachable when both tables have its row: its cost and what it brings.
    std::map<std::uint32_t, std::uint32_t> costs;
    for (const Json& row : rowsOf(*levelCosts)) {
        if (row.is_object()) {
            costs[numberAt<std::uint32_t>(row, "defineid")] = numberAt<std::uint32_t>(row, "exp_base");
        }
    }
    for (const Json& row : rowsOf(*levelGains)) {
        if (!row.is_object()) {
            continue;
        }
        const auto level = numberAt<std::uint32_t>(row, "defineid");
        // With costs for levels 1 to 80 and gains for 1 to 60, only 1 to 60 are kept and
        // `playerLevel(61)` is null, which tells the caller that there is no further level.
        if (const auto cost = costs.find(level); cost != costs.end()) {
            levels_[level] = {cost->second, numberAt<std::uint32_t>(row, "tili"),
                              numberAt<std::uint32_t>(row, "jingli")};
        }
    }
    for (const Json& row : rowsOf(*heroes)) {
        if (row.is_object()) {
            heroes_[numberAt<std::uint32_t>(row, "defineid")] = {numberAt<std::uint32_t>(row, "faction"),
                                                                 numberAt<std::uint32_t>(row, "color"),
                                                                 numberAt<std::uint32_t>(row, "shownum")};
        }
    }
    for (const Json& row : rowsOf(*equipment)) {
        // A row without a textual `pos` is left out, so `equipmentPos` answers for it as for an
        // unknown definition.
        if (row.is_object() && row.contains("pos") && row["pos"].is_string()) {
            equipment_[numberAt<std::uint32_t>(row, "defineid")] = row["pos"].get<std::string>();
        }
    }
    for (const Json& row : rowsOf(*gates)) {
        if (row.is_object()) {
            openLevels_[numberAt<std::uint32_t>(row, "defineid")] = numberAt<std::uint32_t>(row, "OpenLevel");
        }
    }
    // The god's id exists only as the key here, so the table is walked directly and not through
    // `rowsOf`, which would lose it.
    if (gods->is_object()) {
        for (const auto& [god, levels] : gods->items()) {
            const std::optional<std::uint32_t> id = decimalOf(god);
            std::uint32_t top = 0;
            for (const Json& level : rowsOf(levels)) {
                // Takes the maximum and not the last row, because keyed levels come in text order
                // and "9" would follow "10".
                top = std::max(top, level.is_object() ? numberAt<std::uint32_t>(level, "GodLevel") : 0U);
            }
            // A key that does not read as a number names no god and is skipped.
            if (id) {
                godLevels_[*id] = top;
            }
        }
    }
    // A list by camp; inside, qualities and then thresholds keyed by number.
    std::uint32_t camp = 0;
    for (const Json& qualities : rowsOf(*atlas)) {
        // Counted before the check below, so an entry that is skipped still uses up its number: in
        // a list of object, null, object the last is camp 3, not 2.
        ++camp;
        if (!qualities.is_object()) {
            continue;
        }
        for (const auto& [quality, thresholds] : qualities.items()) {
            if (!thresholds.is_object() || thresholds.empty()) {
                continue;
            }
            // Only the first threshold in key order is read, which gives each camp and quality a
            // single reward.
            const Json& row = thresholds.begin().value();
            AtlasReward reward;
            reward.need = numberAt<std::uint32_t>(row, "Count");
            // A missing `Reward` list still leaves an entry with its `need` and no rewards.
            if (const auto list = row.find("Reward"); list != row.end() && list->is_array()) {
                for (const Json& entry : *list) {
                    reward.rewards.push_back({numberAt<std::uint32_t>(entry, "RewardType"),
                                              numberAt<std::uint32_t>(entry, "DefineID"),
                                              numberAt<std::uint32_t>(entry, "Count")});
                }
            }
            if (const std::optional<std::uint32_t> colour = decimalOf(quality)) {
                atlas_[{camp, *colour}] = std::move(reward);
            }
        }
    }
    return true;
}

const LineupHero* LineupTables::hero(std::uint32_t defineid) const {
    const auto found = heroes_.find(defineid);
    return found == heroes_.end() ? nullptr : &found->second;
}

std::optional<std::string> LineupTables::equipmentPos(std::uint32_t defineid) const {
    const auto found = equipment_.find(defineid);
    return found == equipment_.end() ? std::nullopt : std::optional<std::string>(found->second);
}

std::uint32_t LineupTables::positionOpenLevel(int position) const {
    // Besides answering for position 1, this keeps the index into the two arrays below within 1 to
    // 12; a position outside that range also gets level 1.
    if (position <= 1 || position > kLineupPositions) {
        return 1;
    }
    // The position is first turned into its function id, whose row in `level_limit` decides; the
    // constant `FormationLockLevel` stands in when the table has no such row.
    const auto found = openLevels_.find(
        static_cast<std::uint32_t>(kPositionOpenFunction[static_cast<std::size_t>(position)]));
    return found == openLevels_.end()
               ? static_cast<std::uint32_t>(FormationLockLevel[static_cast<std::size_t>(position)])
               : found->second;
}

const PlayerLevelRow* LineupTables::playerLevel(std::uint32_t level) const {
    const auto found = levels_.find(level);
    return found == levels_.end() ? nullptr : &found->second;
}

std::uint32_t LineupTables::functionOpenLevel(std::uint32_t function) const {
    const auto found = openLevels_.find(function);
    // With 0 for an unknown function, a check of the form level >= open level passes at any level,
    // so a missing row means no gate.
    return found == openLevels_.end() ? 0 : found->second;
}

std::uint32_t LineupTables::godMaxLevel(std::uint32_t godId) const {
    const auto found = godLevels_.find(godId);
    // A known god without any level rows is stored with 0 too, so callers cannot tell it from an
    // unknown one.
    return found == godLevels_.end() ? 0 : found->second;
}

}  // namespace devserver
