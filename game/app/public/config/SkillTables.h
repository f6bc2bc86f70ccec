#pragma once

// Skill texts by level (`growSkillDesc`) and the combined skills of heroes that fight together (`hejiskill`).

#include "app/public/config/ConfigRow.h"
#include "app/public/config/GameDataLoader.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gamedata {

// `skill`, one row type for every reader (the battle's casts, the info windows' kinds and combinations): a
// second type over the same table would build its rows apart, and writes through one be lost to the other.
struct SkillRow {
    static constexpr std::string_view kTable = "skill";
    std::int64_t defineid = 0;
    std::int64_t SkillType = 0;
    // For a combined skill, its heroes.
    std::vector<std::int64_t> composeid;
    std::string skillname;
    std::string readyEffect;
    double readyEffectDelay = 0;
    double readyEffectY = 0;
    std::string atkanim;
    std::string hitanim;
};
HG_CONFIG_ROW(SkillRow, defineid, SkillType, composeid, skillname, readyEffect, readyEffectDelay,
              readyEffectY, atkanim, hitanim);

struct GrowSkillDescRow {
    std::int64_t defineid = 0;
    std::int64_t skillID = 0;
    std::int64_t skillLevel = 0;
    std::string skillDesc;
};
HG_CONFIG_ROW(GrowSkillDescRow, defineid, skillID, skillLevel, skillDesc);

// A skill's descriptions by level (level 0 for a skill that does not grow).
using GrowSkillDesc = std::map<std::int64_t, GrowSkillDescRow>;
inline constexpr std::string_view kGrowSkillDescTable = "growSkillDesc";

struct HejiSkillRow {
    static constexpr std::string_view kTable = "hejiskill";
    std::vector<std::int64_t> defineid;  // the heroes of the combination; the first casts it
    bool initiative = false;
    std::int64_t skill = 0;
    std::int64_t upskill = 0;
    std::int64_t maxskill = 0;
    std::int64_t goldskill = 0;
    std::int64_t qicaiskill = 0;
};
HG_CONFIG_ROW(HejiSkillRow, defineid, initiative, skill, upskill, maxskill, goldskill, qicaiskill);

// The text of a skill at a level; null when the table has none.
const std::string* skillDescription(std::int64_t skillId, std::int64_t level);

enum class SkillTextReader { HeroInfo, Handbook, OutfitSkill, HiddenWeapon };
// The level whose text a reader shows: the normal attack always 0; the hero info window the destiny level;
// the handbook, base-info and deification preview 1; outfit skills 0 unless the skill grows (then the
// destiny level); hidden weapons 0.
std::int64_t skillTextLevel(SkillTextReader reader, bool normalAttack, std::int64_t destinyLevel,
                            bool growingSkill = true);

// The skill id of a form: 8 the multicolour form, 7 the gold form (both falling back to `skill`), another
// non-zero value that id itself, 0 the base form.
std::int64_t hejiSkillId(const HejiSkillRow& row, std::int64_t form);

struct OutfitCombo {
    std::int64_t bothmark = 0;  // hero kind whose combination the worn outfit brings
    std::int64_t color = 0;     // the outfit's colour
};
struct ActiveCombos {
    std::vector<std::int64_t> skills;
    bool outfitHeroAdded = false;
};
// The active combined skills of a lineup: heroes of the six battle positions (0 for an empty one), plus the
// worn outfit's hero; a combination counts when all its heroes are there.
ActiveCombos activeCombinedSkills(const std::array<std::int64_t, 6>& battleHeroes, const OutfitCombo* outfit,
                                  bool goldForm);

struct HejiText {
    std::int64_t skillId = 0;
    std::optional<std::string> text;
};
// `getHeJiSkillCfg`: the combined skill of a hero and the text to show for it: the skill's text at the level,
// "【与", the partners' names joined by "、", "共同出战可触发", then "，由" + the caster + "发动】" for a
// partner or "】" for the caster. Nothing when the hero has no combination.
std::optional<HejiText> getHeJiSkillCfg(std::int64_t heroId, std::int64_t skillLevel = 1,
                                        std::int64_t form = 0);
// `getChaoHeJiSkillCfg`: the super combined skill's text, with text 110607 naming the partners; a text only
// for the caster. Nothing when the hero has no combination.
std::optional<HejiText> getChaoHeJiSkillCfg(std::int64_t heroId, std::int64_t skillId,
                                            std::int64_t skillLevel = 1);
inline constexpr std::int64_t kTextSuperComboPartners = 110607;

struct HeroComboState {
    std::int64_t kind = 0;
    std::int64_t color = 0;
    std::int64_t fslevel = 0;
    bool goldPromoted = false;
    std::int64_t destinyLevel = 0;
};
struct ComboChoice {
    std::int64_t skillId = 0;
    std::int64_t level = 0;
};
// The hero info window's choice of form and level for a hero other than the main hero; `initiator` is the
// combination's caster when it stands in the battle positions.
std::optional<ComboChoice> heroInfoCombinedSkill(const HeroComboState& hero, const HeroComboState* initiator);

}  // namespace gamedata
