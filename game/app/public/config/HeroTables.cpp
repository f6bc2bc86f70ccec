/*
 * Turns a hero kind and its level, breakthrough and deification into attribute maps, faces,
 * models, skill slots and display texts. The attribute functions share one path: `growthOf`
 * fetches the rows, `startMap` writes identity and rates, then growth, deification or
 * gold-promotion shares go on top. The rows come from the shared loader and are held by pointer,
 * so a missing row shows up as null and mostly counts as 0. The face, model and skill rules take a
 * row the caller already has and choose between its columns by threshold. The small text helpers
 * at the end map 1-based numbers to fixed words.
 */
#include "app/public/config/HeroTables.h"

#include "app/public/config/ConfigValue.h"

#include <algorithm>

namespace gamedata {
namespace {

// Both bounds are inclusive, so 20001 and 21000 are themselves main heroes.
constexpr std::int64_t kMainHeroFirst = 20001;
constexpr std::int64_t kMainHeroLast = 21000;

// A key other than the first three falls through to `mdef`, so callers must pass only entries of
// `kGrowthKeys`. `perValue` and `stepValue` follow the same rule.
double growthValue(const GrowthRow& row, std::string_view key) {
    if (key == "atk") {
        return row.atk;
    }
    if (key == "maxhp") {
        return row.maxhp;
    }
    if (key == "def") {
        return row.def;
    }
    return row.mdef;
}

double perValue(const PerRecord& per, std::string_view key) {
    if (key == "atk") {
        return per.atk;
    }
    if (key == "maxhp") {
        return per.maxhp;
    }
    if (key == "def") {
        return per.def;
    }
    return per.mdef;
}

double stepValue(const FengshenStep& step, std::string_view key) {
    if (key == "atk") {
        return step.atk;
    }
    if (key == "maxhp") {
        return step.maxhp;
    }
    if (key == "def") {
        return step.def;
    }
    return step.mdef;
}

// Borrowed rows of one hero. Each pointer can be null independently of the others, so test the one
// you need.
struct HeroGrowth {
    const PartnerBaseRow* kind = nullptr;
    const GrowthRow* growth = nullptr;
    const PartnerFengshenRow* deification = nullptr;
};

// Growth and deification rows share one key. An unknown kind gives key 0, and both lookups still
// run with it.
HeroGrowth growthOf(std::int64_t kind, std::int64_t tplevel, std::string_view reader) {
    HeroGrowth result;
    result.kind = loader().row<PartnerBaseRow>(kind);
    const std::int64_t key = getTPDefineid(kind, tplevel);
    result.growth = loader().requireRow<GrowthRow>(kGrowthTable, key, reader);
    result.deification = loader().row<PartnerFengshenRow>(key);
    return result;
}

// Step 2.2: the identity, the rates copied from the growth row and the four attributes at 0.
AttrMap startMap(const HeroGrowth& hero, std::int64_t tplevel, std::int64_t fslevel) {
    AttrMap map;
    // Without a kind row these three keys are not written at all, unlike the rates below, which
    // fall back to 0.
    if (hero.kind != nullptr) {
        map["faction"] = static_cast<double>(hero.kind->faction);
        map["occupation"] = static_cast<double>(hero.kind->occupation);
        map["quality"] = static_cast<double>(hero.kind->color);
    }
    map["tplevel"] = static_cast<double>(tplevel);
    map["fslevel"] = static_cast<double>(fslevel);
    // A default row stands in for a missing one, so the rate keys exist with value 0.
    const GrowthRow empty;
    const GrowthRow& growth = hero.growth != nullptr ? *hero.growth : empty;
    map["anger"] = growth.anger;
    map["hit"] = growth.hit;
    map["dodge"] = growth.dodge;
    map["crichance"] = growth.crichance;
    map["anticrichance"] = growth.anticrichance;
    map["damadd"] = growth.damadd;
    map["damsub"] = growth.damsub;
    map["atkpercent"] = growth.atkpercent;
    map["maxhppercent"] = growth.maxhppercent;
    map["defpercent"] = growth.defpercent;
    map["mdefpercent"] = growth.mdefpercent;
    // Later steps add to the four growth attributes with `+=`, so they must start at 0. The other
    // five keys have no column in `GrowthRow`.
    for (const char* key :
         {"atk", "maxhp", "def", "mdef", "atkanger", "hurtadd", "hurtsub", "maxanger", "speed"}) {
        map[key] = 0;
    }
    return map;
}

// The steps a deification level walks: from s down to e.
std::pair<std::int64_t, std::int64_t> deificationSteps(const HeroGrowth& hero, std::int64_t fslevel) {
    // A red hero uses steps 13 and up: level 5 walks 17 down to 13, while an orange hero at level
    // 5 walks 5 down to 1. A missing kind row counts as not red.
    const bool red = hero.kind != nullptr && hero.kind->color == ColorType::Red;
    return red ? std::pair{fslevel + 12, std::int64_t{13}} : std::pair{fslevel, std::int64_t{1}};
}

// Level 1 is the plain base value, since `per` counts only the levels gained. With atk 100, per 5
// and level 10 the result is 100 + 5 × 9 = 145. A gold-promotion row can be passed too, as it
// derives from `GrowthRow`.
double growthAt(const GrowthRow* growth, std::string_view key, std::int64_t level) {
    return growth == nullptr ? 0.0 : growthValue(*growth, key) + perValue(growth->per, key) * (level - 1);
}

// Step 2.3: the deification share; true when a stage step was met.
bool addDeificationShare(AttrMap& map, const HeroGrowth& hero, std::int64_t level, std::int64_t fslevel) {
    if (hero.deification == nullptr || fslevel <= 0) {
        return false;
    }
    const auto [first, last] = deificationSteps(hero, fslevel);
    bool stageMet = false;
    for (const auto key : kGrowthKeys) {
        bool keyStageMet = false;
        // Walking downwards makes the highest stage step come first. At orange level 9 the flat
        // values of steps 9 to 1 are all summed, but only step 8 adds its `per` growth; step 4 is
        // then barred by `keyStageMet`.
        for (std::int64_t step = first; step >= last; --step) {
            const auto found = hero.deification->steps.find(step);
            if (found == hero.deification->steps.end()) {
                // A gap in the steps is skipped, so a lower stage step may then supply the `per`
                // growth.
                continue;
            }
            map[std::string(key)] += stepValue(found->second, key);
            if (!keyStageMet && step > 1 && step % 4 == 0) {
                map[std::string(key)] += perValue(found->second.per, key) * (level - 1);
                keyStageMet = true;
            }
        }
        if (keyStageMet) {
            // A stage's growth replaces the growth row's, so the latter is taken off here. If
            // steps sum to 300 with per 8 at level 10, that is 372; less a growth of 145 it leaves
            // 227. `GetPartnerAllAttr` adds the 145 back and ends at 372, while `GetPartnerFSAttr`
            // keeps the net 227.
            map[std::string(key)] -= growthAt(hero.growth, key, level);
            stageMet = true;
        }
    }
    return stageMet;
}

// The table is named explicitly because `GoldGrowthRow` has no `kTable` of its own. The key is the
// same one the ordinary growth rows use.
GoldGrowthRow* goldGrowthOf(std::int64_t kind, std::int64_t tplevel, std::string_view reader) {
    return loader().requireRow<GoldGrowthRow>(kGoldGrowthTable, getTPDefineid(kind, tplevel), reader);
}

// Positions count from 1, and one past the end takes the last entry: in a list of 3, position 5
// reads the third. An empty list or a position of 0 or less gives the fallback.
std::int64_t listEntryClamped(const std::vector<std::int64_t>& list, std::int64_t position,
                              std::int64_t fallback) {
    if (list.empty() || position <= 0) {
        return fallback;
    }
    return list[static_cast<std::size_t>(
        std::min<std::int64_t>(position, static_cast<std::int64_t>(list.size())) - 1)];
}

}  // namespace

void PartnerFengshenRow::onLoaded(const Json& raw, ReadContext& context) {
    // The list form is read first and the numeric keys afterwards into the same map, so for a step
    // present in both, the numeric key is applied last.
    readColumn(raw, "steps", steps, context);
    for (const auto& [key, value] : raw.items()) {
        if (const auto step = numericKey(key)) {
            auto scope = context.enter(key);
            readValue(value, steps[*step], context);
        }
    }
}

void PartnerShengjiRow::onLoaded(const Json& raw, ReadContext& context) {
    // The colour number is used directly as the index, which is why the arrays hold eight entries
    // and index 0 stays unused.
    for (std::size_t colour = 1; colour <= 7; ++colour) {
        readColumn(raw, "exp_color" + std::to_string(colour), exp_color[colour], context);
        readColumn(raw, "total_exp_color" + std::to_string(colour), total_exp_color[colour], context);
    }
}

// Decided by the id range alone, without a row lookup. `isMainPlayerType` reads the row's `pos`
// instead, so the two tests are independent.
bool IsMainPartner(std::int64_t kind) {
    return kind >= kMainHeroFirst && kind <= kMainHeroLast;
}

bool isMainPlayerType(std::int64_t kind) {
    const PartnerBaseRow* row = loader().row<PartnerBaseRow>(kind);
    return row != nullptr && row->pos == "first";
}

std::int64_t getTPDefineid(std::int64_t kind, std::int64_t tplevel) {
    const PartnerBaseRow* row = loader().row<PartnerBaseRow>(kind);
    // With `atrtype` 12, breakthrough 3 gives 120 + 3 + 1 = 124. From breakthrough 9 on the sum
    // carries into the tens: 12 gives 133.
    return row == nullptr ? 0 : row->atrtype * 10 + tplevel + 1;
}

bool IsLimitOpen(std::int64_t kind, std::size_t branch) {
    const PartnerBaseRow* row = loader().row<PartnerBaseRow>(kind);
    // Branches count from 1. With `isopen` {1, 0}, branch 2 is closed and branch 3 is open,
    // because it has no entry; a kind without a row is closed for every branch.
    return row != nullptr && (branch > row->isopen.size() || branch == 0 || row->isopen[branch - 1] != 0);
}

AttrMap GetPartnerAllAttr(std::int64_t kind, std::int64_t level, std::int64_t tplevel, std::int64_t fslevel) {
    const HeroGrowth hero = growthOf(kind, tplevel, "GetPartnerAllAttr");
    AttrMap map = startMap(hero, tplevel, fslevel);
    addDeificationShare(map, hero, level, fslevel);
    // When a stage step was met, this cancels the growth that the deification share took off.
    // Otherwise it adds the row's growth in full.
    for (const auto key : kGrowthKeys) {
        map[std::string(key)] += growthAt(hero.growth, key, level);
    }
    return map;
}

AttrMap GetPartnerAttr(std::int64_t kind, std::int64_t level, std::int64_t tplevel, std::int64_t fslevel) {
    const HeroGrowth hero = growthOf(kind, tplevel, "GetPartnerAttr");
    AttrMap map = startMap(hero, tplevel, fslevel);
    // Without a deification row the growth row stays in force at every deification level, as the lineup
    // counts it: a preview of 0 attack would compare against nothing the hero has.
    if (fslevel < 4 || hero.deification == nullptr) {
        for (const auto key : kGrowthKeys) {
            map[std::string(key)] = growthAt(hero.growth, key, level);
        }
        return map;
    }
    // Unlike `addDeificationShare`, this sums no steps: the highest stage step found sets the
    // attributes alone. Orange level 10 uses step 8, and red level 10 starts at 22 and uses step
    // 20. If no stage step exists in the range, the four attributes keep the 0 from `startMap`.
    const auto [first, last] = deificationSteps(hero, fslevel);
    for (std::int64_t step = first; step >= last; --step) {
        const auto found = hero.deification->steps.find(step);
        if (step > 1 && step % 4 == 0 && found != hero.deification->steps.end()) {
            for (const auto key : kGrowthKeys) {
                map[std::string(key)] =
                    stepValue(found->second, key) + perValue(found->second.per, key) * (level - 1);
            }
            break;
        }
    }
    return map;
}

AttrMap GetPartnerFSAttr(std::int64_t kind, std::int64_t level, std::int64_t tplevel, std::int64_t fslevel) {
    const HeroGrowth hero = growthOf(kind, tplevel, "GetPartnerFSAttr");
    AttrMap map = startMap(hero, tplevel, fslevel);
    addDeificationShare(map, hero, level, fslevel);
    return map;
}

AttrMap GetJinJiangAllAttr(std::int64_t kind, std::int64_t level, std::int64_t tplevel,
                           std::int64_t fslevel) {
    AttrMap map = GetPartnerAllAttr(kind, level, tplevel, fslevel);
    const GoldGrowthRow* gold = goldGrowthOf(kind, tplevel, "GetJinJiangAllAttr");
    for (const auto key : kGrowthKeys) {
        // `growthAt` counts level − 1 here and gives 0 when the gold-promotion row is missing.
        map[std::string(key)] += growthAt(gold, key, level);
    }
    return map;
}

// The third parameter is unnamed because deification does not affect this record. A missing row
// yields every key at 0.
AttrMap GetPartnerJinJiangAttr(std::int64_t kind, std::int64_t tplevel, std::int64_t) {
    AttrMap map;
    const GoldGrowthRow* gold = goldGrowthOf(kind, tplevel, "GetPartnerJinJiangAttr");
    const GoldGrowthRow empty;
    const GoldGrowthRow& row = gold != nullptr ? *gold : empty;
    map["atk"] = row.atk;
    map["maxhp"] = row.maxhp;
    map["def"] = row.def;
    map["mdef"] = row.mdef;
    map["maxanger"] = row.maxanger;
    map["anger"] = row.anger;
    map["hit"] = row.hit;
    map["dodge"] = row.dodge;
    map["crichance"] = row.crichance;
    map["anticrichance"] = row.anticrichance;
    map["damadd"] = row.damadd;
    map["damsub"] = row.damsub;
    map["hurtadd"] = row.hurtadd;
    map["hurtsub"] = row.hurtsub;
    map["speed"] = row.speed;
    map["atkanger"] = row.atkanger;
    map["atkpercent"] = row.atkpercent;
    map["maxhppercent"] = row.maxhppercent;
    map["defpercent"] = row.defpercent;
    map["mdefpercent"] = row.mdefpercent;
    return map;
}

AttrMap goldPromotionBonus(std::int64_t kind, std::int64_t level, std::int64_t tplevel,
                           std::int64_t fslevel) {
    AttrMap map = GetPartnerJinJiangAttr(kind, tplevel, fslevel);
    // The row is fetched again because the record map does not carry `per`. The factor here is the
    // full level: atk 50 with per 2 at level 10 gives 70, where `growthAt` would give 68.
    if (const GoldGrowthRow* gold =
            loader().row<GoldGrowthRow>(kGoldGrowthTable, getTPDefineid(kind, tplevel))) {
        for (const auto key : kGrowthKeys) {
            map[std::string(key)] += perValue(gold->per, key) * static_cast<double>(level);
        }
    }
    return map;
}

PartnerIcon getPartnerIconName(std::int64_t kind, std::int64_t fslevel, std::int64_t tplevel) {
    const PartnerBaseRow* row = loader().row<PartnerBaseRow>(kind);
    if (row == nullptr) {
        return PartnerIcon{};
    }
    std::int64_t face = tplevel <= 0 ? row->faceID : listEntryClamped(row->tpface, tplevel, row->faceID);
    std::int64_t color = row->color;
    // Face and colour switch together, and only when an upgraded face exists. An orange kind with
    // `upfaceID` 0 keeps its breakthrough face and its orange colour at any deification level.
    if (row->color == ColorType::Orange && fslevel >= 12 && row->upfaceID != 0) {
        face = row->upfaceID;
        color = ColorType::Red;
    }
    return PartnerIcon{"icon/knight/" + std::to_string(face) + ".png", row->name, color};
}

FaceModel getTuPoFaceModel(const PartnerBaseRow& row, std::int64_t tplevel, std::int64_t fslevel) {
    // This cap comes before the other tests, so a kind with an empty `tpmodel` shows its base face
    // and model whatever its deification.
    tplevel = std::min<std::int64_t>(tplevel, static_cast<std::int64_t>(row.tpmodel.size()));
    if (tplevel <= 0) {
        return FaceModel{row.faceID, row.modelID};
    }
    // Reached only with a breakthrough of at least 1 after the cap.
    if (row.color == ColorType::Orange && fslevel >= 12) {
        return FaceModel{row.upfaceID, row.upmodelID};
    }
    return FaceModel{listEntryClamped(row.tpface, tplevel, row.faceID),
                     listEntryClamped(row.tpmodel, tplevel, row.modelID)};
}

FaceModel heroFaceModel(const PartnerBaseRow& row, std::int64_t tplevel, std::int64_t fslevel,
                        bool goldPromoted) {
    if (goldPromoted) {
        return FaceModel{row.goldfaceID, row.goldmodelID};
    }
    return getTuPoFaceModel(row, tplevel, fslevel);
}

std::int64_t heroBattleModel(const PartnerBaseRow& row, std::int64_t tplevel, std::int64_t fslevel,
                             bool goldPromoted) {
    if (goldPromoted) {
        return row.goldmodelID;
    }
    // Tested before breakthrough, so an orange hero at deification 12 gets `upmodelID` even at
    // breakthrough 0, where `getTuPoFaceModel` returns the base model.
    if (row.color == ColorType::Orange && fslevel >= 12) {
        return row.upmodelID;
    }
    if (tplevel > 0) {
        return listEntryClamped(row.tpmodel, tplevel, row.modelID);
    }
    return row.modelID;
}

HeroSkillForm heroSkillForm(const PartnerBaseRow& row, std::int64_t tplevel, std::int64_t fslevel,
                            bool goldPromoted) {
    if (row.color == ColorType::Orange) {
        // The strictest form is tried first and a miss falls through to the lower ones. A
        // gold-promoted orange hero with deification 12 but breakthrough 11 gets `Up`, and with
        // deification 24 gets `Max`. A red hero needs only the promotion flag for `Gold`.
        if (goldPromoted && fslevel >= 12 && tplevel >= 12 && row.goldmodelID > 0) {
            return HeroSkillForm::Gold;
        }
        if (fslevel >= 24) {
            return HeroSkillForm::Max;
        }
        if (fslevel >= 12) {
            return HeroSkillForm::Up;
        }
    } else if (row.color == ColorType::Red) {
        if (goldPromoted) {
            return HeroSkillForm::Gold;
        }
        if (fslevel >= 12) {
            return HeroSkillForm::Max;
        }
    }
    return HeroSkillForm::Base;
}

// The result refers to a list inside `row`, so it must not outlive that row.
const std::vector<std::int64_t>& heroSkillList(const PartnerBaseRow& row, HeroSkillForm form) {
    switch (form) {
        case HeroSkillForm::Up:
            return row.upskill;
        case HeroSkillForm::Max:
            return row.maxskill;
        case HeroSkillForm::Gold:
            return row.goldskill;
        case HeroSkillForm::Base:
            break;
    }
    return row.skill;
}

std::array<std::int64_t, 3> heroSkillSlots(const PartnerBaseRow& row, std::int64_t tplevel,
                                           std::int64_t fslevel, bool goldPromoted, bool inFirstPosition,
                                           const std::vector<std::int64_t>* outfitSkills) {
    std::array<std::int64_t, 3> slots{};
    for (std::size_t slot = 1; slot <= 3; ++slot) {
        slots[slot - 1] = entryOr<std::int64_t>(row.skill, slot);
    }
    // The first position returns early, so neither breakthrough nor form changes its skills. An
    // outfit entry of 0 leaves the hero's own skill in that slot.
    if (inFirstPosition) {
        if (outfitSkills != nullptr) {
            for (std::size_t slot = 1; slot <= 3; ++slot) {
                if (const std::int64_t skill = entryOr<std::int64_t>(*outfitSkills, slot); skill != 0) {
                    slots[slot - 1] = skill;
                }
            }
        }
        return slots;
    }
    // From breakthrough 10 a fourth list entry replaces the third slot: {101, 102, 103, 104}
    // becomes 101, 102, 104.
    if (tplevel >= 10 && row.skill.size() >= 4) {
        slots[2] = row.skill[3];
    }
    const HeroSkillForm form = heroSkillForm(row, tplevel, fslevel, goldPromoted);
    if (form != HeroSkillForm::Base) {
        // A form other than the base overwrites all three slots, including the replacement made
        // just above. The breakthrough rule is therefore applied again, this time to the chosen
        // list.
        const std::vector<std::int64_t>& chosen = heroSkillList(row, form);
        for (std::size_t slot = 1; slot <= 3; ++slot) {
            slots[slot - 1] = entryOr<std::int64_t>(chosen, slot);
        }
        if (tplevel >= 10 && chosen.size() >= 4) {
            slots[2] = chosen[3];
        }
    }
    return slots;
}

std::int64_t getFsMaxlLevel(std::int64_t color) {
    // Orange has two spans of 12 levels, the second of which `getFsLevel` shows as red.
    return color <= ColorType::Orange ? 24 : 12;
}

FsLevel getFsLevel(std::int64_t color, std::int64_t fslevel) {
    // Orange level 17 becomes red level 5, shown as stage 1, step 1. Orange level 12 becomes red
    // at stage 0, step 0.
    if (color == ColorType::Orange && fslevel >= 12) {
        color = ColorType::Red;
        fslevel -= 12;
    }
    return FsLevel{color, fslevel / 4, fslevel % 4};
}

bool checkPartnerOpenHunLing(const PartnerBaseRow& row, std::int64_t tplevel, std::int64_t fslevel,
                             bool isMainHero) {
    if (isMainHero) {
        return false;
    }
    if (row.color >= ColorType::Red) {
        return true;
    }
    // These are the thresholds `heroSkillForm` sets for an orange hero's `Gold` form, apart from
    // the promotion flag.
    return row.color == ColorType::Orange && tplevel >= 12 && fslevel >= 12 && row.goldmodelID > 0;
}

std::string colorWord(std::int64_t color) {
    static const char* const kWords[] = {"白色", "绿色", "蓝色", "紫色", "橙色", "红色", "金色", "七彩"};
    // Colours count from 1, so the range test must come before the index is shifted down.
    return color >= 1 && color <= 8 ? kWords[color - 1] : "";
}

std::string campProgressLabel(std::int64_t faction) {
    static const char* const kLabels[] = {"善良进度", "邪恶进度", "兽灵进度", "中立进度"};
    return faction >= 1 && faction <= 4 ? kLabels[faction - 1] : "";
}

std::pair<std::string, std::string> campAttributeKeys(std::int64_t faction) {
    static const char* const kSuffix[] = {"shan", "e", "shou", "zhongli"};
    if (faction < 1 || faction > 4) {
        return {};
    }
    // Both keys use the same suffix: camp 3 gives "damaddshou" and "hurtsubshou".
    return {std::string("damadd") + kSuffix[faction - 1], std::string("hurtsub") + kSuffix[faction - 1]};
}

std::pair<std::string, std::string> occupationLabelIcon(std::int64_t occupation) {
    static const std::pair<const char*, const char*> kOccupations[] = {{"物攻型", "leixing_wuli.png"},
                                                                       {"法攻型", "leixing_fashu.png"},
                                                                       {"防御型", "leixing_fangyu.png"},
                                                                       {"辅助型", "leixing_fuzhu.png"}};
    if (occupation < 1 || occupation > 4) {
        return {};
    }
    return {kOccupations[occupation - 1].first, kOccupations[occupation - 1].second};
}

double heroExperienceWorth(const PartnerBaseRow& row, std::int64_t level, double curexp) {
    double levelExp = 0;
    // Without a row for the level, the worth is still `baseexp` plus `curexp`.
    if (const PartnerShengjiRow* levelRow =
            loader().requireRow<PartnerShengjiRow>(level, "heroExperienceWorth")) {
        // Main heroes use the base column whatever their colour. Other kinds use the column of
        // their colour, and a colour outside 1 to 7 adds no level experience.
        if (IsMainPartner(row.defineid)) {
            levelExp = levelRow->total_exp_base;
        } else if (row.color >= 1 && row.color <= 7) {
            levelExp = levelRow->total_exp_color[static_cast<std::size_t>(row.color)];
        }
    }
    return levelExp + static_cast<double>(row.baseexp) + curexp;
}

std::map<std::int64_t, std::map<std::int64_t, std::vector<PartnerBaseRow*>>> heroAtlas() {
    std::map<std::int64_t, std::map<std::int64_t, std::vector<PartnerBaseRow*>>> atlas;
    for (const auto& [id, row] : loader().table<PartnerBaseRow>().rows()) {
        if (row->faction > 0 && row->shownum > 0) {
            // The pointers lead to the loader's own rows, not copies, so a change made through the
            // atlas, such as to `isActive`, is seen by other readers of the row.
            atlas[row->faction][row->color].push_back(row.get());
        }
    }
    for (auto& [faction, byColour] : atlas) {
        for (auto& [colour, kinds] : byColour) {
            // Stable sorting keeps kinds with an equal `shownum` in the order the table walk met
            // them.
            std::stable_sort(
                kinds.begin(), kinds.end(),
                [](const PartnerBaseRow* a, const PartnerBaseRow* b) { return a->shownum < b->shownum; });
        }
    }
    return atlas;
}

}  // namespace gamedata
