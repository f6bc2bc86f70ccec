/*
 * Turns an equipment definition and its forging level into plain values that can be drawn: costs,
 * orb and ring states, labels and comparison rows. The functions hold no state; they read the
 * config tables, and heldOf also reads the inventory. A level is split into stage and step by
 * GlobalFun::getEquipmentDjLevel, while topLevel decides where forging ends and gold begins. The
 * comparison rows first settle which definitions stand left and right, take the attribute name
 * from the red or pre-gold one, and format both sides through the same helpers.
 */
#include "app/ui/bag/EquipForgeRules.h"

#include "app/global/helper/Checks.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemValue.h"
#include "app/public/config/EquipmentTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/GrowthTables.h"
#include "app/public/config/ItemTables.h"
#include "app/public/enum/RewardEnums.h"

#include <array>

namespace EquipForgeRules {

namespace {
// Sizes both tables below and is the modulus of the element ring, so a new stage needs an entry in
// each table.
constexpr std::int64_t kStages = 5;
constexpr std::int64_t kStepOrbs = 4;
constexpr std::array<std::string_view, kStages> kElementImages = {"fushi3", "fushi1", "fushi5", "fushi2",
                                                                  "fushi4"};
constexpr std::array<int, kStages> kStageAnimations = {2, 0, 4, 1, 3};

// Null when the loader has no such row, for which the callers below each have a fallback.
const gamedata::EquipmentBaseRow* baseRow(std::int64_t defineid) {
    return gamedata::loader().row<gamedata::EquipmentBaseRow>(defineid);
}
}  // namespace

std::vector<CostEntry> getDJCost(std::int64_t defineid, std::int64_t level) {
    // This guard shares its limit with turnsGold, so a piece that counts as gold has no next cost.
    if (level >= topLevel()) {
        return {};
    }
    const std::optional<gamedata::ForgingCost> cost = gamedata::forgingCost(level);
    if (!cost) {
        return {};
    }
    const std::int64_t fragment = gamedata::getFragIDWithTargetID(defineid).value_or(0);
    // The material comes first and the fragments second. With no known fragment the id is 0, but
    // the entry is still listed.
    return {CostEntry{cost->material.id, cost->material.enctype, cost->material.num, false},
            CostEntry{fragment, ItemShowType::equipmentsp, cost->ownFragments, true}};
}

double heldOf(const CostEntry& entry) {
    if (entry.fragment) {
        return static_cast<double>(InventoryData::get().GetItemCount(ItemShowType::equipmentsp, entry.id));
    }
    // A reward type has to be translated into a show type before it can be counted; one without a
    // show type counts as 0 held.
    const auto [listedId, showType] = GlobalFun::rewardType2ItemShowType(entry.id, entry.kind);
    return showType ? GlobalFun::getGoodsCount(*showType, listedId) : 0;
}

std::int64_t topLevel() {
    return gamedata::forgingMaxLevel();
}

bool turnsGold(std::int64_t level) {
    return level >= topLevel();
}

std::string levelLabel(std::int64_t level) {
    const auto [stage, step] = GlobalFun::getEquipmentDjLevel(level);
    return "当前" + std::to_string(stage) + "阶" + std::to_string(step) + "级";
}

Orbs stepOrbs(std::int64_t level) {
    const std::int64_t step = GlobalFun::getEquipmentDjLevel(level).second;
    Orbs orbs;
    for (std::int64_t i = 1; i <= kStepOrbs; ++i) {
        orbs.lit.push_back(i <= step);
        orbs.lines.push_back(i + 1 <= step);
    }
    return orbs;
}

std::vector<Ball> elementRing(std::int64_t level) {
    const std::int64_t stage = GlobalFun::getEquipmentDjLevel(level).first;
    // Both the gold case and the cap keep the start at 5 or below.
    const std::int64_t inProgress = turnsGold(level) ? kStages : std::min(stage + 1, kStages);
    std::vector<Ball> ring;
    for (std::int64_t i = 0; i < kStages; ++i) {
        // Subtracting 1 before the modulo and adding it after keeps the result in 1 to 5. With
        // stage 2 done the ring starts at 3 and runs 3, 4, 5, 1, 2: balls 4 and 5 are grey, 1 and
        // 2 are lit, and 3 is neither.
        const std::int64_t ballStage = (inProgress - 1 + i) % kStages + 1;
        ring.push_back(Ball{ballStage, ballStage > stage + 1, ballStage <= stage});
    }
    return ring;
}

std::string elementImage(std::int64_t stage) {
    // Checked before the cast, since stage 0 would otherwise become a huge unsigned index.
    if (stage < 1 || stage > kStages) {
        return {};
    }
    return std::string(kElementImages[static_cast<std::size_t>(stage - 1)]);
}

int stageAnimation(std::int64_t stage) {
    // Failure is -1 because 0 is a real animation, the one of stage 2.
    return stage < 1 || stage > kStages ? -1 : kStageAnimations[static_cast<std::size_t>(stage - 1)];
}

gamedata::AttrMap forgingGains(std::int64_t defineid, std::int64_t oldLevel, std::int64_t newLevel) {
    const gamedata::AttrMap before = itemloader::GetItemValueDJ(defineid, oldLevel);
    gamedata::AttrMap gains;
    // Walks the new level's attributes, so one that only the old level had gets no entry. Gains of
    // zero stay in the map.
    for (const auto& [key, value] : itemloader::GetItemValueDJ(defineid, newLevel)) {
        gains[key] = value - gamedata::attribute(before, key);
    }
    return gains;
}

ForgePair forgePair(std::int64_t defineid) {
    const gamedata::EquipmentBaseRow* row = baseRow(defineid);
    if (row != nullptr && row->color == gamedata::ColorType::Gold) {
        return {gamedata::getGoldEquipOldDefineid(defineid), defineid};
    }
    // An unknown definition comes back as its own red side with gold 0.
    return {defineid, row != nullptr ? row->goldID : 0};
}

std::string mainAttribute(std::int64_t defineid) {
    const gamedata::EquipmentBaseRow* row = baseRow(defineid);
    if (row == nullptr || row->basevalue.empty()) {
        return {};
    }
    std::string key;
    // Each pass overwrites the key, which leaves the last one in the map's order.
    for (const auto& [name, value] : row->basevalue) {
        key = std::string(name);
    }
    return key;
}

namespace {
std::string shown(const std::string& key, double value) {
    return GlobalFun::getEveryAttrShowValue(key, value).second;
}
std::string shownOf(const gamedata::AttrMap& map, const std::string& key) {
    return shown(key, gamedata::attribute(map, key));
}
gamedata::AttrMap growthOf(std::int64_t defineid) {
    const gamedata::EquipmentBaseRow* row = baseRow(defineid);
    return row != nullptr ? row->qhlevelvalue : gamedata::AttrMap{};
}
// Position and colour come from the definition, not the record, so the same jewel data can give
// different values for red and gold.
gamedata::AttrMap jewelOf(std::int64_t defineid, const pkt::EquipJewelData& jewel) {
    const gamedata::EquipmentBaseRow* row = baseRow(defineid);
    return row != nullptr ? itemloader::GetEquipJewelAttr(row->pos, row->color, jewel) : gamedata::AttrMap{};
}
}  // namespace

std::vector<CompareRow> previewRows(const pkt::InventoryEquipment& record) {
    const auto [red, gold] = forgePair(record.defineid);
    const std::string key = mainAttribute(red);
    const std::string name = GlobalFun::ProtyName(key);
    // Forging level 0 keeps the forging bonus out of the base row, as it has a row of its own
    // below.
    const auto base = [&](std::int64_t defineid) {
        return shownOf(
            itemloader::GetItemValueAndFactor(defineid, record.level, record.jllevel, 0).attributes, key);
    };
    std::vector<CompareRow> rows;
    rows.push_back({"基础" + name + ":", base(red), base(gold)});
    rows.push_back({name + "成长" + ":", shownOf(growthOf(red), key), shownOf(growthOf(gold), key)});
    CompareRow forging{"煅金" + name + ":", "", ""};
    const gamedata::AttrMap top = itemloader::GetItemValueDJ(red, topLevel());
    // The title follows the attribute that forging raises, which need not be the main one. If
    // there are several the last stays; if there is none the row keeps its default title and two
    // empty values.
    for (const auto& [attr, value] : itemloader::GetItemValueDJ(red, record.djlevel)) {
        const std::string attrKey(attr);
        forging = {"煅金" + GlobalFun::ProtyName(attrKey) + ":", shown(attrKey, value),
                   shownOf(top, attrKey)};
    }
    rows.push_back(forging);
    rows.push_back({"精炼" + name + ":", shownOf(itemloader::GetItemValueJL(red, record.jllevel), key),
                    shownOf(itemloader::GetItemValueJL(gold, record.jllevel), key)});
    rows.push_back({"淬炼" + name + ":", shownOf(jewelOf(red, record.jewel), key),
                    shownOf(jewelOf(gold, record.jewel), key)});
    return rows;
}

std::vector<CompareRow> promotionRows(const pkt::InventoryEquipment& record) {
    const std::int64_t gold = record.defineid;
    const std::int64_t old = gamedata::getGoldEquipOldDefineid(gold);
    const std::string key = mainAttribute(old);
    const std::string name = GlobalFun::ProtyName(key);
    // Both sides are worked out at the top forging level, whatever the record's djlevel, so the
    // row shows only what the change of definition brings.
    const auto withTop = [&](std::int64_t defineid) {
        return shownOf(
            itemloader::GetItemValueAndFactor(defineid, record.level, record.jllevel, topLevel()).attributes,
            key);
    };
    return {
        {name, withTop(old), withTop(gold)},
        {name + "成长", shownOf(growthOf(old), key), shownOf(growthOf(gold), key)},
        {"精炼" + name, shownOf(itemloader::GetItemValueJL(old, record.jllevel), key),
         shownOf(itemloader::GetItemValueJL(gold, record.jllevel), key)},
    };
}

}  // namespace EquipForgeRules
