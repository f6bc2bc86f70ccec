#pragma once

// Equipment star-up (`equip_upstar`) and forging (`equip_duanjin`), treasure strengthening
// (`fabao_qianghua`) and transformation (`fabao_huahun`).

#include "app/public/config/ConfigTypes.h"
#include "app/public/config/GameDataLoader.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace gamedata {

struct EquipUpstarRow {
    static constexpr std::string_view kTable = "equip_upstar";
    std::int64_t defineid = 0;
    std::int64_t equip_id = 0;
    std::int64_t equip_star = 0;
    std::int64_t equip_maxstar = 0;
    double equip_maxexp = 0;
    double equip_maxatk = 0;
    double equip_extatk = 0;
    std::string equip_maxtype;
    std::string equip_exttype;
    double equip_peratk = 0;
    std::vector<std::int64_t> use;     // soul coins, coupons, own fragments
    std::vector<std::int64_t> addexp;  // per way to pay
    std::vector<double> success_ratio;
    std::vector<double> double_ratio;
};
HG_CONFIG_ROW(EquipUpstarRow, defineid, equip_id, equip_star, equip_maxstar, equip_maxexp, equip_maxatk,
              equip_extatk, equip_maxtype, equip_exttype, equip_peratk, use, addexp, success_ratio,
              double_ratio);

struct EquipDuanjinRow {
    static constexpr std::string_view kTable = "equip_duanjin";
    std::int64_t defineid = 0;
    std::vector<RewardRecord> use;
    std::int64_t piece = 0;
    std::map<std::string, std::int64_t, std::less<>> skills;  // slot -> skill step
};
HG_CONFIG_ROW(EquipDuanjinRow, defineid, use, piece, skills);

struct FabaoQianghuaRow {
    static constexpr std::string_view kTable = "fabao_qianghua";
    std::int64_t defineid = 0;
    std::array<double, 9> exp_color{};  // [2..8]

    void onLoaded(const Json& raw, ReadContext& context);
};
HG_CONFIG_ROW(FabaoQianghuaRow, defineid);

struct FabaoHuahunRow {
    static constexpr std::string_view kTable = "fabao_huahun";
    std::int64_t defineid = 0;
    std::int64_t dest_defineid = 0;
    std::int64_t unbind = 0;
};
HG_CONFIG_ROW(FabaoHuahunRow, defineid, dest_defineid, unbind);

inline constexpr std::int64_t kTextStarUpMax = 110732;
inline constexpr std::string_view kForgingNeedsStars = "5星开放";
inline constexpr std::string_view kForgingAtTop = "已经煅金至最高级";
inline constexpr std::string_view kTreasureAtTop = "灵宝已经强化到顶级";
inline constexpr std::string_view kNotEnoughCoupons = "礼券不足！";
// Base coupons of a transformation whose treasure has no row.
inline constexpr std::int64_t kHuahunDefaultCoupons = 30;

// Star-up rows of an equipment in star order.
std::vector<const EquipUpstarRow*> starRows(std::int64_t equipId);
// The row of the next star (s + 1); at the highest star the last row; null without rows.
const EquipUpstarRow* currentStarRow(std::int64_t equipId, std::int64_t star);
bool atHighestStar(std::int64_t equipId, std::int64_t star);

struct StarAttribute {
    std::string key;
    double value = 0;
};
// The star-up attribute at star s with experience e; nothing at (0, 0) and for fewer rows than s.
std::optional<StarAttribute> starUpAttribute(std::int64_t equipId, std::int64_t star, double exp);
// Ways to pay offered by a row (1 soul coins, 2 coupons, 3 fragments): those whose cost is not 0.
std::vector<int> offeredPayments(const EquipUpstarRow& row);
// The chosen way when offered, else the first offered one; 0 when none is.
int chosenPayment(const EquipUpstarRow& row, int wanted);
// The gain one successful attempt of that way would bring.
double starUpGainPreview(std::int64_t equipId, std::int64_t star, double exp, int payment);
// "yiban" below 50, "jiaogao" below 70, "gao" from 70 (base chance plus the success bonus).
std::string starUpSuccessGrade(const EquipUpstarRow& row, double successBonus);

// Forging: colour 6 and above with at least 5 stars.
bool forgingOpen(std::int64_t color, std::int64_t star);
// The highest forging level: the number of `equip_duanjin` rows (`kGlobalVar_MaxDjLevel`).
std::int64_t forgingMaxLevel();
struct ForgingCost {
    RewardRecord material;
    std::int64_t ownFragments = 0;
};
std::optional<ForgingCost> forgingCost(std::int64_t forgingLevel);
// "当前" + stage + "阶" + level + "级".
std::string forgingLevelText(std::int64_t forgingLevel);

// Treasure strengthening by colour (2 to 8).
double treasureExpToNext(std::int64_t color, std::int64_t level);
// `GetFaBaoNeedExpAll`: experience from level 1 to L; 0 when row L does not exist.
double GetFaBaoNeedExpAll(std::int64_t color, std::int64_t level);
// `GetFabaoLevelAddExp`: the level after adding x to a treasure at level L with experience e.
std::int64_t GetFabaoLevelAddExp(std::int64_t color, std::int64_t level, double exp, double added);

// Transformation: the destination, or 0 without a row.
std::int64_t huahunDestination(std::int64_t treasureId);
// Coupons: base × (1 + the `self_color` + colour column of `fabao_jinglian` rows 1 to the refine level).
double huahunCost(std::int64_t treasureId, std::int64_t color, std::int64_t refineLevel);

}  // namespace gamedata
