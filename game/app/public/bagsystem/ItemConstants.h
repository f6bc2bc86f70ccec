#pragma once

// The item vocabulary every module may read: item id constants, slot kinds of a lineup position, container
// kinds, the rule tables of wings and soul weapons, the hero attribute name lists and the fragment, sale and
// decompose constants.

#include "app/public/config/HiddenWeaponTables.h"

#include <array>
#include <cstdint>
#include <map>
#include <string_view>
#include <utility>

// Stackable item ids (`commoditys` rows). Some ids carry two names.
inline constexpr std::int64_t ITEM_ID_EQUIPJLS1 = 40008;
inline constexpr std::int64_t ITEM_ID_EQUIPJLS2 = 40009;
inline constexpr std::int64_t ITEM_ID_EQUIPJLS3 = 40010;
inline constexpr std::int64_t ITEM_ID_EQUIPJLS4 = 40011;
inline constexpr std::int64_t ITEM_ID_FABAOJLS = 40017;
inline constexpr std::int64_t ITEM_ID_SGZ = 40001;
inline constexpr std::int64_t ITEM_ID_JLD = 40002;
inline constexpr std::int64_t ITEM_ID_TLD = 40003;
inline constexpr std::int64_t ITEM_ID_TPS = 40005;
inline constexpr std::int64_t ITEM_ID_TMS = 40012;
inline constexpr std::int64_t ITEM_ID_PYD = 40004;
inline constexpr std::int64_t ITEM_ID_JXD = 40043;
inline constexpr std::int64_t ITEM_ID_ZJL = 40006;
inline constexpr std::int64_t ITEM_ID_SJL = 40007;
inline constexpr std::int64_t ITEM_ID_ZTL = 40013;
inline constexpr std::int64_t ITEM_ID_SXL = 40042;
inline constexpr std::int64_t ITEM_ID_JXL = 40043;
inline constexpr std::int64_t ITEM_ID_XZLS = 40015;
inline constexpr std::int64_t ITEM_ID_XZLB = 40016;
inline constexpr std::int64_t ITEM_ID_SZJH = 40063;
inline constexpr std::int64_t ITEM_ID_JLXC = 40002;
inline constexpr std::int64_t ITEM_ID_XYS = 40198;
inline constexpr std::int64_t ITEM_ID_HSJH = 40049;
inline constexpr std::int64_t ITEM_ID_BINDCARD = 40277;
inline constexpr std::int64_t ITEM_ID_XHS = 40314;
inline constexpr std::int64_t ITEM_ID_WINGJLS1 = 40471;
inline constexpr std::int64_t ITEM_ID_WINGJLS2 = 40472;
inline constexpr std::int64_t ITEM_ID_WINGJLS3 = 40473;
inline constexpr std::int64_t ITEM_ID_WINGJLS4 = 40474;
inline constexpr std::int64_t ITEM_ID_HSJHTS = 40511;
inline constexpr std::int64_t ITEM_ID_YHZJ_FREE = 40513;
inline constexpr std::int64_t ITEM_ID_YHZJ = 40514;
inline constexpr std::int64_t ITEM_ID_HSZBJH = 40048;
inline constexpr std::int64_t ITEM_ID_SWPQHS1 = 40682;
inline constexpr std::int64_t ITEM_ID_SWPQHS2 = 40686;
inline constexpr std::int64_t ITEM_ID_SWPQHS3 = 40687;
inline constexpr std::int64_t ITEM_ID_SWPCS1 = 40684;
inline constexpr std::int64_t ITEM_ID_SWPCS2 = 40685;
inline constexpr std::int64_t ITEM_ID_SWPCS3 = 0;
inline constexpr std::int64_t ITEM_ID_SWPCS4 = 0;
inline constexpr std::int64_t ITEM_ID_SWPWHS = 40679;
inline constexpr std::int64_t ITEM_ID_SWPSXS = 40680;
inline constexpr std::int64_t ITEM_ID_LSJ = 50037;

// Slot kinds of a lineup position. The lineup message lists a position's uuids by these numbers.
namespace FormationPosType {
enum : int {
    partner = 1,
    weapon = 2,
    body = 3,
    head = 4,
    gridle = 5,
    atkfabao = 6,
    deffabao = 7,
    wing = 8,
    anqi = 9,
    soulwp = 10,
    soultool1 = 11,
    soultool9 = 19,
};
inline constexpr int first = partner;
inline constexpr int last = soultool9;
}  // namespace FormationPosType

bool IsPartner(int slot);
bool IsEquipment(int slot);
bool IsFabao(int slot);
bool IsWing(int slot);
bool IsAnqi(int slot);
bool IsSoulwp(int slot);
bool IsSoulTool(int slot);

// The server's container kinds (`bagtype` of a deletion). Heroes, equipment, treasures and wings use the
// number of their show type; a soul weapon is 6; a soul tool has a number no show type uses.
namespace ItemType {
enum : std::int64_t {
    partner = 1,
    equip = 3,
    fabao = 5,
    soulwp = 6,
    wing = 7,
    aq = 14,
    soultool = 40,
};
}  // namespace ItemType

// Battle modes of a recomputation (the config layer's enumeration). The shipped hidden-weapon sets carry
// AddType 3, the general mode `pvx`, so a set the hidden-weapon window shows as complete is one that every
// recomputation applies.
namespace DressBattleAddType = gamedata::DressBattleAddType;

inline constexpr int WingGemMaxIndex = 7;

// Soul weapon -> its fragment.
inline const std::map<std::int64_t, std::int64_t> HunBingTable = {
    {14001, 53003}, {14002, 53004}, {14003, 53005}, {14004, 53006}};
// Soul-weapon fragment -> fragments that compose one soul weapon.
inline const std::map<std::int64_t, std::int64_t> SWP_COMPOSE_COUNT = {
    {53003, 60}, {53004, 60}, {53005, 60}, {53006, 60}};

// Strengthening experience one unit of each material gives a soul weapon.
struct SoulWeaponFeed {
    std::int64_t sameWeapon = 0;
    std::pair<std::int64_t, std::int64_t> fragment;  // fragment id, experience
    std::int64_t stone1 = 0;
    std::int64_t stone2 = 0;
    std::int64_t stone3 = 0;
};
inline const std::map<std::int64_t, SoulWeaponFeed> SWPQH_COST = {
    {14001, {1800, {53003, 30}, 10, 50, 100}},
    {14002, {1800, {53004, 30}, 10, 50, 100}},
    {14003, {1800, {53005, 30}, 10, 50, 100}},
    {14004, {1800, {53006, 30}, 10, 50, 100}},
};
// Casting stone -> quality colour it casts. The red and gold stones share the id 0, so key 0 is gold.
inline const std::map<std::int64_t, std::int64_t> SWPCOLOR_CS = {
    {ITEM_ID_SWPCS1, 4}, {ITEM_ID_SWPCS2, 5}, {ITEM_ID_SWPCS4, 7}};
inline const std::map<std::int64_t, std::int64_t> SWPCS_VALUE = {
    {ITEM_ID_SWPCS1, 1}, {ITEM_ID_SWPCS2, 1}, {ITEM_ID_SWPCS4, 1}};

// Hero attribute names.
namespace CONF_PARTNER_ATTR {
inline constexpr std::array<std::string_view, 4> base = {"atk", "maxhp", "def", "mdef"};
inline constexpr std::array<std::string_view, 4> percent = {"atkpercent", "maxhppercent", "defpercent",
                                                            "mdefpercent"};
inline constexpr std::array<std::string_view, 20> all = {
    "atk",   "maxhp",     "def",           "mdef",         "maxanger",   "anger",      "hit",
    "dodge", "crichance", "anticrichance", "damadd",       "damsub",     "hurtadd",    "hurtsub",
    "speed", "atkanger",  "atkpercent",    "maxhppercent", "defpercent", "mdefpercent"};
}  // namespace CONF_PARTNER_ATTR

// Base attribute -> its percent key (`AttiPercentType`).
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 4> AttiPercentType = {{
    {"atk", "atkpercent"},
    {"maxhp", "maxhppercent"},
    {"def", "defpercent"},
    {"mdef", "mdefpercent"},
}};

// Fragments and awakening items by quality colour (index 1 to 8). The shipped values are not given to the
// client; these follow the usual compose counts.
namespace COMPOSE_NUM {
inline constexpr std::array<std::int64_t, 9> partnersp = {0, 10, 20, 30, 50, 80, 100, 100, 100};
inline constexpr std::array<std::int64_t, 9> equipmentsp = {0, 10, 20, 30, 40, 50, 60, 60, 60};
}  // namespace COMPOSE_NUM
namespace SoldMoneyList {
inline constexpr std::array<std::int64_t, 9> partnersp = {0, 1, 2, 5, 10, 20, 40, 80, 80};
inline constexpr std::array<std::int64_t, 9> equipmentsp = {0, 10, 20, 50, 100, 200, 400, 800, 800};
}  // namespace SoldMoneyList
// Awakening currency one awakening item yields when decomposed.
inline constexpr std::array<std::int64_t, 9> JxItemDepose = {0, 5, 10, 20, 40, 80, 160, 320, 640};
// The highest awakening level of a hero (`jxlevel`).
inline constexpr std::int64_t kMaxAwakeningLevel = 70;

// Entry `quality` of a quality table, 0 outside it.
std::int64_t byQuality(const std::array<std::int64_t, 9>& table, std::int64_t quality);
