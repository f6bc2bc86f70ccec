#include "app/public/config/TalentTables.h"

#include "app/public/config/HeroTables.h"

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

std::map<std::int64_t, AttrMap> GetPartnerTFAtti(const TalentHero& hero) {
    std::map<std::int64_t, AttrMap> byType;
    const PartnerBaseRow* kind = loader().requireRow<PartnerBaseRow>(hero.kind, "GetPartnerTFAtti");
    if (kind == nullptr) {
        return byType;
    }
    for (const std::int64_t talentId : activeTalents(*kind, hero.tplevel, hero.fslevel, hero.goldPromoted)) {
        const auto* talent = loader().requireRow<PartnerTianfuRow>(talentId, "GetPartnerTFAtti");
        if (talent != nullptr) {
            addAttributes(byType[talent->addtype], talent->addvalue);
        }
    }
    return byType;
}

AttrMap lineupTalentBonus(const std::array<std::optional<TalentHero>, 6>& battleHeroes,
                          std::size_t position) {
    AttrMap bonus;
    if (position < 1 || position > battleHeroes.size() || !battleHeroes[position - 1]) {
        return bonus;
    }
    const std::int64_t camp = battleHeroes[position - 1]->camp;
    for (std::size_t owner = 1; owner <= battleHeroes.size(); ++owner) {
        if (!battleHeroes[owner - 1]) {
            continue;
        }
        for (const auto& [type, map] : GetPartnerTFAtti(*battleHeroes[owner - 1])) {
            const bool counts = (type == kTalentOwner && owner == position) || type == kTalentWholeLineup ||
                                (type >= 1 && type <= 4 && type == camp);
            if (counts) {
                addAttributes(bonus, map);
            }
        }
    }
    return bonus;
}

AttrMap singleHeroTalentBonus(const TalentHero& hero) {
    AttrMap bonus;
    for (const auto& [type, map] : GetPartnerTFAtti(hero)) {
        addAttributes(bonus, map);
    }
    return bonus;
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
        if (const PromotionEntry* entry = getPromotiionAttr(treeId, position, level)) {
            for (const auto& map : entry->addvalue) {
                addAttributes(sum, map);
            }
        }
    }
    PromotionBonus bonus;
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
