#pragma once

// Awakening, deification costs and soul spirit: the costs and bonuses of three hero growth branches.

#include "app/public/config/ConfigTypes.h"
#include "app/public/config/GameDataLoader.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gamedata {

struct PartnerJuexingRow {
    static constexpr std::string_view kTable = "partnerjuexing";
    std::int64_t defineid = 0;
    // Entry n: soul coins, awakening pills, same-kind heroes, then the items of slots 1 to 4 for level n.
    std::vector<std::vector<std::int64_t>> jxitems;
};
HG_CONFIG_ROW(PartnerJuexingRow, defineid, jxitems);

struct PartnerJuexingShuxingRow {
    static constexpr std::string_view kTable = "partnerjuexingshuxing";
    std::int64_t defineid = 0;
    // Entry n: attack, life, defence, magic defence per point of aptitude at awakening level n (totals).
    std::vector<std::vector<double>> level;
};
HG_CONFIG_ROW(PartnerJuexingShuxingRow, defineid, level);

struct AwakeningMilestone {
    std::int64_t level = 0;
    std::string levelstr;
    AttrMap bonus;  // every other key of the record

    void onLoaded(const Json& raw, ReadContext& context);
};
HG_CONFIG_ROW(AwakeningMilestone, level, levelstr);

struct PartnerJuexingShuxingExRow {
    static constexpr std::string_view kTable = "partnerjuexingshuxingex";
    std::int64_t defineid = 0;
    std::vector<AwakeningMilestone> levels;
};
HG_CONFIG_ROW(PartnerJuexingShuxingExRow, defineid, levels);

struct DeificationReturn {
    std::int64_t baseuse = 0;
    std::int64_t otheruse = 0;
};
HG_CONFIG_ROW(DeificationReturn, baseuse, otheruse);

struct PartnerFengshenConsumeRow {
    static constexpr std::string_view kTable = "partnerfengshenconsume";
    std::int64_t defineid = 0;
    std::int64_t bind = 0;
    std::vector<RewardRecord> use;
    std::int64_t otheruse = 0;
    std::vector<DeificationReturn> orange;
    std::vector<DeificationReturn> red;
};
HG_CONFIG_ROW(PartnerFengshenConsumeRow, defineid, bind, use, otheruse, orange, red);

struct PartnerHunlingRow {
    static constexpr std::string_view kTable = "partnerhunling";
    std::int64_t defineid = 0;
    std::int64_t type = 0;
    std::int64_t level = 0;
    std::string name;
    std::string showicon;
    double exp = 0;
    std::int64_t suipian = 0;
    std::vector<RewardEntry> item;
    AttrMap addvalue;
    AttrMap maxvalue;
    std::vector<std::int64_t> baoji;
};
HG_CONFIG_ROW(PartnerHunlingRow, defineid, type, level, name, showicon, exp, suipian, item, addvalue,
              maxvalue, baoji);

inline constexpr std::int64_t ITEM_ID_JXD = 40043;  // awakening pill
inline constexpr std::int64_t kSoulSpiritSlots = 6;
inline constexpr std::int64_t kSoulSpiritMaxLevel = 6;
// Awakening levels the lineup's red points consider.
inline constexpr std::int64_t kAwakeningRedPointLimit = 50;

struct AwakeningCost {
    std::int64_t level = 0;  // the level these costs reach
    std::int64_t soulCoins = 0;
    std::int64_t pills = 0;
    std::int64_t sameKindHeroes = 0;  // 0 for main-hero kinds
    std::array<std::int64_t, 4> slotItems{};
};
// What the next awakening level of a group needs (taken no higher than the group's last level); nothing
// when the group has no row or no levels.
std::optional<AwakeningCost> awakeningCost(std::int64_t juexingid, std::int64_t jxlevel, bool mainHeroKind);
// Highest awakening level of a group.
std::int64_t awakeningMaxLevel(std::int64_t juexingid);

struct StarLevel {
    std::int64_t stars = 0;
    std::int64_t level = 0;
};
// An awakening level n reads as n ÷ 10 stars and level n mod 10.
StarLevel awakeningDisplay(std::int64_t jxlevel);

// The milestone the window announces: the first above n, else the last; null without milestones.
const AwakeningMilestone* nextAwakeningMilestone(std::int64_t juexingid, std::int64_t jxlevel);
// Same-kind heroes consumed by levels 1 to n (hero conversion).
std::int64_t awakeningHeroesConsumed(std::int64_t juexingid, std::int64_t jxlevel);
// Soul coins of levels 1 to n of group 1 (hero rebirth preview).
std::int64_t awakeningSoulCoinsSpent(std::int64_t jxlevel);

// The `partnerfengshenconsume` step of the next deification (fslevel + 1, plus 12 for a red hero).
std::int64_t nextDeificationStep(std::int64_t fslevel, std::int64_t color);
struct DeificationCost {
    std::int64_t soulCoins = 0;
    RewardRecord item;
    std::int64_t ownFragments = 0;
};
std::optional<DeificationCost> deificationCost(std::int64_t fslevel, std::int64_t color);
struct DeificationRefund {
    RewardRecord item;           // `baseuse` of the first cost item
    std::int64_t fragments = 0;  // the hero's own fragments
};
// What a deification reset shows as returned; nothing at deification level 0 or without a row.
std::optional<DeificationRefund> deificationResetReturn(std::int64_t fslevel, std::int64_t color);

// The bonus of one soul-spirit slot at level L with experience E inside the next level.
AttrMap soulSpiritSlotBonus(std::int64_t slot, std::int64_t level, double exp);
// Slot 1 is open from the start; slot s + 1 once slot s reaches level 3. `levels` holds slots 1 to 6.
bool soulSpiritSlotOpen(std::int64_t slot, const std::array<std::int64_t, 6>& levels);
// All six slots at level 6: the hero becomes gold-promoted.
bool soulSpiritComplete(const std::array<std::int64_t, 6>& levels);

}  // namespace gamedata
