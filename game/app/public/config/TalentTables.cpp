/*
 * Turns promotion title and talent rows from the loaded tables into display texts and summed
 * bonuses. Titles are read column by column from raw JSON, so a cell's type is checked before use,
 * and a failed lookup ends as an empty text. Promotion bonuses look up one entry per position and
 * level, add them up, then split the sum into plain attributes and four separate factors.
 */
#include "app/public/config/TalentTables.h"

#include "engine/base/Log.h"

namespace gamedata {
namespace {

constexpr std::string_view kPromotionTitleTable = "partnerpromotiontitle";

}  // namespace

std::string promotionTitleText(std::int64_t titleId, const char* name) {
    const gamedata::Json* row = nullptr;
    try {
        row = gamedata::loader().getConfigByID(kPromotionTitleTable, titleId);
    } catch (const gamedata::ConfigError&) {
        // The loader has logged the missing table; a title is only shown, so its window goes on without it.
        return "";
    }
    if (row == nullptr || !row->is_object()) {
        engine::log::error("promotion title {} has no row", titleId);
        return "";
    }
    const auto found = row->find(name);
    if (found == row->end()) {
        engine::log::error("promotion title {} has no '{}'", titleId, name);
        return "";
    }
    // Integer cells are accepted as text too, so an icon stored as 12 gives
    // "icon/talenttitle/12.png"; a fraction or a boolean is logged below and gives "".
    if (found->is_number_integer()) {
        return std::to_string(found->get<std::int64_t>());
    }
    if (!found->is_string()) {
        engine::log::error("promotion title {} has no text '{}'", titleId, name);
        return "";
    }
    return found->get<std::string>();
}

std::string promotionTitleIcon(std::int64_t titleId) {
    const std::string icon = promotionTitleText(titleId, "icon");
    return icon.empty() ? "" : "icon/talenttitle/" + icon + ".png";
}

std::string talentDisplayText(const PartnerTianfuRow& row) {
    return "[" + row.name + "] " + row.tianfuinfo;
}

const PromotionEntry* getPromotiionAttr(std::int64_t treeId, std::int64_t position, std::int64_t level) {
    const PromotionTree* tree = loader().row<PromotionTree>(kPromotionTable, treeId);
    if (tree == nullptr) {
        return nullptr;
    }
    for (const auto& entry : *tree) {
        if (entry.talent == position && entry.level == level) {
            return &entry;
        }
    }
    return nullptr;
}

PromotionBonus promotionBonus(std::int64_t treeId,
                              const std::vector<std::pair<std::int64_t, std::int64_t>>& talents) {
    AttrMap sum;
    for (const auto& [position, level] : talents) {
        // A pair without an entry adds nothing and does not stop the sum.
        if (const PromotionEntry* entry = getPromotiionAttr(treeId, position, level)) {
            for (const auto& map : entry->addvalue) {
                addAttributes(sum, map);
            }
        }
    }
    PromotionBonus bonus;
    // Split only after summing: a sum of atk 30 and eqgmaddper 0.1 leaves atk in `attributes` and
    // sets the factor to 0.1. Plain keys that add up to 0 are left out.
    for (const auto& [key, value] : sum) {
        if (key == "eqgmaddper") {
            bonus.eqgmaddper = value;
        } else if (key == "eqjladdper") {
            bonus.eqjladdper = value;
        } else if (key == "lyghaddper") {
            bonus.lyghaddper = value;
        } else if (key == "aqaddper") {
            bonus.aqaddper = value;
        } else if (value != 0) {
            bonus.attributes[key] = value;
        }
    }
    return bonus;
}

}  // namespace gamedata
