#pragma once

// The lineup (its store, its messages and the hero, equipment and lineup windows): this header is what the
// rest of the client may use of it.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/HeroRules.h"
#include "app/public/CommonPacketQuiz.h"
#include "app/public/FormationPacket.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/WindowEvents.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/common/LineupServices.h"

#include "engine/base/Geometry.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {
class Node;
}

// ---- the lineup queries ----
// The one way the rest of the client reads the lineup store. Plain functions without state; hero and item
// records come from the client inventory, rows from the config tables. A position is 1 to 12 (1 to 6 fight,
// 7 to 12 reinforce), a slot a `FormationPosType` value.

// A position's slot map: slot kind to uuid, "" for an empty slot.
using SlotMap = std::map<int, std::string>;

// The store's own slot map of the position; an empty map for a position outside 1 to 12.
const SlotMap& getOnePartnerArray(int position);
const SlotMap& getPartnerCarryEquip(int position);
// False for a position outside 1 to 12 or a slot the position does not have.
bool getPartnerHadEquip(int position, int slot);
// The held hero record of the position, or nothing.
bag::HeroPtr getOnePartner(int position);
bool getPosIsHave(int position);
bag::HeroPtr getMainPartner();
bool isMainPlayer(const std::string& uuid);
// The player's name for a main-hero kind, else the hero's `name`; "none" for an empty position or a hero
// that is not held.
std::string getOnePartnerName(int position);
// The first battle position with an empty hero slot; 0 when all six hold heroes.
int getNextNeedUpPos();
// Hero uuids of positions 1 to 12 (1 to 6 without reinforcements) in position order, empty ones skipped.
std::vector<std::string> getBattleHero(bool withReinforcements = true);
std::size_t getBattleHeroCount(bool withReinforcements = true);
bool isBattle(const std::string& uuid);
bool isYuanJun(const std::string& uuid);
// The position's held hero has reached the awakening open level and its kind opens awakening.
bool getPosAwakeIsOpen(int position);

struct CarryList {
    std::array<std::string, 4> equipment;  // weapon, head, gridle, body
    std::array<std::string, 2> treasures;  // atkfabao, deffabao
    std::array<std::string, 1> wings;      // wing
    int equipCount = 0;
    int treasureCount = 0;
    int wingCount = 0;
};
CarryList getCarryList(int position);
// (position, slot) of the last slot found holding the uuid, scanning positions and slots in order.
std::optional<std::pair<int, int>> getEquipPos(const std::string& uuid);
std::optional<std::int64_t> getWingIdByUID(const std::string& uuid);
std::int64_t getMainPartnerSGZLevel();
// The constellation level the store keeps (the constellation feature sets it after its level-up).
void setMainPartnerSGZLevel(std::int64_t level);
const std::vector<std::uint32_t>& getBuZhenTable();
// The soul skills, god blessings and outfits exist from the first full lineup on.
bool hasFullLineup();
const std::vector<GodOwned>& getGodSpeed();

// ---- worn-item searches ----
// `WornAt` (app/ui/common/LineupServices.h) answers each.

WornAt isFormationPartner(const std::string& uuid, int lastPosition = 12);
// Also finds a uuid worn in a soul-weapon slot.
WornAt isFormationEquipment(const std::string& uuid);
WornAt isFormationFabao(const std::string& uuid);
WornAt isFormationWing(const std::string& uuid);
WornAt isFormationHb(const std::string& uuid);
WornAt isFormationHq(const std::string& uuid);

// ---- outfits ----

std::int64_t getCurDressID();
// Owned outfits; a timed one only while its end lies after the server time.
std::vector<std::int64_t> getHadDressIDList();
bool isGetWithDress(std::int64_t dressId);
// 1 when the outfit is not owned.
std::int64_t getHadDressIDmType(std::int64_t dressId);
// 0 when the outfit is not owned.
std::int64_t getHadDressIdendTime(std::int64_t dressId);
const std::map<std::int64_t, OwnedDress>& getDressHave();

// ---- fate links of the battle heroes ----

struct FateLinkEntry {
    bool active = false;
    std::string name;
    std::string desc;
    std::int64_t defineid = 0;
};
struct PositionFateLinks {
    // The links the formation runtime found active at its last calculation.
    std::vector<std::int64_t> activeYFList;
    // The hero's links, the active ones first, each group in the order of its `yuanfen` list.
    std::vector<FateLinkEntry> all;
};
struct AllFateLinks {
    int total = 0;
    // Positions 1 to 6; an empty position has an empty entry.
    std::map<int, PositionFateLinks> positions;
};
AllFateLinks calcAllPartnerYuanFen();

// ---- reinforcement domain (`partneryuanjun`, rows from 1 in rising `needlevel`) ----

// Positions 7 to 12 all hold held heroes of colour 3 or more at row 1's `needlevel` or above.
bool isLingYuActivated();
bool isHaveLowQuality();
// 0 unless activated; else the number of leading rows whose `needlevel` the lowest reinforcement reaches.
std::int64_t getLingYuLevel();
// Six bonuses (atk, maxhp, def, mdef, defpercent, mdefpercent); zeros for level 0 or a level without a row.
std::vector<double> getAttrAddByLv(std::int64_t level);
std::int64_t getLingYuNeedLevel(std::int64_t level);
std::int64_t getLingYuMaxLevel();

// ---- the lineup's red-point checks that other windows use for their own marks ----

// Recomputes the lineup's red point and lights or clears it.
void isFormationShowRedPoint();
// A free item of the slot kind has a higher colour than the worn one; false when the worn uuid is not in the
// kind's list.
bool checkOneEquiPosNew(int slot, const std::string& wornUuid);
// A battle hero with awakening open still lacks that awakening item for its next level.
bool isFormationJxEquip(std::int64_t itemId);

// ---- the lineup's notices ----

// A slot of a lineup position changed: "up" (something put on) or "down" (taken off).
HG_EVT(EQUIP_OPERATOR_SUCCESS, 30084);
HG_EVENT(EQUIP_OPERATOR_SUCCESS, (std::string, operate), (int, position), (int, slot));
HG_EVT(GOD_SPEED_ACK, 30138);
HG_EVENT(GOD_SPEED_ACK, (pkt::SC_GodlevelUp, reply));
// The store took a one-change message and the formation runtime recomputed: the lineup's window side
// recomputes the red point, then the lineup screen (while it exists) redraws the slot. The uuid is "" for
// an emptied slot.
// Ours: the lineup store took a one-change message (KnightEvents.h); the lineup's window side and the
// lineup screen answer it before EQUIP_OPERATOR_SUCCESS goes out.
HG_EVT(FORMATION_ONE_CHANGED, 30640);
HG_EVENT(FORMATION_ONE_CHANGED, (int, position), (int, slot), (std::string, uuid));
// The battle-order swap reply: the store exchanged the two battle slots only when `isok` is set; the
// battle-order window releases its touch lock either way and puts its icons back when refused.
// Ours: the battle-order swap was answered, applied or refused.
HG_EVT(BUZHEN_SWAP_ANSWERED, 30641);
HG_EVENT(BUZHEN_SWAP_ANSWERED, (int, curpos), (int, targetpos), (bool, isok));
// The player's level rose (the role report is made): the level-up popup, the red point and the mine follow.
// Ours: the player's level rose above the level the client knew.
HG_EVT(PLAYER_LEVEL_UP, 30642);
HG_EVENT(PLAYER_LEVEL_UP, (std::int64_t, level), (std::int64_t, optime));
HG_EVT(CHANGE_ROLESEX_OK, 21000);
HG_EVENT(CHANGE_ROLESEX_OK, (pkt::SC_ChangeSex, reply));
// Closes the attribute popup that the given window opened.
HG_EVT(CLOSE_ATTR_TIPS_UI, 30008);
HG_EVENT(CLOSE_ATTR_TIPS_UI, (WindowId, window));
// The reinforcement domain changed; a lineup change names the reinforcement position (from 1).
HG_EVT(UPDATE_LINGYU_LAYER, 30534);
HG_EVENT(UPDATE_LINGYU_LAYER, (std::optional<int>, reinforcement));

// ---- the lineup requests ----

namespace KnightMsg {

// `operate` "up", "down" or "change"; positions 1 to 12. Every change awaits its slot change and marks the
// lineup as updating until that reply comes, the wait runs out or the store is cleared.
void SendC2S_FormationOperatePacket(const std::string& operate, std::uint32_t position, std::uint32_t slot,
                                    const std::string& uuid);
void SendC2S_GodLevelUpPacket(std::uint32_t defineid);
void SendCS_FormationAskBuzhen(std::uint8_t curpos, std::uint8_t targetpos);
// `selectpos` is the chosen reward when the next level offers several, else 0.
void SendC2S_ForamtionUpSGZPacket(std::uint32_t sgzlevel, std::uint32_t selectpos);
// Asks for the main hero's sex change (the request names the main hero).
void SendC2S_ChangeRoleSex();

}  // namespace KnightMsg

// ---- the level-up popup ----

// A popup waits; the checkpoint window then waits for `knight::kLevelUpCloseEvent` before its chapter story.
bool g_getNeedShowLevelUp();

// ---- strengthen masters ----

// Categories 1 to 5 and the `pos` value of their rows.
namespace StrengthenCategory {
inline constexpr int equipStrengthen = 1;     // "equipQH": equipment `level`
inline constexpr int equipRefine = 2;         // "equipJL": equipment `jllevel`
inline constexpr int treasureStrengthen = 3;  // "fabaoQH": treasure `level`
inline constexpr int treasureRefine = 4;      // "fabaoJL": treasure `jllevel`
inline constexpr int equipTemper = 5;         // "equipCL": equipment jewel `upgradelevel`
inline constexpr int count = 5;
}  // namespace StrengthenCategory

// Master levels by category (1 to 5); 0 for no master level.
using MasterLevels = std::map<int, std::int64_t>;

// ---- what the attribute popup shows for a window of another feature ----
// The caller hands the popup what it shows, in the popup's terms; what the figures mean stays with the
// caller.

namespace knight {

// A line the caller words, on one of the popup's six lines (1-6), popping and rising.
struct AttrTipsLine {
    enum class Tone { plain, gain, loss };
    std::size_t line = 1;
    std::string text;
    Tone tone = Tone::plain;
};
struct AttrTipsLines {
    std::vector<AttrTipsLine> lines;
};
// A hero as it was before a change and the reinforcement-domain level then: the popup compares the hero now
// (by the uuid it is opened with) and announces the domain's bonuses when the domain rose since.
struct AttrTipsHeroBefore {
    bag::HeroRecord hero;
    std::int64_t domainLevel = 0;
};
// The signed change of each attribute (`atk`, `def`, `mdef`, `maxhp`), one line each; a zero takes none.
struct AttrTipsChanges {
    gamedata::AttrMap change;
};
// A purchase: "购买成功", then what it gave, each beside "获得" in its colour (the first two are shown).
struct AttrTipsGain {
    std::string text;
    Color3B colour;
};
struct AttrTipsPurchase {
    std::vector<AttrTipsGain> gains;
};

}  // namespace knight

// ---- quality pictures and colours ----
// By quality 1 to 8 (values outside are clamped, so a bad colour in a row shows white or seven-colour rather
// than reading past a table).

namespace LineupParts {

inline std::int64_t clampColour(std::int64_t colour) {
    return std::clamp<std::int64_t>(colour, 1, GlobaVar::kQualityCount);
}
inline std::size_t colourIndex(std::int64_t colour) {
    return static_cast<std::size_t>(clampColour(colour) - 1);
}
inline std::string heroFrame(std::int64_t colour) {
    return std::string(GlobaVar::hero_color[colourIndex(colour)]);
}
inline std::string qualityBackground(std::int64_t colour) {
    return std::string(GlobaVar::icon_equip_bg[colourIndex(colour)]);
}
inline engine::Color3B qualityColour(std::int64_t colour) {
    const Color3B rgb = GlobaVar::COLOR_ARRAY[colourIndex(colour)];
    return {rgb.r, rgb.g, rgb.b};
}

}  // namespace LineupParts

namespace knight {

// `UI_EquipmentInfo`: one owned equipment piece.
struct EquipInfoArgs {
    std::string uuid;
    bool isShowDown = false;
    // Passed by the lineup; the window finds the wearing slot itself.
    int position = 0;
    int slot = 0;
};
// The refine level at which each refine skill of a piece unlocks, in skill order.
inline constexpr std::array<std::int64_t, 5> kEquipSkillLevelStages{3, 6, 9, 12, 15};
// The highest refine level (`jinglian` of `EquipGrowLevelLimit`).
inline constexpr std::int64_t kMaxRefineLevel = 15;

// `UI_AttrTips`: the attribute popup for the window that opened it.
struct AttrTipsArgs {
    WindowId window = static_cast<WindowId>(0);
    int slotOrType = 0;
    std::string uuid{};
    bool boxWeapon = false;
};
// The labels of a window that the attribute popup flies its lines to, by key.
void regAttrTipsWidget(WindowId window, const std::string& key, engine::Node* label);
void removeAttrTipsWidgets(WindowId window);
// What the next attribute popup shows; the next store replaces it.
using AttrTipsShow = std::variant<AttrTipsLines, AttrTipsHeroBefore, AttrTipsChanges, AttrTipsPurchase>;
void setAttrTipsTemp(AttrTipsShow value);
// The lineup's attributes and fate links as they are now, for the next attribute popup to compare against.
void snapshotAttributes();

// (allowed, required hero level): nothing required below the awakening open level (function 26) or past the
// last band; else the band of the next awakening level names the hero level it needs.
std::pair<bool, std::optional<std::int64_t>> awakeningLevelCheck(std::int64_t heroLevel,
                                                                 std::int64_t nextAwakeningLevel);

// The level-up popup sends this when it closes.
inline constexpr const char* kLevelUpCloseEvent = "levelupclose";

// The strengthen masters of the position: recomputed after a strengthen, with the categories that rose
// (`getUpgradeData`) and the levels before and after (`getCurOperateData`).
void masterChangeUpdate(int position);
const MasterLevels& masterRisen();
const GlobalFun::MasterData& masterOperateData();

}  // namespace knight

HG_WINDOW_ARGS(UI_AttrTips, knight::AttrTipsArgs);
HG_WINDOW_ARGS(UI_EquipmentInfo, knight::EquipInfoArgs);
