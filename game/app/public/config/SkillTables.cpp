/*
 * Finds the description of a skill at a level and works out which combined skill a hero or lineup
 * has, and in which form. A hero's combination row gives the base skill and its optional forms,
 * where 0 means the form does not exist and an earlier choice stands. The chosen id then leads to
 * a text, to which the partners' names are added. Nothing is cached here: each call reads the
 * loaded tables again.
 */
#include "app/public/config/SkillTables.h"

#include "app/public/config/HeroTables.h"
#include "app/public/config/TextTable.h"

#include <algorithm>

namespace gamedata {
namespace {

std::int64_t formOr(std::int64_t form, std::int64_t fallback) {
    return form != 0 ? form : fallback;
}

std::string heroName(std::int64_t kind) {
    const PartnerBaseRow* row = loader().row<PartnerBaseRow>(kind);
    return row == nullptr ? std::string() : row->name;
}

// Names follow the order of the row's hero list, with `heroId` itself left out.
std::string partnerNames(const HejiSkillRow& row, std::int64_t heroId) {
    std::string names;
    for (const std::int64_t member : row.defineid) {
        if (member == heroId) {
            continue;
        }
        if (!names.empty()) {
            names += "、";
        }
        names += heroName(member);
    }
    return names;
}

}  // namespace

// The level must match exactly; there is no fallback to a nearby one. The pointer refers to text
// inside the loaded table, so callers that extend it have to copy it first.
const std::string* skillDescription(std::int64_t skillId, std::int64_t level) {
    const GrowSkillDesc* levels = loader().row<GrowSkillDesc>(kGrowSkillDescTable, skillId);
    if (levels == nullptr) {
        return nullptr;
    }
    const auto found = levels->find(level);
    return found == levels->end() ? nullptr : &found->second.skillDesc;
}

std::int64_t skillTextLevel(SkillTextReader reader, bool normalAttack, std::int64_t destinyLevel,
                            bool growingSkill) {
    // This comes before the reader is considered, so a normal attack reads level 0 even in the
    // handbook.
    if (normalAttack) {
        return 0;
    }
    switch (reader) {
        case SkillTextReader::HeroInfo:
            return destinyLevel;
        case SkillTextReader::Handbook:
            return 1;
        case SkillTextReader::OutfitSkill:
            return growingSkill ? destinyLevel : 0;
        case SkillTextReader::HiddenWeapon:
            return 0;
    }
    return 0;
}

std::int64_t hejiSkillId(const HejiSkillRow& row, std::int64_t form) {
    if (form == 8) {
        return formOr(row.qicaiskill, row.skill);
    }
    if (form == 7) {
        return formOr(row.goldskill, row.skill);
    }
    // Any other non-zero form is already a skill id and is returned without checking that the row
    // lists it.
    return form != 0 ? form : row.skill;
}

ActiveCombos activeCombinedSkills(const std::array<std::int64_t, 6>& battleHeroes, const OutfitCombo* outfit,
                                  bool goldForm) {
    ActiveCombos result;
    std::vector<std::int64_t> heroes;
    for (const std::int64_t hero : battleHeroes) {
        if (hero != 0) {
            heroes.push_back(hero);
        }
    }
    // The outfit's hero joins only when absent from the lineup. Adding it twice would raise its
    // combination's tally twice, and the flag would claim an addition that changed nothing.
    if (outfit != nullptr && outfit->bothmark != 0 &&
        std::find(heroes.begin(), heroes.end(), outfit->bothmark) == heroes.end()) {
        heroes.push_back(outfit->bothmark);
        result.outfitHeroAdded = true;
    }
    std::map<std::int64_t, std::size_t> counted;
    std::map<std::int64_t, std::size_t> needed;
    std::vector<std::int64_t> order;
    for (const std::int64_t hero : heroes) {
        const HejiSkillRow* row = loader().row<HejiSkillRow>(hero);
        if (row == nullptr) {
            continue;
        }
        std::int64_t skill = row->skill;
        if (goldForm && outfit != nullptr && outfit->color == ColorType::Gold && row->goldskill != 0) {
            skill = row->goldskill;
        }
        // Each hero present adds one to the skill its own row names, so members meet only if their
        // rows resolve to the same id. With a two-hero combination, one member leaves the tally at
        // 1 of 2, and the second completes it.
        if (counted[skill]++ == 0) {
            order.push_back(skill);
        }
        needed[skill] = row->defineid.size();
    }
    // `order` keeps the sequence in which skills were first met in the lineup; walking the map
    // instead would sort them by id.
    for (const std::int64_t skill : order) {
        if (counted[skill] == needed[skill]) {
            result.skills.push_back(skill);
        }
    }
    return result;
}

std::optional<HejiText> getHeJiSkillCfg(std::int64_t heroId, std::int64_t skillLevel, std::int64_t form) {
    const HejiSkillRow* row = loader().row<HejiSkillRow>(heroId);
    if (row == nullptr) {
        return std::nullopt;
    }
    HejiText result;
    result.skillId = hejiSkillId(*row, form);
    const std::string* description = skillDescription(result.skillId, skillLevel);
    // A copy, so the additions below leave the table's text alone. With no description the result
    // still names the partners.
    std::string text = description == nullptr ? std::string() : *description;
    text += "【与" + partnerNames(*row, heroId) + "共同出战可触发";
    if (!row->initiative) {
        text += "，由" + heroName(entryOr<std::int64_t>(row->defineid, 1)) + "发动】";
    } else {
        text += "】";
    }
    result.text = std::move(text);
    return result;
}

std::optional<HejiText> getChaoHeJiSkillCfg(std::int64_t heroId, std::int64_t skillId,
                                            std::int64_t skillLevel) {
    const HejiSkillRow* row = loader().row<HejiSkillRow>(heroId);
    if (row == nullptr) {
        return std::nullopt;
    }
    HejiText result;
    result.skillId = skillId;
    // For a partner the result carries the skill id but no text, which differs from the empty
    // result for a hero without a combination.
    if (row->initiative) {
        const std::string* description = skillDescription(skillId, skillLevel);
        result.text = (description == nullptr ? std::string() : *description) +
                      getConsStr(kTextSuperComboPartners, {partnerNames(*row, heroId)});
    }
    return result;
}

// Later steps override earlier ones, and a form whose id is 0 leaves the choice as it was. An
// orange hero at `fslevel` 15 gets `upskill`, at 24 `maxskill`, and gold promotion then puts
// `goldskill` above either.
std::optional<ComboChoice> heroInfoCombinedSkill(const HeroComboState& hero,
                                                 const HeroComboState* initiator) {
    const HejiSkillRow* row = loader().row<HejiSkillRow>(hero.kind);
    if (row == nullptr) {
        return std::nullopt;
    }
    ComboChoice choice{row->skill, hero.destinyLevel};
    const bool orange = hero.color == ColorType::Orange;
    if (orange && hero.fslevel >= 12 && hero.fslevel <= 23) {
        choice.skillId = formOr(row->upskill, choice.skillId);
    }
    if ((orange && hero.fslevel >= 24) || (hero.color == ColorType::Red && hero.fslevel >= 12)) {
        choice.skillId = formOr(row->maxskill, choice.skillId);
    }
    if (hero.goldPromoted) {
        choice.skillId = formOr(row->goldskill, choice.skillId);
    }
    // The hero's own state settles the choice when it is the caster or no caster was given; below,
    // the caster's state takes part.
    if (row->initiative || initiator == nullptr) {
        return choice;
    }
    // The level now comes from the caster alone, with 0 raised to 1.
    choice.level = initiator->destinyLevel == 0 ? 1 : initiator->destinyLevel;
    const bool bothOrange = orange && initiator->color == ColorType::Orange;
    // An orange hero at `fslevel` 5 beside an orange caster at 15 is lifted to `upskill`; with the
    // caster at 24 it is lifted to `maxskill`.
    if ((initiator->color == ColorType::Red && initiator->fslevel >= 12) ||
        (bothOrange && initiator->fslevel >= 24)) {
        choice.skillId = formOr(row->maxskill, choice.skillId);
    } else if (bothOrange && initiator->fslevel >= 12 && hero.fslevel < 12) {
        choice.skillId = formOr(row->upskill, choice.skillId);
    }
    if (initiator->goldPromoted && !hero.goldPromoted) {
        choice.skillId = formOr(row->goldskill, choice.skillId);
    }
    return choice;
}

}  // namespace gamedata
