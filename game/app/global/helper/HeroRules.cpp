/*
 * Answers rule and display questions about heroes, equipment, treasures and awakening items, and
 * draws the star rows on icons. The functions read the config tables, the bag and the player
 * record and keep no changing state of their own, so an answer holds only for the moment of the
 * call. Attribute values go through attributeText, which picks percent or whole-number form, and
 * their keys through ProtyName for the label; the mastery tips at the end join the two. Missing
 * data mostly gives an empty or false result, but checkPartnerOpenHunLing throws.
 */
#include "app/global/helper/HeroRules.h"
#include "app/public/bagsystem/BagServices.h"

#include "app/global/CoreHooks.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ComposeView.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/RichText.h"
#include "app/public/bagsystem/BagTables.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/EquipmentTables.h"
#include "app/public/config/FieldParsers.h"
#include "app/public/config/GrowthTables.h"
#include "app/public/config/HeroTables.h"
#include "app/public/config/ItemTables.h"
#include "app/public/config/SkillTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "engine/base/Crash.h"
#include "engine/base/WholeNumber.h"
#include "engine/ui/Sprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace GlobalFun {
namespace {

using gamedata::loader;

// The attributes shown as whole numbers. isPercentAttr takes every key missing here for a
// fraction, so a new flat attribute has to be added, or a value of 50 would read 5000.0%.
constexpr std::array<std::string_view, 9> kPlainAttributes{
    "addanger", "anger", "atk", "atkanger", "color", "def", "maxanger", "maxhp", "mdef"};
constexpr std::array<std::string_view, 8> kFirstAttributes{"atk",   "atkpercent",   "def",  "defpercent",
                                                           "maxhp", "maxhppercent", "mdef", "mdefpercent"};
// Base of the star tags: star i carries kStarTag + i, counted from 1, which lets a redraw find and
// remove the stars of the call before.
constexpr int kStarTag = 10101;
constexpr int kMaxShownStars = 7;
constexpr const char* kStar = "ui/yangcheng/xingxing.png";
constexpr const char* kStarPlace = "ui/yangcheng/xingxingdi.png";
constexpr const char* kUpgradedStar = "common/xing02.png";
// Deep enough for any real recipe chain; a cycle in the data ends here instead of recursing forever.
constexpr int kMaxComposeDepth = 16;

// Without a showTips hook the message is dropped silently.
void tell(const std::string& text) {
    if (CoreHooks::get().showTips) {
        CoreHooks::get().showTips(text);
    }
}

bag::EquipPtr equipmentUnit(const std::string& uuid) {
    return InventoryData::get().GetEquipDataWithUUID(uuid);
}

// The star level sits in the first exdata entry; a unit with no entry counts as zero stars.
std::int64_t starLevelOf(const bag::EquipRecord& unit) {
    return unit.data.exdata.empty() ? 0 : unit.data.exdata.front().upstarlevel;
}

// Percent attributes are stored as fractions: 0.125 becomes "12.5%". The others lose their
// decimals and get no sign.
std::string attributeText(const std::string& key, double value) {
    if (isPercentAttr(key)) {
        return fmt::format("{:.1f}%", value * 100);
    }
    return fmt::format("{}", engine::floorWhole(value));
}

// Through the compose view of the awakening compose window, which touches no state.
bool composable(std::int64_t itemId, int depth) {
    if (depth > kMaxComposeDepth) {
        return false;
    }
    const ComposeView view = makeComposeView(itemId, 1);
    if (!view.isCompose) {
        return false;
    }
    for (const ComposeItem& material : view.materials) {
        if (material.haveCount < material.shouldCount) {
            return composable(material.defineid, depth + 1);
        }
    }
    // Reached only when no material is short, so the price of this one level is the last
    // condition.
    return static_cast<double>(view.price) <= PlayerData::get().getBind();
}

// The index becomes part of the tag, so it must stay within the range the callers clear before
// drawing.
void placeStar(engine::Node& node, int index, const char* texture, float scale, float x, float y) {
    auto star = engine::ui::Sprite::create(texture);
    star->setScale(scale);
    star->setPosition(x, y);
    node.addChild(star, 0, kStarTag + index);
}

}  // namespace

const std::vector<std::int64_t>& BASE_FABAO() {
    static const std::vector<std::int64_t> treasures{11001, 11009};
    return treasures;
}

// A key without a label comes back unchanged, so an unknown attribute shows its raw key instead of
// an empty text.
std::string ProtyName(const std::string& key) {
    static const std::map<std::string, std::string, std::less<>> names{
        {"atk", "攻击"},
        {"def", "物防"},
        {"mdef", "法防"},
        {"maxhp", "生命"},
        {"atkpercent", "攻击加成"},
        {"defpercent", "物防加成"},
        {"mdefpercent", "法防加成"},
        {"maxhppercent", "生命加成"},
        {"hit", "命中"},
        {"dodge", "闪避"},
        {"crichance", "暴击"},
        {"anticrichance", "抗暴"},
        {"damadd", "伤害加成"},
        {"damsub", "伤害减免"},
        {"hurtadd", "受伤加深"},
        {"hurtsub", "受伤减免"},
        {"pvpdamadd", "PVP伤害加成"},
        {"pvpdamsub", "PVP伤害减免"},
        {"damadde", "灭邪"},
        {"hurtsube", "抗邪"},
        {"damaddshan", "灭善"},
        {"hurtsubshan", "抗善"},
        {"damaddshou", "灭兽"},
        {"hurtsubshou", "抗兽"},
        {"damaddzhongli", "灭中"},
        {"hurtsubzhongli", "抗中"},
        {"anger", "怒气"},
        {"maxanger", "怒气上限"},
        {"atkanger", "攻击回怒"},
        {"speed", "速度"},
    };
    const auto found = names.find(key);
    return found == names.end() ? key : found->second;
}

std::map<std::string, std::string> getAttributeShowValue(const gamedata::AttrMap& attributes) {
    std::map<std::string, std::string> shown;
    for (const auto& [key, value] : attributes) {
        shown[key] = attributeText(key, value);
    }
    return shown;
}

std::pair<std::string, std::string> getEveryAttrShowValue(const std::string& key, double value) {
    return {ProtyName(key), attributeText(key, value)};
}

bool isPercentAttr(const std::string& key) {
    return std::find(kPlainAttributes.begin(), kPlainAttributes.end(), key) == kPlainAttributes.end();
}

bool isFirstAttr(const std::string& key) {
    return std::find(kFirstAttributes.begin(), kFirstAttributes.end(), key) != kFirstAttributes.end();
}

// Adds up the bonus of every completed star and a share of the one in progress. No value comes
// back for equipment without star rows or for a level beyond the last row. The text and the
// one-entry map carry the same total, under the attribute named in the first row.
std::optional<StarValue> calSxAttrValue(std::int64_t equipId, std::int64_t starLevel, double starExp) {
    const auto steps = gamedata::starRows(equipId);
    if (steps.empty() || static_cast<std::int64_t>(steps.size()) < starLevel) {
        return std::nullopt;
    }
    double value = 0;
    for (std::int64_t i = 0; i < starLevel; ++i) {
        value += steps[static_cast<std::size_t>(i)]->equip_maxatk +
                 steps[static_cast<std::size_t>(i)]->equip_extatk;
    }
    // At the top level there is no next row, so experience adds nothing. Below it the share is
    // linear and counts equip_maxatk only: 30 of 100 experience with an equip_maxatk of 50 adds
    // 15. The row's equip_extatk joins once the star is complete. The check on equip_maxexp avoids
    // a division by zero.
    if (starLevel < static_cast<std::int64_t>(steps.size())) {
        const auto* next = steps[static_cast<std::size_t>(starLevel)];
        if (next->equip_maxexp > 0) {
            value += starExp / next->equip_maxexp * next->equip_maxatk;
        }
    }
    const std::string& key = steps.front()->equip_maxtype;
    return StarValue{attributeText(key, value), gamedata::AttrMap{{key, value}}};
}

// Twice the player level: 80 at level 40.
std::int64_t getLimitLevelWithQH() {
    return 2 * static_cast<std::int64_t>(PlayerData::get().getLevel());
}

std::optional<std::int64_t> getLimitLevelWithJL() {
    return std::nullopt;
}

FsLevel getFsLevel(std::int64_t color, std::int64_t fsLevel) {
    const gamedata::FsLevel level = gamedata::getFsLevel(color, fsLevel);
    return {level.color, level.stage, level.step};
}

std::int64_t getFsMaxlLevel(std::int64_t color) {
    return gamedata::getFsMaxlLevel(color);
}

// Six levels make a grade and steps run from 0 to 5, so level 13 is grade 2, step 1.
std::pair<std::int64_t, std::int64_t> getFLLevel(std::int64_t level) {
    return {level / 6, level % 6};
}

std::string getFLLevelStr(std::int64_t level) {
    const auto [grade, step] = getFLLevel(level);
    // The grade is clamped to the list of names, so a level past the last grade keeps the last
    // name instead of reading outside the array.
    const std::size_t gradeIndex = static_cast<std::size_t>(
        std::clamp<std::int64_t>(grade, 0, static_cast<std::int64_t>(GlobaVar::kFaBaoSkillLevel.size()) - 1));
    // At the level limit and above the step is fixed at 5, because the remainder would start again
    // from 0 at a multiple of six.
    const std::int64_t shownStep = level >= TreasureGrowLevelLimit.fuling ? 5 : step;
    return std::string(GlobaVar::kFaBaoSkillLevel[gradeIndex]) + std::to_string(shownStep) + "级";
}

// Five levels make a stage: level 7 gives stage 1, step 2.
std::pair<std::int64_t, std::int64_t> getEquipmentDjLevel(std::int64_t djLevel) {
    return {djLevel / 5, djLevel % 5};
}

std::optional<std::int64_t> getFragIDWithTargetID(std::int64_t targetId) {
    return gamedata::getFragIDWithTargetID(targetId);
}

std::int64_t getTargetIDWithFragID(std::int64_t fragId) {
    return gamedata::getTargetIDWithFragID(fragId);
}

// The fragment id is the second field of the dash-separated recipe text, so "1-5012-20" would give
// 5012. An empty recipe or one with a single field gives no id.
std::optional<std::int64_t> getWingFragIdWithTargetID(std::int64_t wingId) {
    const auto* wing = loader().row<bag::WingsRow>(wingId);
    if (wing == nullptr || wing->hecheng.empty()) {
        return std::nullopt;
    }
    const std::vector<std::string> fields = gamedata::SplitString(wing->hecheng, '-');
    if (fields.size() < 2) {
        return std::nullopt;
    }
    // std::stoll throws on text that is not a number or is out of range; both count as no
    // fragment.
    try {
        return std::stoll(fields[1]);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::int64_t getGoldEquipOldDefineid(std::int64_t goldId) {
    return gamedata::getGoldEquipOldDefineid(goldId);
}

bool isComposeWithJueXingID(std::int64_t itemId) {
    const auto* row = loader().row<gamedata::CommodityRow>(itemId);
    return row != nullptr && row->makeID.size() > 3;
}

// The compose and count lists run in parallel: entry i of count is the need for entry i of
// compose. Both keep the recipe's order, so neither may be sorted alone.
std::optional<JueXingComposeData> getJueXingComposeData(std::int64_t itemId) {
    const auto* row = loader().row<gamedata::CommodityRow>(itemId);
    const auto recipe = row != nullptr ? gamedata::awakeningRecipe(*row) : std::nullopt;
    if (!recipe) {
        return std::nullopt;
    }
    JueXingComposeData data;
    data.defineid = itemId;
    data.price = recipe->price;
    for (const auto& [material, need] : recipe->ingredients) {
        data.compose.push_back(material);
        data.count.push_back(need);
    }
    return data;
}

bool getJXComIsCompose(std::int64_t itemId) {
    return composable(itemId, 0);
}

// One list entry per recipe fragment, in recipe order. A fragment the player lacks is an empty
// optional, not 0, and getTreasureComposeMaxNum relies on that. Without a recipe the data stays at
// its defaults.
TreasureFragData getTreasureFragData(std::int64_t treasureId) {
    TreasureFragData data;
    const std::vector<std::int64_t>* recipe = gamedata::GetSpCompose(treasureId);
    if (recipe == nullptr) {
        return data;
    }
    data.needed = static_cast<std::int64_t>(recipe->size());
    for (const std::int64_t fragment : *recipe) {
        const std::int64_t held = InventoryData::get().GetItemCount(ItemShowType::fabaosp, fragment);
        data.list.push_back(held > 0 ? std::optional(held) : std::nullopt);
    }
    return data;
}

// Each compose is counted as one of every fragment, so the scarcest sets the limit: holding 3, 5
// and 2 gives 2. No value means the treasure has no recipe, while 0 means a fragment is missing.
std::optional<std::int64_t> getTreasureComposeMaxNum(std::int64_t treasureId) {
    if (gamedata::GetSpCompose(treasureId) == nullptr) {
        return std::nullopt;
    }
    const TreasureFragData data = getTreasureFragData(treasureId);
    // Here -1 marks that no count has been seen yet; the final max turns it into 0 for an empty
    // recipe.
    std::int64_t most = -1;
    for (const auto& held : data.list) {
        if (!held) {
            return 0;
        }
        most = most < 0 ? *held : std::min(most, *held);
    }
    return std::max<std::int64_t>(most, 0);
}

// True when treasure 11009 leads the list sorted by colour and the player holds no fragment with
// part number 1 for it.
bool FaBaoHelpIndex() {
    // Treasures the player holds fragments of, by part number, then the basic ones.
    std::vector<std::int64_t> treasures;
    std::map<std::int64_t, std::set<std::int64_t>> parts;
    for (const auto& [defineid, stack] : InventoryData::get().stacks(ItemShowType::fabaosp)) {
        const gamedata::CommodityRow* row = stack->row;
        if (row == nullptr || row->sp_target == 0) {
            continue;
        }
        // The parts map also serves as the record of treasures already listed, so several
        // fragments of one treasure add it once. This test has to come before the insert below,
        // which creates the entry.
        if (parts.find(row->sp_target) == parts.end()) {
            treasures.push_back(row->sp_target);
        }
        parts[row->sp_target].insert(row->sp_partid);
    }
    for (const std::int64_t basic : BASE_FABAO()) {
        if (parts.find(basic) == parts.end()) {
            treasures.push_back(basic);
            // Creates an empty set, marking the basic treasure as listed with no parts held.
            parts[basic];
        }
    }
    const auto colour = [](std::int64_t treasure) {
        const auto* row = loader().row<gamedata::EquipmentBaseRow>(treasure);
        return row != nullptr ? row->color : 0;
    };
    // Highest colour first. The stable sort keeps treasures of equal colour in the order they were
    // added, so those with held fragments stay ahead of the basic ones added after them; this can
    // decide which one is in front.
    std::stable_sort(treasures.begin(), treasures.end(),
                     [&](std::int64_t a, std::int64_t b) { return colour(a) > colour(b); });
    return !treasures.empty() && treasures.front() == 11009 && parts[11009].count(1) == 0;
}

// An absent form is looked up as form 0, and a skill without text gets an empty string.
std::optional<HeJiSkill> getHeJiSkillCfg(std::int64_t heroId, std::int64_t level,
                                         std::optional<std::int64_t> form) {
    const auto skill = gamedata::getHeJiSkillCfg(heroId, level, form.value_or(0));
    if (!skill) {
        return std::nullopt;
    }
    return HeJiSkill{skill->skillId, skill->text.value_or("")};
}

std::optional<HeJiSkill> getChaoHeJiSkillCfg(std::int64_t heroId, std::int64_t skillId, std::int64_t level) {
    const auto skill = gamedata::getChaoHeJiSkillCfg(heroId, skillId, level);
    if (!skill) {
        return std::nullopt;
    }
    return HeJiSkill{skill->skillId, skill->text.value_or("")};
}

// Zeros in the row are skipped as empty places. The flag is true exactly when the list has
// entries, so a missing row gives false and an empty list.
std::pair<bool, std::vector<std::int64_t>> getBothPartner(std::int64_t heroId) {
    std::vector<std::int64_t> partners;
    if (const auto* row = loader().row<gamedata::PartnerBaseRow>(heroId)) {
        for (const std::int64_t other : row->bothpartner) {
            if (other != 0) {
                partners.push_back(other);
            }
        }
    }
    return {!partners.empty(), partners};
}

// The test runs one way: it searches the list of heroId for otherId, so swapping the arguments may
// change the answer.
bool isBothPartner(std::int64_t otherId, std::int64_t heroId) {
    const auto partners = getBothPartner(heroId).second;
    return std::find(partners.begin(), partners.end(), otherId) != partners.end();
}

// Unlike the equipment checks below, an unknown uuid or a unit without its table row raises a
// script error, so callers must pass a hero that is in the bag.
bool checkPartnerOpenHunLing(const std::string& uuid) {
    const bag::HeroPtr unit = InventoryData::get().GetHeroDataWithUUID(uuid);
    if (!unit || unit->row == nullptr) {
        throw engine::ScriptError("checkPartnerOpenHunLing: no hero " + uuid);
    }
    const bag::HeroPtr own = BagServices::mainHero();
    // Compares the kind, not the uuid, so another copy of the main hero's kind counts too.
    const bool ownKind = own && own->data.defineid == unit->data.defineid;
    return gamedata::checkPartnerOpenHunLing(*unit->row, unit->data.tplevel, unit->data.fslevel, ownKind);
}

bool isCanSx(const std::string& uuid) {
    const bag::EquipPtr unit = equipmentUnit(uuid);
    return unit && !gamedata::starRows(unit->data.defineid).empty();
}

bool isCanCl(const std::string& uuid) {
    const bag::EquipPtr unit = equipmentUnit(uuid);
    return unit && unit->row != nullptr && unit->row->color >= gamedata::ColorType::Orange;
}

// The first flag says whether the unit can be forged now, the second whether forging applies to it
// at all. Below red colour both are false and no tip is shown. A red unit with 4 stars gives false
// and true, with a tip if asked for.
std::pair<bool, bool> isCanDj(const std::string& uuid, bool tellPlayer) {
    const bag::EquipPtr unit = equipmentUnit(uuid);
    if (!unit || unit->row == nullptr || unit->row->color < gamedata::ColorType::Red) {
        return {false, false};
    }
    if (starLevelOf(*unit) < 5) {
        if (tellPlayer) {
            tell(std::string(gamedata::kForgingNeedsStars));
        }
        return {false, true};
    }
    if (static_cast<std::int64_t>(unit->data.djlevel) >= GlobaVar::kGlobalVar_MaxDjLevel()) {
        if (tellPlayer) {
            tell(std::string(gamedata::kForgingAtTop));
        }
        return {false, true};
    }
    return {true, true};
}

// Draws one row of at most seven stars, centred on the node. Stars beyond seven replace plain ones
// from the left with the upgraded picture: 9 stars show two upgraded and five plain.
void setEqXingxing(engine::Node* node, float /*scale*/, float offsetX, float offsetY, std::int64_t stars) {
    if (node == nullptr) {
        return;
    }
    // All seven possible tags are cleared, not just the new count, so a drop from 6 stars to 3
    // leaves none behind.
    for (int tag = kStarTag + 1; tag <= kStarTag + kMaxShownStars; ++tag) {
        node->removeChildByTag(tag);
    }
    const int shown = static_cast<int>(std::clamp<std::int64_t>(stars, 0, kMaxShownStars));
    // Stars are drawn at half size and overlap by the gap. More than five move closer together:
    // with a picture 60 wide the step is 20 for five stars and 15 for six or seven.
    const float gap = shown > 5 ? 15 : 10;
    const engine::Size starSize = engine::ui::Sprite::create(kStar)->getContentSize();
    const float step = starSize.width * 0.5f - gap;
    // Moves left from the centre by half the distance between the first and last star, so three
    // stars with a step of 20 start 20 left of it.
    const float start =
        node->getContentSize().width * 0.5f * node->getScaleX() - step * static_cast<float>(shown - 1) * 0.5f;
    for (int i = 1; i <= shown; ++i) {
        const bool upgraded = i + kMaxShownStars <= stars;
        placeStar(*node, i, upgraded ? kUpgradedStar : kStar, 0.5f,
                  start + step * static_cast<float>(i - 1) + offsetX,
                  starSize.height * 0.5f * 0.5f + offsetY);
    }
}

// Draws a fixed number of places and fills the first ones, so 3 stars in 5 slots give three stars
// and two empty places. Stars beyond the slots add no places, but from the eighth on they upgrade
// places from the left.
void setEqXingxingHasEmpty(engine::Node* node, float scale, float offsetX, float offsetY, std::int64_t stars,
                           std::int64_t slots) {
    if (node == nullptr) {
        return;
    }
    const int places = static_cast<int>(std::max<std::int64_t>(slots, 0));
    // At least five tags are cleared, even when fewer slots are asked for now.
    for (int tag = kStarTag + 1; tag <= kStarTag + std::max(5, places); ++tag) {
        node->removeChildByTag(tag);
    }
    const engine::Size starSize = engine::ui::Sprite::create(kStarPlace)->getContentSize();
    const float step = starSize.width * scale;
    const float start = node->getContentSize().width * 0.5f * node->getScaleX() -
                        step * static_cast<float>(places - 1) * 0.5f;
    for (int i = 1; i <= places; ++i) {
        const char* texture = i <= stars ? kStar : kStarPlace;
        if (i + kMaxShownStars <= stars) {
            texture = kUpgradedStar;
        }
        placeStar(*node, i, texture, scale, start + step * static_cast<float>(i - 1) + offsetX,
                  starSize.height * scale * 0.5f + offsetY);
    }
}

// Compares the bonus of a mastery category at its old and new level and returns two tips: the
// title with the level reached, then the gains, one per line. The gains text is empty when nothing
// rose.
std::vector<TipEntry> getStrengthMaterTips(const MasterData& masterData, int category) {
    static const std::map<int, std::string> kNames{{1, "装备强化共鸣"},
                                                   {2, "装备精炼共鸣"},
                                                   {3, "宝物强化共鸣"},
                                                   {4, "宝物精炼共鸣"},
                                                   {5, "装备淬炼共鸣"}};
    const auto levelOf = [category](const std::map<int, std::int64_t>& data) {
        const auto found = data.find(category);
        return found == data.end() ? std::int64_t{0} : found->second;
    };
    const std::int64_t oldLevel = levelOf(masterData.srcData);
    const std::int64_t newLevel = levelOf(masterData.curData);
    const auto bonusOf = [category](std::int64_t level) {
        return CoreHooks::helper().strengthenMasterBonus(category, level);
    };
    const gamedata::AttrMap before = bonusOf(oldLevel);
    const gamedata::AttrMap after = bonusOf(newLevel);
    gamedata::AttrMap gains;
    for (const auto& [key, value] : after) {
        // Magic defence gets no line of its own; the def line below is labelled with the general
        // word for defence instead of ProtyName's physical one.
        if (key == "mdef") {
            continue;
        }
        // Only the increase is shown: going from 100 to 120 gives +20. Unchanged or lower
        // attributes are left out.
        const double gain = value - gamedata::attribute(before, key);
        if (gain > 0) {
            gains[key] = gain;
        }
    }
    std::string lines;
    // The shown map is ordered by key, so the lines follow the attribute keys alphabetically, not
    // the labels.
    for (const auto& [key, shown] : getAttributeShowValue(gains)) {
        if (!lines.empty()) {
            lines += "\n";
        }
        lines += (key == "def" ? std::string("防御") : ProtyName(key)) + "+" + shown;
    }
    const auto name = kNames.find(category);
    const std::string title = makeRichTextFontData(name == kNames.end() ? "" : name->second, 24, "FFFF00") +
                              makeRichTextFontData(std::to_string(newLevel), 24, "90EE90") +
                              makeRichTextFontData("级达成", 24, "FFFFFF");
    return {TipEntry{2, title}, TipEntry{1, lines}};
}

}  // namespace GlobalFun
