/*
 * Gives each table a plain struct, whose HG_CONFIG_ROW list names the columns, and declares the
 * helpers that interpret the odds. Rows that belong to one table carry its name in kTable; tables
 * whose row type is an alias or is shared have a separate name constant. Two kinds of odds occur
 * and must not be mixed: cumulative values out of 1000 go through ownChances, and relative weights
 * go through weightedChance. Numbers start at 0 and lists and texts start empty.
 */
#pragma once

// Activity, reward and mini-game tables that the server draws from. The client ships them and reads none;
// their rows are typed here in the form the server sends back, with the shared odds rules.

#include "app/public/config/ConfigTypes.h"
#include "app/public/config/GameDataLoader.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace gamedata {

// One task of a tab. It has its own `defineid`, and Day7Tab also holds it under a numeric key.
struct Day7Task {
    std::int64_t defineid = 0;
    std::int64_t day = 0;
    std::int64_t tabno = 0;
    std::int64_t listitemstrid = 0;
    std::int64_t condtype = 0;
    std::int64_t param1 = 0;
    std::int64_t param2 = 0;
    std::int64_t param3 = 0;
    std::int64_t jump = 0;
    std::int64_t seaoect = 0;
    std::int64_t time_actend = 0;
    std::int64_t time_encend = 0;
    // The rewards are a list, so one task can give several and an empty list gives none.
    std::vector<RewardRecord> enclist;
};
// The list has to follow the members: a field left out of it is not filled from its column unless
// an onLoaded hook reads it, as SeaShipLibRow does.
HG_CONFIG_ROW(Day7Task, defineid, day, tabno, listitemstrid, condtype, param1, param2, param3, jump, seaoect,
              time_actend, time_encend, enclist);

struct Day7Tab {
    std::int64_t tabstrid = 0;
    // A std::map iterates by ascending key, so tasks come out in key order whatever their order in
    // the file.
    std::map<std::int64_t, Day7Task> listitem;
};
HG_CONFIG_ROW(Day7Tab, tabstrid, listitem);

// `day7`: days 1 to 14, each a list of tabs (the last one the day's offer).
using Day7Day = std::vector<Day7Tab>;
// The name stands alone because Day7Day is an alias of a vector and has no place for a kTable
// member.
inline constexpr std::string_view kDay7Table = "day7";

// The five parameters have no fixed meaning in this type; code that uses them has to know which
// activity they belong to.
struct ActivityListItem {
    std::int64_t param1 = 0;
    std::int64_t param2 = 0;
    std::int64_t param3 = 0;
    std::int64_t param4 = 0;
    std::int64_t param5 = 0;
    std::vector<RewardRecord> enclist;
};
HG_CONFIG_ROW(ActivityListItem, param1, param2, param3, param4, param5, enclist);

// One activity with its items nested in `listitem`, so reading a row brings in its whole reward
// list.
struct ActivityRow {
    static constexpr std::string_view kTable = "activity";
    std::int64_t defineid = 0;
    std::int64_t activitytype = 0;
    std::int64_t namestrid = 0;
    std::int64_t titlestrid = 0;
    std::int64_t descstrid = 0;
    std::int64_t listitemstrid = 0;
    std::int64_t icon = 0;
    std::int64_t jump = 0;
    std::int64_t order = 0;
    std::string cehuakan;
    std::int64_t islucky = 0;
    std::int64_t luckyitem = 0;
    std::vector<RewardRecord> luckyenclist;
    std::int64_t festivalno = 0;
    // These times are kept as text and nothing here parses them, unlike the numeric times of
    // HorseRow and HunshouRow.
    std::string activityfixtime;
    std::string serveropentime;
    std::string serveropentime2;
    std::int64_t activityopenday = 0;
    std::int64_t activitytime = 0;
    std::int64_t enctime = 0;
    std::int64_t serveropenday = 0;
    std::int64_t cycle = 0;
    std::int64_t opentype = 0;
    std::int64_t starttype = 0;
    std::int64_t targettype = 0;
    std::int64_t configid = 0;
    std::int64_t gmopen = 0;
    double rate = 0;
    std::vector<ActivityListItem> listitem;
    // Kept as raw Json, with no shape enforced on load, so a reader must check the type before
    // taking values from it.
    Json specialreward;
};
HG_CONFIG_ROW(ActivityRow, defineid, activitytype, namestrid, titlestrid, descstrid, listitemstrid, icon,
              jump, order, cehuakan, islucky, luckyitem, luckyenclist, festivalno, activityfixtime,
              serveropentime, serveropentime2, activityopenday, activitytime, enctime, serveropenday, cycle,
              opentype, starttype, targettype, configid, gmopen, rate, listitem, specialreward);

// Holds two pairs of start and end times, a main one and a `sub` one, all as text.
struct HdjjRow {
    static constexpr std::string_view kTable = "hdjj";
    std::int64_t defineid = 0;
    std::int64_t namestrid = 0;
    std::int64_t descstrid = 0;
    std::string starttime;
    std::string endtime;
    std::string substarttime;
    std::string subendtime;
    std::int64_t startlimit = 0;
    std::int64_t facepic = 0;
    std::int64_t namepic = 0;
    // `tabnonamelist` and `activitylist` are separate lists, and nothing here checks that their
    // lengths agree.
    std::vector<std::int64_t> tabnonamelist;
    std::vector<std::int64_t> activitylist;
    std::string cehuakan;
};
HG_CONFIG_ROW(HdjjRow, defineid, namestrid, descstrid, starttime, endtime, substarttime, subendtime,
              startlimit, facepic, namepic, tabnonamelist, activitylist, cehuakan);

// Resembles HdjjRow but has one pair of times, and its `tabnocsblist` holds strings where the two
// lists after it hold numbers.
struct LuckyDrawRow {
    static constexpr std::string_view kTable = "luckydrawtable";
    std::int64_t defineid = 0;
    std::string starttime;
    std::string endtime;
    std::int64_t startlimit = 0;
    std::vector<std::string> tabnocsblist;
    std::vector<std::int64_t> tabnonamelist;
    std::vector<std::int64_t> activitylist;
};
HG_CONFIG_ROW(LuckyDrawRow, defineid, starttime, endtime, startlimit, tabnocsblist, tabnonamelist,
              activitylist);

struct ReturnRow {
    static constexpr std::string_view kTable = "Return";
    std::int64_t defineid = 0;
    // The member is spelled with one `t`, as in the column list below; correcting only one of them
    // breaks the pair. Both times are numbers here, not text.
    std::int64_t startime = 0;
    std::int64_t endtime = 0;
    std::vector<RewardEntry> reward;
};
HG_CONFIG_ROW(ReturnRow, defineid, startime, endtime, reward);

struct DJQRow {
    static constexpr std::string_view kTable = "DJQ";
    std::int64_t defineid = 0;
    std::string name;
    std::int64_t worth_money = 0;
    std::int64_t getdjq = 0;
};
HG_CONFIG_ROW(DJQRow, defineid, name, worth_money, getdjq);

struct RedPacketRow {
    static constexpr std::string_view kTable = "RedPacket";
    std::int64_t defineid = 0;
    std::int64_t Charge = 0;
    std::int64_t CommodityID = 0;
    std::int64_t Total = 0;
    std::int64_t Count = 0;
    std::int64_t EffectiveTime = 0;
};
HG_CONFIG_ROW(RedPacketRow, defineid, Charge, CommodityID, Total, Count, EffectiveTime);

// `Prob` is a running total, so it is not the entry's own chance: after an entry at 200, one at
// 500 has a chance of 0.3. ownChances takes plain numbers, so collect the `Prob` values first.
struct MultipleOdds {
    double Mutiple = 0;
    double Prob = 0;  // cumulative, out of 1000
};
HG_CONFIG_ROW(MultipleOdds, Mutiple, Prob);

struct BeginnerGiftProbRow {
    static constexpr std::string_view kTable = "BeginnerGiftProb";
    // Spelled with capitals, unlike the `defineid` of the other rows in this header, and the
    // column list uses the same form.
    std::int64_t DefineID = 0;
    // The tiers are sorted by key, but each odds list must stay in its given order because its
    // values accumulate.
    std::map<std::int64_t, std::vector<MultipleOdds>> MutipleAttached;  // recharge tier -> odds
};
HG_CONFIG_ROW(BeginnerGiftProbRow, DefineID, MutipleAttached);

// The odds of one VIP level. `Prob` is already a plain list, so it can go straight to ownChances.
struct MidasVipBand {
    std::int64_t Vip = 0;
    std::vector<double> Prob;  // cumulative, out of 1000
};
HG_CONFIG_ROW(MidasVipBand, Vip, Prob);
using MidasTouchProbRow = std::vector<MidasVipBand>;
// MidasTouchProbRow is a vector alias too, so its table name is kept beside it.
inline constexpr std::string_view kMidasTouchProbTable = "MidasTouchProb";

// powerBand tests both bounds inclusively. With minpower 1000 and maxpower 2000, a power of 2000
// still belongs to the band; with maxpower 0, everything from 1000 up does.
struct RTGPowerzoneRow {
    static constexpr std::string_view kTable = "RTGPowerzone";
    std::int64_t defineid = 0;
    std::int64_t minpower = 0;
    std::int64_t maxpower = 0;  // 0: no upper bound
    std::int64_t count = 0;
};
HG_CONFIG_ROW(RTGPowerzoneRow, defineid, minpower, maxpower, count);

// Each entry's own chance (0 to 1) from cumulative odds out of 1000.
std::vector<double> ownChances(const std::vector<double>& cumulative);
// The voucher price in yuan: ⌈worth × discount ÷ 10000⌉.
std::int64_t voucherPrice(std::int64_t worthMoney, std::int64_t discount);
// The combat-power band holding a power (bounds pass 2^32); null when none.
const RTGPowerzoneRow* powerBand(std::int64_t power);

// Mini-game tables.
struct SeaShipLibRow {
    // The slot number is used directly as the index, which is why the arrays below have eleven
    // entries and leave entry 0 unused.
    static constexpr std::string_view kTable = "SeaShipLib";
    std::int64_t defineid = 0;
    std::array<std::string, 11> lib{};  // [1..10]: "type-id-count", "" for an empty slot
    std::array<double, 11> weight{};    // [1..10]

    // Reads lib1 to lib10 and weight1 to weight10, which the macro below does not list. Without
    // this hook every slot would stay empty and seaShipCandidates would return nothing.
    void onLoaded(const Json& raw, ReadContext& context);
};
HG_CONFIG_ROW(SeaShipLibRow, defineid);

// The weight is relative to the other candidates of the same slot. To get a chance, collect the
// weights into a list and pass it to weightedChance.
struct WeightedReward {
    RewardEntry reward;
    double weight = 0;
};
// The candidates of the chest's reward of that slot (1 to 10), one per row with a filled slot and weight.
std::vector<WeightedReward> seaShipCandidates(std::int64_t slot);

struct HorseEntry {
    std::int64_t horseId = 0;
    std::string horseName;
};
HG_CONFIG_ROW(HorseEntry, horseId, horseName);

// Each place has two multipliers in separate columns: `first` goes with `integral1`, `second` with
// `integral2` and so on. horsePlaceMultipliers returns them as a pair in that order.
struct HorseRow {
    static constexpr std::string_view kTable = "horse";
    std::int64_t defineid = 0;
    // Fourteen digits do not fit in 32 bits, so keep this value in a 64-bit integer wherever it is
    // passed.
    std::int64_t starttime = 0;  // fourteen digits
    std::int64_t readytime = 0;
    std::int64_t endtime = 0;
    std::int64_t rewardtime = 0;
    double first = 0;
    double second = 0;
    double third = 0;
    double fourth = 0;
    double integral1 = 0;
    double integral2 = 0;
    double integral3 = 0;
    double integral4 = 0;
    std::int64_t uplimit = 0;
    std::vector<HorseEntry> horse;
};
HG_CONFIG_ROW(HorseRow, defineid, starttime, readytime, endtime, rewardtime, first, second, third, fourth,
              integral1, integral2, integral3, integral4, uplimit, horse);

struct HunshouRow {
    static constexpr std::string_view kTable = "hunshou";
    std::int64_t defineid = 0;
    // With two digits fewer than HorseRow's `starttime`, this value cannot be compared with that
    // one directly.
    std::int64_t opentime = 0;  // twelve digits
    std::int64_t time = 0;
    std::int64_t initial = 0;
    std::int64_t increase = 0;
    std::int64_t max = 0;
};
HG_CONFIG_ROW(HunshouRow, defineid, opentime, time, initial, increase, max);

struct HunshouJiangchiRow {
    static constexpr std::string_view kTable = "hunshoujiangchi";
    std::int64_t defineid = 0;
    std::int64_t utype = 0;
    // A single number despite its plural name, and a double like the other weights here.
    double weights = 0;
    std::int64_t proportion = 0;
    std::int64_t quantity = 0;
    std::int64_t times = 0;
};
HG_CONFIG_ROW(HunshouJiangchiRow, defineid, utype, weights, proportion, quantity, times);

// Adds a weight to an ordinary reward entry. Copying one into a plain RewardEntry drops the
// weight, so compute the chances before converting.
struct WeightedRewardEntry : RewardEntry {
    double Weight = 0;
};
HG_CONFIG_ROW_EXTENDING(WeightedRewardEntry, RewardEntry, Weight);

struct LigatureDrawLibRow {
    static constexpr std::string_view kTable = "ligaturedrawlib";
    std::int64_t defineid = 0;
    std::string starttime;
    std::int64_t holdtime = 0;
    // Stored as raw Json, so nothing about its shape is guaranteed after loading.
    Json security;
    std::vector<WeightedRewardEntry> reward;
};
HG_CONFIG_ROW(LigatureDrawLibRow, defineid, starttime, holdtime, security, reward);

// A board point with its own relative weight; a weight of 0 gives a chance of 0 in weightedChance.
struct GridPoint {
    std::int64_t point_x = 0;
    std::int64_t point_y = 0;
    double weight = 0;
};
HG_CONFIG_ROW(GridPoint, point_x, point_y, weight);

struct LigaturePointRow {
    static constexpr std::string_view kTable = "ligaturepointlib";
    std::int64_t defineid = 0;
    std::vector<GridPoint> point;
};
HG_CONFIG_ROW(LigaturePointRow, defineid, point);

struct CountRange {
    std::int64_t min = 0;
    std::int64_t max = 0;

    // Both ends count: a range of 2 to 4 holds 4 but not 5. The default range holds only 0, and
    // one with min above max holds nothing.
    bool holds(std::int64_t value) const { return value >= min && value <= max; }
};
HG_CONFIG_ROW(CountRange, min, max);

struct MineFormation {
    std::int64_t formation = 0;
    std::int64_t image = 0;
};
HG_CONFIG_ROW(MineFormation, formation, image);

// A floor of `mysteriousmine`; the glaze cave's floors (`mysteriousmine_liuli`) add the battle reward lists.
struct MysteriousMineRow {
    // There is no kTable in this type because the glaze row inherits from it and would otherwise
    // carry the wrong table's name. Callers choose between kMineTable and kGlazeMineTable.
    std::int64_t defineid = 0;
    std::int64_t floor = 0;
    CountRange quantity;
    std::vector<MineFormation> formation;
    CountRange silverquantity;
    // A list of reward lists: each inner list is a group of its own, so flattening it would lose
    // which rewards belong together.
    std::vector<std::vector<RewardEntry>> silverreward;
    CountRange goldquantity;
    std::vector<std::vector<RewardEntry>> goldreward;
    std::vector<RewardEntry> nextentryreward;
};
HG_CONFIG_ROW(MysteriousMineRow, defineid, floor, quantity, formation, silverquantity, silverreward,
              goldquantity, goldreward, nextentryreward);

// Being derived, a glaze floor can be passed wherever a const MysteriousMineRow reference is
// expected, and the three extra lists are then out of reach.
struct GlazeMineRow : MysteriousMineRow {
    std::vector<RewardEntry> monsterreward1;
    std::vector<RewardEntry> monsterreward2;
    std::vector<RewardEntry> monsterreward3;
};
// Names the base type as well, so the shared floor columns are read along with the three added
// here.
HG_CONFIG_ROW_EXTENDING(GlazeMineRow, MysteriousMineRow, monsterreward1, monsterreward2, monsterreward3);
inline constexpr std::string_view kMineTable = "mysteriousmine";
inline constexpr std::string_view kGlazeMineTable = "mysteriousmine_liuli";

// Extends RewardRecord, while GlazeMineRow's lists use RewardEntry; the two reward types are
// distinct and their lists cannot be exchanged.
struct PoweredReward : RewardRecord {
    double power = 0;
};
HG_CONFIG_ROW_EXTENDING(PoweredReward, RewardRecord, power);

struct EternalRewardRow {
    static constexpr std::string_view kTable = "eternalreward";
    std::int64_t defineid = 0;
    std::int64_t type = 0;
    std::int64_t point = 0;
    // Each reward carries its own `power`, so entries of one row can differ in it.
    std::vector<PoweredReward> reward;
};
HG_CONFIG_ROW(EternalRewardRow, defineid, type, point, reward);

// An entry's chance under relative weights: its weight over the list's sum (0 for weight 0).
double weightedChance(const std::vector<double>& weights, std::size_t index);
// The key of a mine floor in both mine tables.
inline std::int64_t mineFloorKey(std::int64_t floor) {
    // Floor 12 has the key 10012. The floor is not range-checked, so the caller must still handle
    // a key that has no row.
    return 10000 + floor;
}
// The betting window's multipliers of a finishing place (1 to 4): the bet's `Rate` and the ticket share.
std::optional<std::pair<double, double>> horsePlaceMultipliers(const HorseRow& race, int place);

}  // namespace gamedata
