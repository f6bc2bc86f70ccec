/*
 * Turns one held hero into the plain values the info window shows, touching no widget. The hero's
 * config row decides which optional sections exist and which skill list applies, while the hero's
 * own levels pick the variant, the text and the lit state. skillsOf is the longest path: it fills
 * four slots, works out the combination's activity from the inventory, then swaps in the variants
 * that belong to the hero's form. The remaining functions look up config rows and format them,
 * leaving out lines whose row is not found. Nothing is kept between calls, so a changed hero needs
 * a fresh call.
 */
#include "app/ui/knight/HeroInfoSections.h"

#include "app/global/helper/Checks.h"
#include "app/global/helper/HeroRules.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/BagTables.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/HeroAttr.h"
#include "app/public/bagsystem/HeroTalents.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HeroGrowthTables.h"
#include "app/public/config/HeroTables.h"
#include "app/public/config/LevelLimit.h"
#include "app/public/config/OutfitTables.h"
#include "app/public/config/SkillTables.h"
#include "app/public/config/TalentTables.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/common/baseInfo/BaseInfoData.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/knight/FormationStore.h"
#include "app/ui/knight/KnightShared.h"
#include "engine/base/WholeNumber.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace HeroInfoSections {
namespace {

using gamedata::loader;

using knight::kOrange;
using knight::kRed;

// A hero without a config row gets a shared empty row, so callers can read its fields as defaults
// without a null check. Code that must tell the two cases apart tests hero.row itself, as
// sectionsOf does for hunling.
const gamedata::PartnerBaseRow& rowOf(const bag::HeroRecord& hero) {
    static const gamedata::PartnerBaseRow kNone{};
    return hero.row != nullptr ? *hero.row : kNone;
}

// An unknown skill id gives type 0, which falls outside the 1 to 4 range that skillsOf accepts for
// outfit skills.
std::int64_t skillType(std::int64_t skillId) {
    const auto* row = loader().row<baseinfo::SkillRow>(skillId);
    return row != nullptr ? row->SkillType : 0;
}

// A skill without text gives an empty string, so the slot is still filled and its row still
// appears.
std::string describe(std::int64_t skillId, std::int64_t level) {
    const std::string* text = gamedata::skillDescription(skillId, level);
    return text != nullptr ? *text : std::string();
}

bool goldPromoted(const bag::HeroRecord& hero) {
    return hero.data.jinjiang == 1;
}

// Normal attack, ultimate and super combined skill go to their slots; combined skills only when asked.
void place(Skills& skills, const bag::HeroRecord& hero, const std::vector<std::int64_t>& list,
           bool placeCombined) {
    // Ids are taken in list order and a later id of the same type replaces an earlier one. Slots
    // whose type is not in the list keep what they had, which lets skillsOf call this twice on the
    // same Skills.
    const std::int64_t destiny = hero.data.tmlevel;
    for (const std::int64_t id : list) {
        const std::int64_t type = skillType(id);
        if (type == SkillType::PuGong) {
            skills.slots[0] = SkillSlot{id, type, describe(id, 0)};
        } else if (type == SkillType::DaZhao) {
            skills.slots[1] = SkillSlot{id, type, describe(id, destiny)};
        } else if (type == SkillType::ChaoHeJi) {
            // The super combined text depends on the hero and the destiny level; the skill's own
            // description is the fallback when that lookup finds nothing.
            const auto super = GlobalFun::getChaoHeJiSkillCfg(hero.data.defineid, id, destiny);
            skills.slots[3] = SkillSlot{id, type, super ? super->skillDesc : describe(id, destiny)};
        } else if (type == SkillType::HeJi && placeCombined) {
            const auto combined = GlobalFun::getHeJiSkillCfg(hero.data.defineid, destiny, id);
            skills.slots[2] = SkillSlot{id, type, combined ? combined->skillDesc : describe(id, destiny)};
        }
    }
}

// The list is held by reference, so a Form must not outlive the vector it names.
struct Form {
    const std::vector<std::int64_t>& list;
    std::int64_t combined = 0;  // 0: the combined skill stays
};

// The battle slots' choice of list, with the combined skill's variant of the same form.
Form formOf(const bag::HeroRecord& hero, const gamedata::HejiSkillRow* combo) {
    const gamedata::PartnerBaseRow& row = rowOf(hero);
    const gamedata::HeroSkillForm form =
        gamedata::heroSkillForm(row, hero.data.tplevel, hero.data.fslevel, goldPromoted(hero));
    // Stays 0 for the base form and for heroes without a combination row, which tells skillsOf to
    // leave the combined slot as it is.
    std::int64_t combined = 0;
    if (combo != nullptr) {
        switch (form) {
            case gamedata::HeroSkillForm::Up:
                combined = combo->upskill;
                break;
            case gamedata::HeroSkillForm::Max:
                combined = combo->maxskill;
                break;
            case gamedata::HeroSkillForm::Gold:
                combined = combo->goldskill;
                break;
            case gamedata::HeroSkillForm::Base:
                break;
        }
    }
    return {gamedata::heroSkillList(row, form), combined};
}

// The triggering hero's variant of a passive combined skill.
std::int64_t passiveVariant(const gamedata::HejiSkillRow& combo, const bag::HeroRecord& hero,
                            const bag::HeroRecord& trigger) {
    // Starts from the plain skill and lets the trigger's quality and fslevel raise it. Two orange
    // heroes, trigger at 15 and this hero at 5, give upskill; with the trigger at 24 they give
    // maxskill; with both at 15 the plain skill stays.
    const std::int64_t ownColor = rowOf(hero).color;
    const std::int64_t color = rowOf(trigger).color;
    const std::int64_t fs = trigger.data.fslevel;
    std::int64_t skill = combo.skill;
    if (color == kRed && fs >= 12) {
        skill = combo.maxskill;
    } else if (ownColor == kOrange && color == kOrange) {
        if (fs >= 24) {
            skill = combo.maxskill;
        } else if (fs >= 12 && hero.data.fslevel < 12) {
            skill = combo.upskill;
        }
    }
    // Checked last so that it overrides the choice above, and only when the trigger is gold
    // promoted and this hero is not.
    if (goldPromoted(trigger) && !goldPromoted(hero)) {
        skill = combo.goldskill;
    }
    // A variant id of 0 means the row defines none, so the plain skill is used.
    return skill != 0 ? skill : combo.skill;
}

bag::HeroPtr battleHeroOfKind(std::int64_t kind) {
    // Searches battle positions 1 to 6 in order and returns the first hero with this defineid.
    // Empty positions are skipped, and null means that no such hero is in battle.
    for (int position = 1; position <= 6; ++position) {
        if (bag::HeroPtr hero = getOnePartner(position); hero && hero->data.defineid == kind) {
            return hero;
        }
    }
    return nullptr;
}

std::int64_t costumeStrengthen(std::int64_t dressId) {
    // The level comes through a callback that may not be set; without it, or for an outfit it does
    // not know, the level counts as 0 and both strengthening limits in skillsOf apply to it.
    const auto& levels = BagServices::teamState().dressLevels;
    const std::optional<BagServices::DressLevels> found = levels ? levels(dressId) : std::nullopt;
    return found ? found->strengthen : 0;
}

// An outfit skill reads its text as the outfit record does: level 0 unless the skill grows.
std::string outfitText(std::int64_t skillId, std::int64_t type, std::int64_t destiny) {
    const gamedata::Json* raw = loader().getConfigByID("skill", skillId);
    // The raw record is read because growth is judged by the presence of a non-zero numeric "grow"
    // entry; a missing or non-numeric one counts as not growing.
    const bool grows = raw != nullptr && raw->contains("grow") && (*raw)["grow"].is_number() &&
                       (*raw)["grow"].get<double>() != 0;
    return describe(skillId, gamedata::skillTextLevel(gamedata::SkillTextReader::OutfitSkill,
                                                      type == SkillType::PuGong, destiny, grows));
}

// Adds the strengthening requirement to the slot's text. An empty slot stays empty, so no row
// appears that holds nothing but the requirement.
void appendNeed(std::optional<SkillSlot>& slot, std::int64_t level) {
    if (slot) {
        slot->desc += GlobalFun::getConsStr(kTextNeedsStrengthen, level);
    }
}

}  // namespace

Presence sectionsOf(const bag::HeroRecord& hero, bool mainHero) {
    const gamedata::PartnerBaseRow& row = rowOf(hero);
    // Entries are numbered from 1, so entry 6 reads isopen[5]. A list too short for the entry
    // counts as closed; entry 0 must not be passed, as the index would wrap.
    const auto isopen = [&row](std::size_t entry) {
        return entry <= row.isopen.size() && row.isopen[entry - 1] > 0;
    };
    Presence presence;
    presence.juexing = isopen(6) && hero.data.level >= GlobalFun::getOpenLevel(gamedata::FUNC_HERO_AWAKENING);
    presence.fengshen = isopen(7) && !mainHero;
    // The real row is required here, since the shared empty row from rowOf would otherwise be
    // judged as if it were a hero's.
    presence.hunling = hero.row != nullptr &&
                       gamedata::checkPartnerOpenHunLing(row, hero.data.tplevel, hero.data.fslevel, mainHero);
    return presence;
}

Skills skillsOf(const bag::HeroRecord& hero, bool mainHero) {
    Skills skills;
    const gamedata::PartnerBaseRow& row = rowOf(hero);
    const std::int64_t kind = hero.data.defineid;
    const std::int64_t destiny = hero.data.tmlevel;
    const gamedata::HejiSkillRow* combo = loader().row<gamedata::HejiSkillRow>(kind);
    // The outfit replaces the skill list for the main hero alone; other heroes get id 0 and so
    // take the second branch.
    const std::int64_t dressId = mainHero ? getCurDressID() : 0;
    const gamedata::DressRow* dress = dressId > 0 ? loader().row<gamedata::DressRow>(dressId) : nullptr;
    if (dress != nullptr) {
        for (const std::int64_t id : dress->skill) {
            const std::int64_t type = skillType(id);
            // The type doubles as the slot number: type 3 lands in slots[2]. Other types are
            // dropped, which also keeps the index within the array.
            if (type >= 1 && type <= 4) {
                skills.slots[static_cast<std::size_t>(type - 1)] =
                    SkillSlot{id, type, outfitText(id, type, destiny)};
            }
        }
    } else {
        // The main hero fights with the plain list, as the battle's first position does.
        place(skills, hero, mainHero ? row.skill : formOf(hero, combo).list, false);
        // The first placement leaves the combined slot empty on purpose, so it is filled here with
        // the combination's skill for the hero's destiny level. That id is the one compared with
        // the active list below.
        if (combo != nullptr && !skills.slots[2]) {
            if (const auto combined = GlobalFun::getHeJiSkillCfg(kind, destiny)) {
                skills.slots[2] = SkillSlot{combined->skillId, SkillType::HeJi, combined->skillDesc};
            }
        }
    }
    if (combo != nullptr) {
        // The partner is the first id of the combination that is not this hero, or 0 when the row
        // lists nobody else.
        const auto partner = std::find_if(combo->defineid.begin(), combo->defineid.end(),
                                          [kind](std::int64_t id) { return id != kind; });
        skills.partnerHero = partner != combo->defineid.end() ? *partner : 0;
    }
    if (skills.slots[2]) {
        const auto active = InventoryData::get().getActiveHeJiList(mainHero).first;
        // Activity is decided now, while the slot holds the id found above. The form variants
        // placed further down have other ids and do not change comboActive.
        skills.comboActive =
            std::find(active.begin(), active.end(), skills.slots[2]->skillId) != active.end();
    }
    if (dress != nullptr) {
        const std::int64_t level = costumeStrengthen(dressId);
        // An outfit below the combination level switches the combined skill off even if the
        // inventory lists it as active, and the text then states the level needed.
        if (level < gamedata::kDressComboLevel) {
            skills.comboActive = false;
            appendNeed(skills.slots[2], gamedata::kDressComboLevel);
        }
        // Runs after the check above because the super skill depends on the final comboActive as
        // well as on its own strengthening level.
        skills.superActive =
            skills.slots[3] && skills.comboActive && level >= gamedata::kDressSuperComboLevel;
        if (!skills.superActive) {
            appendNeed(skills.slots[3], gamedata::kDressSuperComboLevel);
        }
        return skills;
    }
    // Captures by reference and is evaluated twice, because the second placement may fill slots[3]
    // after the first result. It needs an active combination, a super skill and a breakthrough
    // level of at least 10.
    const auto superActive = [&] {
        return skills.comboActive && skills.slots[3].has_value() && hero.data.tplevel >= 10;
    };
    skills.superActive = superActive();
    if (mainHero) {
        return skills;
    }
    const Form form = formOf(hero, combo);
    // This second pass lets a combined skill in the form's own list replace the one found earlier.
    place(skills, hero, form.list, true);
    // The combination row's variant for the form wins over the list's entry. If its text cannot be
    // found the slot still holds the variant id, with an empty description.
    if (combo != nullptr && form.combined != 0) {
        const auto combined = GlobalFun::getHeJiSkillCfg(kind, destiny, form.combined);
        skills.slots[2] =
            SkillSlot{form.combined, SkillType::HeJi, combined ? combined->skillDesc : std::string()};
    }
    skills.superActive = superActive();
    // For a passive combination the first listed hero is the trigger. When that hero is in battle,
    // the trigger's destiny level and form decide the text, with destiny 0 read as level 1;
    // otherwise the slot keeps its earlier content.
    if (combo != nullptr && !combo->initiative && !combo->defineid.empty()) {
        if (const bag::HeroPtr trigger = battleHeroOfKind(combo->defineid.front())) {
            const std::int64_t level = trigger->data.tmlevel == 0 ? 1 : trigger->data.tmlevel;
            const std::int64_t variant = passiveVariant(*combo, hero, *trigger);
            const auto combined = GlobalFun::getHeJiSkillCfg(kind, level, variant);
            skills.slots[2] =
                SkillSlot{variant, SkillType::HeJi, combined ? combined->skillDesc : std::string()};
        }
    }
    return skills;
}

std::vector<SkillSlot> Skills::shown() const {
    std::vector<SkillSlot> rows;
    for (const auto& slot : slots) {
        // Stopping at the first gap keeps row index and slot index equal, which lit relies on.
        // With slots 1, 2 and 4 filled, two rows are shown.
        if (!slot) {
            break;
        }
        rows.push_back(*slot);
    }
    return rows;
}

bool Skills::showSourceLink(bool mainHeroInCostume) const {
    // Three rows mean that the combined skill's row exists, and the link is offered while that
    // skill is inactive.
    return shown().size() >= 3 && !comboActive && !mainHeroInCostume;
}

bool Skills::lit(std::size_t shownIndex) const {
    // The first two rows, normal attack and ultimate, are lit unconditionally; the third follows
    // the combination and later ones the super skill.
    return shownIndex < 2 || (shownIndex == 2 ? comboActive : superActive);
}

std::string awakeningLevelText(std::int64_t level) {
    if (level <= 0) {
        return "+0";
    }
    // Tens are stars and units are levels, so 40 gives "4星0级" and 7 gives "0星7级".
    return std::to_string(level / 10) + "星" + std::to_string(level % 10) + "级";
}

std::array<std::int64_t, 4> awakeningAttributes(const bag::HeroRecord& hero) {
    std::array<std::int64_t, 4> values{};
    const gamedata::PartnerBaseRow& row = rowOf(hero);
    const gamedata::AttrMap bonus =
        itemloader::awakeningBonus(row.juexingid, hero.data.jxlevel, row.color, row.pos == "first");
    for (std::size_t k = 0; k < values.size(); ++k) {
        // The result follows the order of kGrowthKeys. A key absent from the bonus leaves its
        // value at 0, and fractions are rounded down.
        if (const auto found = bonus.find(std::string(gamedata::kGrowthKeys[k])); found != bonus.end()) {
            values[k] = engine::floorWhole(found->second);
        }
    }
    return values;
}

// The order is the order of lighting: the window lights the first entry at awakening level 10 and
// the sixth at 60.
const std::array<std::string, 6> kAwakeningTalents{
    "[天启天赋1] 攻击、防御、生命最大值各增加4%", "[天启天赋2] 攻击、防御、生命最大值各增加4%",
    "[天启天赋3] 攻击、防御、生命最大值各增加5%", "[天启天赋4] 攻击、防御、生命最大值各增加5%",
    "[天启天赋5] 攻击、防御、生命最大值各增加6%", "[天启天赋6] 攻击、防御、生命最大值各增加6%"};

std::int64_t litAwakeningTalents(std::int64_t level) {
    // Level 29 gives 2. The result is not capped at the six texts, so compare with it rather than
    // index by it.
    return level > 0 ? level / 10 : 0;
}

std::vector<Line> fateLinks(const bag::HeroRecord& hero, std::optional<int> position, bool asReinforcement) {
    const auto text = [](std::int64_t id) -> std::optional<std::string> {
        const auto* row = loader().row<bag::YuanfenRow>(id);
        if (row == nullptr) {
            return std::nullopt;
        }
        return "[" + row->name + "] " + row->yuanfeninfo;
    };
    std::vector<Line> lines;
    std::vector<std::int64_t> active;
    // Without a position, or for a reinforcement hero, the active list stays empty and the second
    // loop then lists the hero's links unlit.
    if (!asReinforcement && position) {
        active = FormationRuntimeMgr::get().getPartnerHadYuanFen(*position);
    }
    for (auto it = active.rbegin(); it != active.rend(); ++it) {
        if (const auto line = text(*it)) {
            lines.push_back({*line, true});
        }
    }
    for (const std::int64_t id : rowOf(hero).yuanfen) {
        // Links already handled as active are skipped, so a link does not appear both lit and
        // unlit.
        if (std::find(active.begin(), active.end(), id) != active.end()) {
            continue;
        }
        if (const auto line = text(id)) {
            lines.push_back({*line, false});
        }
    }
    return lines;
}

std::vector<std::int64_t> talentList(const bag::HeroRecord& hero) {
    return heropower::heroTalentList(rowOf(hero), hero.data.fslevel, goldPromoted(hero));
}

std::vector<Line> talents(const bag::HeroRecord& hero) {
    std::vector<Line> lines;
    std::int64_t k = 0;
    for (const std::int64_t id : talentList(hero)) {
        const auto* row = loader().row<gamedata::PartnerTianfuRow>(id);
        if (row == nullptr) {
            continue;
        }
        // Counted after the row check, so an id without a row uses up no breakthrough level. At
        // tplevel 2, ids A, unknown, B, C light A and B.
        ++k;
        lines.push_back({"[" + row->name + "] " + row->tianfuinfo, k <= hero.data.tplevel});
    }
    return lines;
}

std::string soulSpiritValue(double value) {
    // Size alone picks the format: 0.125 gives "12.5%", while 152.7 gives "152".
    if (value < 10) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f%%", value * 100);
        return text;
    }
    return std::to_string(engine::floorWhole(value));
}

std::vector<SpiritSlot> soulSpirit(const bag::HeroRecord& hero) {
    // The outer index is the entry's type minus 1, so the order here must match both jjlist and
    // the type numbers of the config table.
    static constexpr std::array<std::array<const char*, 2>, 6> kPairs{{{"maxhp", "maxhppercent"},
                                                                       {"mdef", "mdefpercent"},
                                                                       {"def", "defpercent"},
                                                                       {"atk", "atkpercent"},
                                                                       {"anticrichance", "hit"},
                                                                       {"crichance", "dodge"}}};
    std::map<std::pair<std::int64_t, std::int64_t>, const gamedata::PartnerHunlingRow*> rows;
    if (const gamedata::ConfigTable* table = loader().getTable(gamedata::PartnerHunlingRow::kTable)) {
        for (const auto& [id, raw] : table->rows()) {
            if (const auto* row = loader().row<gamedata::PartnerHunlingRow>(id)) {
                // Indexed by type and level because the table is keyed by id, and the sums below
                // need a level and the one after it.
                rows[{row->type, row->level}] = row;
            }
        }
    }
    // A missing row or a missing key counts as 0, so an incomplete table lowers the value instead
    // of stopping the section.
    const auto amount = [&rows](std::int64_t type, std::int64_t level, bool max, const std::string& key) {
        const auto found = rows.find({type, level});
        if (found == rows.end()) {
            return 0.0;
        }
        const gamedata::AttrMap& values = max ? found->second->maxvalue : found->second->addvalue;
        const auto value = values.find(key);
        return value != values.end() ? value->second : 0.0;
    };
    std::vector<SpiritSlot> slots;
    const auto& entries = hero.data.jjlist;
    // Entries beyond the six known types are ignored; a shorter list gives fewer slots.
    for (std::size_t t = 0; t < entries.size() && t < kPairs.size(); ++t) {
        const auto type = static_cast<std::int64_t>(t + 1);
        const auto level = static_cast<std::int64_t>(entries[t].level);
        const auto exp = static_cast<double>(entries[t].exp);
        for (const char* key : kPairs[t]) {
            double value = 0;
            // A reached level contributes its maxvalue, and exp adds the next level's addvalue per
            // point. With 0.12 at level 3, 0.001 per point at level 4 and 20 exp, the value is
            // 0.14 and shows as "+14.0%".
            if (level > 0) {
                value = amount(type, level, true, key);
                // The top level has no next row to grow into, so its exp adds nothing.
                if (level < gamedata::kSoulSpiritMaxLevel) {
                    value += amount(type, level + 1, false, key) * exp;
                }
            } else {
                // Level 0 has no maxvalue to start from; the exp counts towards level 1 alone.
                value = amount(type, 1, false, key) * exp;
            }
            slots.push_back({GlobalFun::ProtyName(key) + ":", "+" + soulSpiritValue(value)});
        }
    }
    return slots;
}

}  // namespace HeroInfoSections
