#pragma once

// Outfits of the main hero: definitions, strengthen and breakthrough levels, stage talents and sets.

#include "app/public/config/ConfigTypes.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HeroTables.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gamedata {

struct LimitedItem {
    std::int64_t itemid = 0;
    std::int64_t idtime = 0;
};
HG_CONFIG_ROW(LimitedItem, itemid, idtime);

// Columns ending in the sex (0 female, 1 male) are kept by sex: `faceID[1]` is `faceID1`.
struct DressRow {
    static constexpr std::string_view kTable = "dress";
    std::int64_t defineid = 0;
    std::int64_t show = 0;
    std::int64_t comid = 0;
    std::vector<LimitedItem> limiteditem;
    std::int64_t repeatitem = 0;
    std::string name;
    std::string shortName;
    std::string desc;
    std::int64_t color = 0;
    std::int64_t taozhuangid = 0;
    std::int64_t bothmark = 0;
    std::vector<std::int64_t> skill;
    std::vector<std::int64_t> skillvalue;
    AttrMap addvalue;
    double scale = 1;
    std::array<std::int64_t, 2> faceID{};
    std::array<std::int64_t, 2> modelid{};
    std::array<std::int64_t, 2> comIcon{};
    std::array<std::string, 2> bookid{};
    std::array<std::string, 2> ballid{};

    void onLoaded(const Json& raw, ReadContext& context);
};
HG_CONFIG_ROW(DressRow, defineid, show, comid, limiteditem, repeatitem, name, shortName, desc, color,
              taozhuangid, bothmark, skill, skillvalue, addvalue, scale);

// Columns ending in the outfit's colour are kept by colour: `bind[5]` is `bind5`.
struct DressQianghuaRow {
    static constexpr std::string_view kTable = "dressqianghua";
    std::int64_t defineid = 0;
    std::array<std::vector<double>, 9> shuxing{};  // attack, life, defence, magic defence
    std::array<std::int64_t, 9> bind{};
    std::array<std::int64_t, 9> item{};

    void onLoaded(const Json& raw, ReadContext& context);
};
HG_CONFIG_ROW(DressQianghuaRow, defineid);

struct DressTupoRow {
    static constexpr std::string_view kTable = "dresstupo";
    std::int64_t defineid = 0;
    std::array<AttrMap, 9> shuxing{};
    std::array<std::int64_t, 9> bind{};
    std::array<std::vector<RewardRecord>, 9> item{};

    void onLoaded(const Json& raw, ReadContext& context);
};
HG_CONFIG_ROW(DressTupoRow, defineid);

struct DressSkillRow {
    static constexpr std::string_view kTable = "dressskill";
    std::int64_t defineid = 0;
    std::string name;
    std::string desc;
    std::int64_t dressaddtype = 0;
    AttrMap addvalue;
};
HG_CONFIG_ROW(DressSkillRow, defineid, name, desc, dressaddtype, addvalue);

struct DressTaozhuangRow {
    static constexpr std::string_view kTable = "dresstaozhuang";
    std::int64_t defineid = 0;
    std::string name2;
    AttrMap addvalue;
    AttrMap addvalue_pve;
    AttrMap addvalue_pvp;
    std::array<AttrMap, 11> start{};  // start1 .. start10
    std::string name;
    std::int64_t icon = 0;
    std::vector<std::string> addvalue_info;

    void onLoaded(const Json& raw, ReadContext& context);
};
HG_CONFIG_ROW(DressTaozhuangRow, defineid, name2, addvalue, addvalue_pve, addvalue_pvp, name, icon,
              addvalue_info);

// Strengthen levels at which the eight stage talents unlock.
inline constexpr std::array<std::int64_t, 8> kDressStageLevels = {40, 80, 120, 160, 200, 240, 300, 360};
// `getActiveHJLevel` and `getActiveCHJLevel`.
inline constexpr std::int64_t kDressComboLevel = 160;
inline constexpr std::int64_t kDressSuperComboLevel = 240;
inline constexpr std::int64_t ITEM_ID_SZJH = 40063;  // outfit strengthen item
inline constexpr std::int64_t kDressRevertCoupons = 200;
inline constexpr std::string_view kTimedOutfitExpiredTip = "时效传承已过期";

// The worn outfit's skills at strengthen level q: entry 3 only from 160, entry 4 in its place from 240.
std::vector<std::int64_t> wornOutfitSkills(const DressRow& dress, std::int64_t strengthenLevel);

struct OwnedOutfit {
    std::int64_t dressId = 0;
    std::int64_t breakthroughLevel = 0;
};
// The outfit atlas total over collected sets (every listed outfit of the set owned).
AttrMap outfitAtlasBonus(const std::vector<OwnedOutfit>& owned);

// The highest breakthrough level of an outfit colour: 3 orange, 5 red, 10 gold and multicolour, 0 below.
std::int64_t outfitMaxBreakthrough(std::int64_t color);
// The strengthen cap: twice the player's level, at most twice the level cap.
std::int64_t outfitStrengthenCap(std::int64_t playerLevel, std::int64_t maxPlayerLevel);

struct OutfitCost {
    std::int64_t soulCoins = 0;
    std::int64_t strengthenItems = 0;
    std::vector<RewardRecord> items;
};
// Cost of the next strengthen level (row q + 1) and of the next breakthrough level (row b + 1).
std::optional<OutfitCost> outfitStrengthenCost(const DressRow& dress, std::int64_t strengthenLevel);
std::optional<OutfitCost> outfitBreakthroughCost(const DressRow& dress, std::int64_t breakthroughLevel);

// `getFashionFaceModeByJob`: face and model of an outfit for a sex; nothing for outfit 0 or an unknown id.
std::optional<FaceModel> getFashionFaceModeByJob(std::int64_t dressId, std::int64_t sex);
// The outfit whose `comid`, else one of whose timed items, is the item; null when none names it.
const DressRow* outfitForItem(std::int64_t itemId);
// Outfits the windows list (`show` 1), in table order.
std::vector<const DressRow*> listedOutfits();

}  // namespace gamedata
