#pragma once

// The lineup queries: the one way the rest of the client reads the lineup store (`FormationTable`). Plain
// functions without state; hero and item records come from the client inventory, rows from the config
// tables. A position is 1 to 12 (1 to 6 fight, 7 to 12 reinforce), a slot a `FormationPosType` value.

#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/knight/StrengthenMasterData.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A position's slot map: slot kind to uuid, "" for an empty slot.
using SlotMap = std::map<int, std::string>;

// ---- positions and heroes ----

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
const std::vector<std::uint32_t>& getBuZhenTable();
const std::vector<GodOwned>& getGodSpeed();

// ---- worn-item searches ----
// "" answers (true, 0) without searching; otherwise the first match answers (true, position), none (false,
// 0).

struct WornAt {
    bool found = false;
    int position = 0;
    bool operator==(const WornAt&) const = default;
};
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
