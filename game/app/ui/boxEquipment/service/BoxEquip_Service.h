#pragma once

#include "app/public/AQPacket.h"
#include "app/public/config/HiddenWeaponTables.h"
#include "app/ui/boxEquipment/BoxEquipment.h"
#include "engine/armature/Armature.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The hidden-weapon service: the requests and the handlers of the eight hidden-weapon messages, which keep
// BoxEquip_boxData and the formation runtime current and fire the hidden-weapon events; the state queries
// and list builders the screens share; and the lookups that derive names, costs, caps, attributes, bonuses,
// masters, stages, skills and sets from the hidden-weapon tables. Lookups read the tables and the store
// afresh on every call. A lookup whose row is missing raises (engine::ScriptError) with the row named, so
// the action that asked stops.
namespace BoxEquip_Service {

// ---- state ----
std::size_t getCountByBoxDefineid(std::int64_t defineid);
// Some owned weapon stands in no slot.
bool isThereAnyBoxEquipCanEquipOn();
// Battle slot first, then protection slots, then quality, stage, level, each descending.
std::vector<pkt::AQItem> createNewBoxDataListForBoxPageList();
// The held pieces (`ItemShowType::aq`): the composable ones first, each group by ascending id.
std::vector<std::int64_t> createNewBoxPieceListForBoxPageList();
// Unplaced weapons (rebirth: only those strengthened or advanced), lowest quality, stage, level, type first.
std::vector<pkt::AQItem> getBoxEquipRecoverDataList();
std::vector<pkt::AQItem> getBoxEquipRebornDataList();
// Remove a decomposed or reborn weapon and fire on_delete_box_equip; false (logged) when not stored.
bool recoverTheBoxEquipByUUID(const std::string& uuid);
bool rebornTheBoxEquipByUUID(const std::string& uuid);
// The open level of function 75 (20 when it has none).
std::int64_t getBattleOnLevelLimit();
std::int64_t getLevelUpLevelLimit();
std::int64_t getStageUpLevelLimit();
// Function 76: placing weapons into the protection slots.
bool isEquipOnAvailable();
bool isLevelUpAvailable();
bool isStageUpAvailable();

// ---- names and pictures (those of a weapon row by id are declared with the public header) ----
std::string getBoxIconFullPathByUUID(const std::string& uuid);
std::string getBoxImageFullPathByDefineid(std::int64_t id);
std::string getBigImageFullPathByDefineid(std::int64_t id);
// With the stage: "name+stage" from stage 1.
std::string getBoxEquipNameByUUID(const std::string& uuid, bool withStage = false);
std::string getBoxEquipDesByUUID(const std::string& uuid);
std::int64_t getBoxEquipQualityByUUID(const std::string& uuid);
std::int64_t getBoxEquipDefineidByUUID(const std::string& uuid);
std::int64_t getBoxEquipLevel(const std::string& uuid);
std::int64_t getBoxEquipStage(const std::string& uuid);
pkt::AQItem getBoxEquipDataCpyByUUID(const std::string& uuid);
// The weapon row's `armature_name` from the effect folder (as `createBoxEquipArmatureByDefineid`).
engine::Armature::Ptr createBoxEquipArmatureByUUID(const std::string& uuid,
                                                   const std::string& movement = "Animation1");

// ---- pieces ----
std::string getBoxPieceName(std::int64_t piece);
std::int64_t getBoxPieceNameQuality(std::int64_t piece);
std::string getBoxPieceDescription(std::int64_t piece);
// The weapon a piece makes (its `sp_target`), the pieces held, and the pieces one weapon needs (the weapon's
// `composeuse` count; 0 without a row).
std::int64_t getBoxPieceComposeTargetDefineid(std::int64_t piece);
std::int64_t getBoxPieceCount(std::int64_t piece);
std::int64_t getBoxPieceCountNeedForCompose(std::int64_t piece);
std::string getBoxPieceIconFullPath(std::int64_t piece);
bool isBoxPieceCanCompose(std::int64_t piece);
bool isAnyBoxPieceCanComposeInPlayerBag();

// ---- results the windows read ----
struct AttrEntry {
    std::string proShortName;
    std::string proName;
    double value = 0;
};
// The damage bonus ("伤害加成") or the protection bonus ("护佑加成").
struct BonusEntry {
    std::string proName;
    double value = 0;
};
struct CostEntry {
    std::int64_t defineid = 0;
    std::int64_t castNeed = 0;
    std::string iconFullPath;
    std::string name;
    std::int64_t IhaveCount = 0;
    std::int64_t rewardType = 0;
};
struct MasterEntry {
    std::vector<AttrEntry> attr;
    std::int64_t activeAtLevel = 0;
    std::int64_t masterLevel = 0;
    BonusEntry plusAttr;
};
struct MasterTotal {
    std::vector<AttrEntry> totalAttr;
    std::int64_t masterLevel = 0;
    BonusEntry plusAttr;
};
struct StageEntry {
    std::vector<AttrEntry> attr;
    std::int64_t stage = 0;
    BonusEntry plusAttr;
    std::string upDescription;
};
struct SkillInfo {
    std::string name;
    std::string des;
    std::int64_t skillType = 1;
};
struct SetMember {
    std::int64_t defineid = 0;
    bool isActive = false;
};
struct SetValue {
    std::string proShortName;
    std::string proName;
    double value = 0;
};
struct SetInfo {
    std::int64_t groupDefineid = 0;
    std::string groupName;
    std::string groupDes;
    std::vector<SetMember> allBoxEquip;
    bool isActive = false;
    std::vector<SetValue> upvalues;
};
struct SetTotals {
    std::int64_t activeCount = 0;
    std::vector<SetValue> upvalues;
};

// ---- rows ----
const gamedata::AnqiBaseRow& boxEquipRow(std::int64_t defineid);
// Level rows start at 1; the row found must carry the level asked for.
const gamedata::AnqiLvupRow& levelRowOf(std::int64_t defineid, std::int64_t level);
const gamedata::AnqiUpstageRow& stageRowOf(std::int64_t defineid, std::int64_t stage);

// ---- levels, stages and costs ----
std::int64_t getBoxEquipMaxUplevelByUUID(const std::string& uuid);
std::int64_t getBoxEquipCurrentMaxUpLevelByUUID(const std::string& uuid);
std::int64_t getBoxEquipNextMaxUpLevelByUUID(const std::string& uuid);
// The cap at a stored level: one below the next breakthrough level above it, else the highest level.
std::int64_t maxUpLevelAt(std::int64_t defineid, std::int64_t level);
bool isNeedBreakThroughNow(std::int64_t defineid, std::int64_t level);
bool isNeedBreakThroughNowForUUID(const std::string& uuid);
std::int64_t getBoxEquipMaxMasterLevel();
std::vector<CostEntry> getUplevelCastByUUID(const std::string& uuid);
std::vector<CostEntry> getUplevelCast(std::int64_t defineid, std::int64_t level);
// How many levels in a row, up to the current cap, the player can pay for now.
std::int64_t getQhCount(const std::string& uuid);
std::int64_t getBoxEquipMaxUpstageByUUID(const std::string& uuid);
std::vector<CostEntry> getUpStageCastByUUID(const std::string& uuid);
std::vector<CostEntry> getUpStageCast(std::int64_t defineid, std::int64_t stage);
std::vector<StageEntry> getBoxEquipUpstageInfos(std::int64_t defineid);
MasterTotal getBoxEquipMasterTotalInfoAtAGevenLevelByUUID(const std::string& uuid);
MasterTotal masterTotalAt(std::int64_t defineid, std::int64_t level);
std::vector<MasterEntry> getBoxEquipMasterInfos(std::int64_t defineid);
MasterEntry getBoxEquipUpstageInfoAtGivenLevel(std::int64_t defineid, std::int64_t level);

// ---- attributes and bonuses ----
// The four attributes at a stage and level, heaviest first.
std::vector<AttrEntry> calculateBoxEquipPropertyAt(std::int64_t defineid, std::int64_t stage,
                                                   std::int64_t level);
std::vector<AttrEntry> calculateBoxEquipPorperty(const std::string& uuid);
std::vector<AttrEntry> getBoxEquipBaseProperty(std::int64_t defineid);
std::vector<AttrEntry> getNextUplevelBoxEquipPropertiesByUUID(const std::string& uuid);
BonusEntry calculateBoxEquipUpLevelPlusAttr(std::int64_t defineid, std::int64_t level);
BonusEntry getBoxEquipUpLevelPlusAttrByUUID(const std::string& uuid);
BonusEntry calculateBoxEquipUpStagePlusAttr(std::int64_t defineid, std::int64_t stage);
BonusEntry getBoxEquipUpstagePlusAttrByUUID(const std::string& uuid);
BonusEntry getBoxEquipUpStagePlusAttrBaseByUUID(const std::string& uuid);

// ---- skills and sets ----
std::vector<std::int64_t> getBoxEquipSkillList(std::int64_t defineid);
// The weapon's own skill and the skill of the stage.
std::vector<std::int64_t> getBoxEquipActivedSkillList(std::int64_t defineid, std::int64_t stage = 0);
std::vector<std::int64_t> getActivedSkillListByUUID(const std::string& uuid);
SkillInfo getSkillInfoBySkillDefineid(std::int64_t skillId);
// Active sets first, then by set id; the totals merge the active sets' values.
std::pair<std::vector<SetInfo>, SetTotals> getMyBoxEquipGroupInfos();

// ---- requests: each awaits its reply behind the waiting layer ----
void requestPieceCompose(std::uint8_t count, std::uint32_t target);
void requestBoxLevelUp(const std::string& uuid, std::uint8_t count);
void requestBoxStageUp(const std::string& uuid);

// The module load: registers the handlers; the store is kept for a reconnect and cleared for another
// account.
void onModuleLoad();

}  // namespace BoxEquip_Service

// The picture corrections the lineup screen applies to a weapon's figure.
namespace BoxEquip_SpecialCfgMgr {
struct Correction {
    double offsetposX = 0;
    double offsetposY = 0;
    double scale = 1;
};
std::optional<Correction> getBoxEquipSpecialCfgForKnightUIByDefineID(std::int64_t defineid);
std::optional<Correction> getBoxEquipSpecialCfgForKnightUIByUUID(const std::string& uuid);
// The got-show window corrects no type.
std::optional<Correction> getBoxEquipSpecialCfgForGotShowUI(std::int64_t defineid);
}  // namespace BoxEquip_SpecialCfgMgr

// The hidden-weapon bag's size.
inline constexpr std::int64_t AQ_BAG_MAX_SIZE = 200;
