/*
 * Looks up the config row that applies to a level, item or hero kind, and derives the numeric keys
 * other growth tables use. Most lookups go straight to the shared config loader; the strengthen
 * masters and the constellation sums go through one lazily filled index object. That object keeps
 * pointers into the loader's rows, so reset must run once the loader's tables are replaced, and
 * the next lookup then builds the indexes again.
 */
#include "app/public/bagsystem/ItemLoader.h"
#include "app/public/bagsystem/HeroConstellation.h"
#include "app/public/bagsystem/RolePower.h"

#include "app/global/PoolRegistry.h"
#include "engine/base/Log.h"

#include <array>
#include <charconv>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace itemloader {
namespace {

using gamedata::loader;

struct Indexes {
    bool masterBuilt = false;
    // Category, then step number, to the loader's own row; the pointers are borrowed and last only
    // as long as the loaded table.
    std::map<std::string, std::map<std::int64_t, const bag::QianghuadashiRow*>, std::less<>> masters;
    std::set<std::string, std::less<>> reportedCategories;
    // Unset until first use, so a table without rows still counts as built once it has been read.
    std::optional<std::map<std::int64_t, bag::SanguozhiRow>> constellation;
};

Indexes& indexes() {
    static Indexes instance;
    return instance;
}

void buildMasters(Indexes& index) {
    // A flag rather than a test for an empty map, so an empty table is not scanned again on every
    // call.
    index.masterBuilt = true;
    for (const auto& [key, row] : loader().table<bag::QianghuadashiRow>().rows()) {
        // If two rows share a category and level, the one read last wins.
        index.masters[row->pos][row->level] = row.get();
    }
}

const std::map<std::int64_t, bag::SanguozhiRow>& constellation() {
    Indexes& index = indexes();
    if (!index.constellation) {
        std::map<std::int64_t, bag::SanguozhiRow> copies;
        for (const auto& [key, row] : loader().table<bag::SanguozhiRow>().rows()) {
            // Rows are copied because the summing below changes `sgzvalue`, and the loader's rows
            // are shared with other readers.
            copies[row->level] = *row;
        }
        heropower::chainConstellation(copies, [](bag::SanguozhiRow& row, const bag::SanguozhiRow& below) {
            gamedata::addAttributes(row.sgzvalue, below.sgzvalue);
        });
        index.constellation = std::move(copies);
    }
    return *index.constellation;
}

const gamedata::Json* typedTableRow(const gamedata::EquipmentBaseRow& item, std::string_view suffix,
                                    std::int64_t level) {
    const std::string name = item.typeId + std::string(suffix);
    // The table name comes from config data, so it is checked before the loader is asked for it; a
    // refused name gives null like a missing row.
    if (!gamedata::GameDataLoader::isAcceptedTableName(name)) {
        return nullptr;
    }
    return loader().getConfigByID(name, level);
}

}  // namespace

const bag::QianghuadashiRow* GetQHDSConf(std::string_view category, std::int64_t level) {
    Indexes& index = indexes();
    if (!index.masterBuilt) {
        buildMasters(index);
    }
    const auto found = index.masters.find(category);
    if (found == index.masters.end()) {
        if (index.reportedCategories.insert(std::string(category)).second) {
            engine::log::error("qianghuadashi has no rows of the category {}; its master adds nothing",
                               category);
        }
        return nullptr;
    }
    const auto& steps = found->second;
    // The lookup hands out each step's `needlevel`, or null past the last one. With steps needing
    // 10, 20 and 30, level 25 gives step 2; level 5 gives no step and so null.
    const std::int64_t step = heropower::reachedStep(level, [&steps](std::int64_t at) {
        const auto row = steps.find(at);
        return row != steps.end() ? &row->second->needlevel : nullptr;
    });
    return step > 0 ? steps.at(step) : nullptr;
}

const bag::SanguozhiRow* GetSGZConf(std::int64_t level) {
    const auto& index = constellation();
    const auto found = index.find(level);
    return found == index.end() ? nullptr : &found->second;
}

bag::PartnerFactorRow* GetPartnerFactorConf(std::int64_t tplevel) {
    return loader().row<bag::PartnerFactorRow>(tplevel);
}

gamedata::PartnerShengjiRow* GetPartnerUpgradeConf(std::int64_t level) {
    return loader().row<gamedata::PartnerShengjiRow>(level);
}

bag::PartnerPeiyangRow* GetPartnerPeiyangConf(std::int64_t level) {
    bag::PartnerPeiyangRow* applies = nullptr;
    for (bag::PartnerPeiyangRow* row : loader().table<bag::PartnerPeiyangRow>().sequence()) {
        // Stopping at the first row out of reach relies on the sequence rising by `needlevel`; a
        // lower row after a higher one would never be seen.
        if (row->needlevel > level) {
            break;
        }
        applies = row;
    }
    return applies;
}

bag::PartnerTianmingRow* GetPartnerTianmingConf(std::int64_t tmlevel) {
    return loader().row<bag::PartnerTianmingRow>(tmlevel);
}

std::pair<gamedata::EquipmentBaseRow*, const gamedata::Json*> GetItemQianghuaCfg(std::int64_t defineid,
                                                                                 std::int64_t level) {
    auto* item = loader().row<gamedata::EquipmentBaseRow>(defineid);
    if (item == nullptr) {
        return {nullptr, nullptr};
    }
    // The second pointer can be null while the first is set, so callers must check both.
    return {item, typedTableRow(*item, "_qianghua", level)};
}

std::int64_t GetItemQianghuaMaxLevel(std::int64_t defineid) {
    auto* item = loader().row<gamedata::EquipmentBaseRow>(defineid);
    if (item == nullptr) {
        return 0;
    }
    const std::string name = item->typeId + "_qianghua";
    if (!gamedata::GameDataLoader::isAcceptedTableName(name)) {
        return 0;
    }
    // The row count serves as the highest level, which holds while levels run from 1 without gaps.
    return static_cast<std::int64_t>(loader().getTable(name)->size());
}

std::pair<gamedata::EquipmentBaseRow*, const gamedata::Json*> GetItemJinglianCfg(std::int64_t defineid,
                                                                                 std::int64_t level) {
    auto* item = loader().row<gamedata::EquipmentBaseRow>(defineid);
    if (item == nullptr) {
        return {nullptr, nullptr};
    }
    return {item, typedTableRow(*item, "_jinglian", level)};
}

gamedata::FabaoHuahunRow* GetItemHuahunCfg(std::int64_t defineid) {
    return loader().row<gamedata::FabaoHuahunRow>(defineid);
}

bag::EquipJewelRow* GetEquipJewelCfg(std::string_view pos, std::int64_t color) {
    // Written on the stack: every lineup recomputation asks for each worn piece.
    std::array<char, 64> key{};
    // One character for the underscore and 20 for the longest 64-bit number with its sign, so a
    // `pos` of up to 43 characters fits the buffer; a longer one takes the allocating path.
    if (pos.size() + 1 + 20 > key.size()) {
        return loader().section<bag::EquipJewelRow>(std::string(pos) + "_" + std::to_string(color));
    }
    std::memcpy(key.data(), pos.data(), pos.size());
    key[pos.size()] = '_';
    const auto written = std::to_chars(key.data() + pos.size() + 1, key.data() + key.size(), color);
    // The view ends where the digits end, since no terminator is relied on, and it is valid only
    // during this call.
    return loader().section<bag::EquipJewelRow>(
        std::string_view(key.data(), static_cast<std::size_t>(written.ptr - key.data())));
}

bool IsMainPartner(std::int64_t defineid) {
    return defineid >= 20001 && defineid <= 21000;
}

std::int64_t getTPDefineid(std::int64_t defineid, std::int64_t tplevel) {
    const auto* row = loader().row<gamedata::PartnerBaseRow>(defineid);
    // For example, `atrtype` 3 at breakthrough 2 gives 3 × 10 + 2 + 1 = 33.
    return row == nullptr ? 0 : row->atrtype * 10 + tplevel + 1;
}

std::int64_t getFSDefineid(std::int64_t defineid, std::int64_t fslevel) {
    const auto* row = loader().row<gamedata::PartnerBaseRow>(defineid);
    if (row == nullptr) {
        return 0;
    }
    // Level 2 gives 3, or 15 for a red kind. The two ranges stay apart only while levels are at
    // most 11, as level 12 of another colour would also give 13.
    return fslevel + 1 + (row->color == gamedata::ColorType::Red ? 12 : 0);
}

bool IsLimitOpen(std::int64_t defineid, std::size_t branch) {
    const auto* row = loader().row<gamedata::PartnerBaseRow>(defineid);
    // A branch without an entry reads as 0 and so counts as closed.
    return row != nullptr && gamedata::entryOr(row->isopen, branch, std::int64_t{0}) == 1;
}

void reset() {
    // Destroys the summed rows, so pointers from GetSGZConf must not be kept across this call.
    // Categories already reported are forgotten too and can be logged again.
    indexes() = Indexes();
}

}  // namespace itemloader

HG_REGISTER_POOL("itemloader", [] { itemloader::reset(); });
