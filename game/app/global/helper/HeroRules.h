#pragma once

// Hero, equipment and treasure rules shared by many windows: attribute texts, the star attribute, growth
// level splits, fragments and composition, combined skills, paired heroes, what an equipment can do, the
// star rows under equipment icons and the strengthen-master tip.

#include "app/public/config/ConfigRow.h"

#include "engine/base/Node.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace GlobalFun {

// Highest growth levels of a treasure (`TreasureGrowLevelLimit`).
struct TreasureGrowLevelLimitTable {
    std::int64_t fuling = 18;
    std::int64_t duancai = 25;
};
inline constexpr TreasureGrowLevelLimitTable TreasureGrowLevelLimit{};
// The basic treasures the composition window always lists.
const std::vector<std::int64_t>& BASE_FABAO();
// Attribute key -> shown name.
std::string ProtyName(const std::string& key);

// Attributes.
std::map<std::string, std::string> getAttributeShowValue(const gamedata::AttrMap& attributes);
std::pair<std::string, std::string> getEveryAttrShowValue(const std::string& key, double value);
bool isPercentAttr(const std::string& key);
bool isFirstAttr(const std::string& key);
struct StarValue {
    std::string text;
    gamedata::AttrMap attribute;
};
// Nothing when the equipment has fewer star steps than the star level.
std::optional<StarValue> calSxAttrValue(std::int64_t equipId, std::int64_t starLevel, double starExp = 0);
std::int64_t getLimitLevelWithQH();
std::optional<std::int64_t> getLimitLevelWithJL();

// Growth levels.
struct FsLevel {
    std::int64_t color = 0;
    std::int64_t stage = 0;
    std::int64_t step = 0;
    bool operator==(const FsLevel&) const = default;
};
FsLevel getFsLevel(std::int64_t color, std::int64_t fsLevel);
std::int64_t getFsMaxlLevel(std::int64_t color);
std::pair<std::int64_t, std::int64_t> getFLLevel(std::int64_t level);
std::string getFLLevelStr(std::int64_t level);
std::pair<std::int64_t, std::int64_t> getEquipmentDjLevel(std::int64_t djLevel);

// Fragments and composition.
std::optional<std::int64_t> getFragIDWithTargetID(std::int64_t targetId);
std::int64_t getTargetIDWithFragID(std::int64_t fragId);
std::optional<std::int64_t> getWingFragIdWithTargetID(std::int64_t wingId);
std::int64_t getGoldEquipOldDefineid(std::int64_t goldId);
bool isComposeWithJueXingID(std::int64_t itemId);
struct JueXingComposeData {
    std::int64_t defineid = 0;
    std::int64_t price = 0;
    std::vector<std::int64_t> count;
    std::vector<std::int64_t> compose;  // the materials' item ids, in recipe order
};
std::optional<JueXingComposeData> getJueXingComposeData(std::int64_t itemId);
// Whether the awakening item can be made now, or by first making its first missing material.
bool getJXComIsCompose(std::int64_t itemId);
struct TreasureFragData {
    // At each position of the recipe: the player's stack count of that fragment, or nothing.
    std::vector<std::optional<std::int64_t>> list;
    std::int64_t needed = 0;
};
TreasureFragData getTreasureFragData(std::int64_t treasureId);
// Nothing for a treasure without a recipe.
std::optional<std::int64_t> getTreasureComposeMaxNum(std::int64_t treasureId);
bool FaBaoHelpIndex();

// Combined skills: the skill id and its description; nothing without a `hejiskill` row.
struct HeJiSkill {
    std::int64_t skillId = 0;
    std::string skillDesc;
};
std::optional<HeJiSkill> getHeJiSkillCfg(std::int64_t heroId, std::int64_t level = 1,
                                         std::optional<std::int64_t> form = std::nullopt);
std::optional<HeJiSkill> getChaoHeJiSkillCfg(std::int64_t heroId, std::int64_t skillId,
                                             std::int64_t level = 1);

// Heroes.
std::pair<bool, std::vector<std::int64_t>> getBothPartner(std::int64_t heroId);
bool isBothPartner(std::int64_t otherId, std::int64_t heroId);
// The unit must exist in the hero list (a ScriptError otherwise).
bool checkPartnerOpenHunLing(const std::string& uuid);

// Equipment.
bool isCanSx(const std::string& uuid);
bool isCanCl(const std::string& uuid);
// (can forge now, colour qualifies)
std::pair<bool, bool> isCanDj(const std::string& uuid, bool tellPlayer = false);
void setEqXingxing(engine::Node* node, float scale, float offsetX, float offsetY, std::int64_t stars);
void setEqXingxingHasEmpty(engine::Node* node, float scale, float offsetX, float offsetY, std::int64_t stars,
                           std::int64_t slots);

// Strengthen master.
struct MasterData {
    std::map<int, std::int64_t> srcData;
    std::map<int, std::int64_t> curData;
};
struct TipEntry {
    int style = 0;  // 2 the rich-text title, 1 the lines
    std::string text;
};
std::vector<TipEntry> getStrengthMaterTips(const MasterData& masterData, int category);

}  // namespace GlobalFun
