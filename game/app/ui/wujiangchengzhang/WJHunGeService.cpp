/*
 * Answers the soul grid's questions from two config tables that share one row layout, sends its
 * three requests and turns the replies into events. The public getters come in star and lattice
 * pairs, each a thin call into a helper that takes the table's name, so a change to a helper
 * affects both. Nothing is cached: a getter reads the config anew, and costs also read the
 * inventory. On a successful reply the formation runtime is recomputed before an event goes out,
 * so listeners that redraw see the new values. A refused reply raises its result event too, with
 * ok false and a failure text.
 */
#include "app/ui/wujiangchengzhang/WJHunGeService.h"

#include "app/global/EventManager.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/network/NetInit.h"
#include "app/public/HeroTalentPacket.h"
#include "app/public/PYPacket.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/wujiangchengzhang/GrowthEvents.h"

#include "engine/base/Log.h"

#include <array>
#include <utility>

namespace hunge {

std::string_view hungeName(std::string_view key) {
    // The flat and the percent key of attack, the two defences and life share one text, so a
    // caller that shows percentages has to tell them apart by key. The views point at literals and
    // stay valid after the call. The array size is written out and must grow with a new entry.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 24> kNames{{
        {"atk", "攻击"},           {"atkpercent", "攻击"},
        {"def", "物防"},           {"defpercent", "物防"},
        {"maxhp", "生命"},         {"maxhppercent", "生命"},
        {"mdef", "法防"},          {"mdefpercent", "法防"},
        {"hit", "命中"},           {"dodge", "闪避"},
        {"crichance", "暴击"},     {"anticrichance", "抗暴"},
        {"damadd", "加伤"},        {"hurtsub", "减伤"},
        {"damadde", "灭邪"},       {"hurtsube", "抗邪"},
        {"damaddshan", "灭善"},    {"hurtsubshan", "抗善"},
        {"damaddshou", "灭兽"},    {"hurtsubshou", "抗兽"},
        {"damaddzhongli", "灭中"}, {"hurtsubzhongli", "抗中"},
        {"pvpdamadd", "PVP加伤"},  {"pvpdamsub", "PVP减伤"},
    }};
    for (const auto& [name, text] : kNames) {
        if (name == key) {
            return text;
        }
    }
    return {};
}

std::string failureText(std::uint8_t err) {
    // to_string takes the byte as an int, so code 3 ends the text with the digit 3 and not with a
    // control character.
    return err == 0 ? std::string() : std::string(kFailurePrefix) + std::to_string(err);
}

}  // namespace hunge

namespace {

using bag::CultivationRow;

// The key packs both numbers: base 3 at level 2 reads row 3002. Levels must stay below 1000, or
// the key would run into the next base. The result is null when the table has no such row, and
// callers turn that into their own default.
const CultivationRow* rowOf(std::string_view table, std::int64_t base, std::int64_t level) {
    return gamedata::loader().row<CultivationRow>(table, base * 1000 + level);
}

double sumOf(const gamedata::AttrMap& values) {
    double sum = 0;
    for (const auto& [key, value] : values) {
        sum += value;
    }
    return sum;
}

// Adds what the finished levels gave to what the exp gathered since then gives. At base 3, level 2
// and exp 10, row 3003 supplies the gain per exp and row 3002 the total: with sums of 2 and 300
// the result is 10 × 2 + 300 = 320. maxvalue_total already covers the lower levels, so only one
// row is read for it. Level 0 has no total, and a missing row adds nothing.
double allValue(std::string_view table, std::int64_t base, std::int64_t level, double exp) {
    double value = 0;
    if (exp > 0) {
        if (const CultivationRow* next = rowOf(table, base, level + 1)) {
            value += exp * sumOf(next->addvalue);
        }
    }
    if (level > 0) {
        if (const CultivationRow* reached = rowOf(table, base, level)) {
            value += sumOf(reached->maxvalue_total);
        }
    }
    return value;
}

std::vector<hunge::CostEntry> costOf(std::string_view table, std::int64_t base, std::int64_t level) {
    std::vector<hunge::CostEntry> costs;
    // The cost of a climb stands in the row it leads to. At kMaxLevel there is no climb, so the
    // list is empty, just as it is for a missing row; an empty list therefore does not mean that
    // training is free.
    const CultivationRow* next = level < hunge::kMaxLevel ? rowOf(table, base, level + 1) : nullptr;
    if (next == nullptr) {
        return costs;
    }
    for (const std::vector<std::int64_t>& use : next->use) {
        // An entry is kind, item and count. A shorter one is logged and left out, since the reads
        // below would run past its end; the other entries still count.
        if (use.size() < 3) {
            engine::log::error("{} row {}: a cost entry needs kind, item and count", table, next->defineid);
            continue;
        }
        const GlobalFun::ShowInfo info = GlobalFun::getCommodityIconName(use[1]);
        // held is the count at this moment, so enough() goes stale once the inventory changes and
        // the costs have to be fetched again.
        costs.push_back({.kind = use[0],
                         .itemId = use[1],
                         .name = info.name,
                         .needed = use[2],
                         .icon = info.icon,
                         .color = info.color,
                         .held = InventoryData::get().GetItemCount(use[0], use[1])});
    }
    return costs;
}

std::string typeOf(std::string_view table, std::int64_t base, std::int64_t level) {
    // The row being climbed to is asked first, then the top level's row. At level 5 the first
    // lookup goes to level 6, and where the table ends at 5 the second one answers. Only the first
    // key of maxvalue is returned, and "atk" is the last resort.
    for (const CultivationRow* row : {rowOf(table, base, level + 1), rowOf(table, base, hunge::kMaxLevel)}) {
        if (row != nullptr && !row->maxvalue.empty()) {
            return row->maxvalue.begin()->first;
        }
    }
    return "atk";
}

// Gives 0 when there is no next row, so a caller computing a progress share must test for it
// before dividing.
double maxExpOf(std::string_view table, std::int64_t base, std::int64_t level) {
    const CultivationRow* next = rowOf(table, base, level + 1);
    return next != nullptr ? next->maxexp : 0;
}

// The default here is 1, unlike the 0 of maxExpOf(), so dividing by it stays defined without a
// next row.
double addExpOf(std::string_view table, std::int64_t base, std::int64_t level) {
    const CultivationRow* next = rowOf(table, base, level + 1);
    return next != nullptr ? next->addexp : 1;
}

// The formation runtime takes the new record before anyone redraws.
void recompute(const std::string& uuid) {
    FormationRuntimeMgr::get().updatePylist(uuid);
    FormationRuntimeMgr::get().getruntime();
}

void onSc_UpStarRet(const pkt::SC_PY_UpStar& reply) {
    engine::log::info("SC_PY_UpStar err {} partner {} pos {}", reply.err, reply.partner, reply.pos);
    const bool ok = reply.err == 0;
    if (ok) {
        recompute(reply.partner);
    }
    // Fetched after the recompute and for refusals too. The general hero update goes out first and
    // the result event second, so listeners to the result find the general one already handled if
    // events are delivered at once.
    const bag::HeroPtr hero = InventoryData::get().GetHeroDataWithUUID(reply.partner);
    EventManager::sendEvent(evt::UPDATE_KNIGHT_DATA{hero});
    EventManager::sendEvent(evt::HUNGE_UPSTAR{ok, hunge::failureText(reply.err), hero, reply});
}

// "Huang" (sic), the established name.
void onSc_UpHuangRet(const pkt::SC_PY_UpHunge& reply) {
    engine::log::info("SC_PY_UpHunge err {} partner {} pos {}", reply.err, reply.partner, reply.pos);
    const bool ok = reply.err == 0;
    if (ok) {
        recompute(reply.partner);
    }
    const bag::HeroPtr hero = InventoryData::get().GetHeroDataWithUUID(reply.partner);
    EventManager::sendEvent(evt::UPDATE_KNIGHT_DATA{hero});
    EventManager::sendEvent(evt::HENGE_UPHUNGE{ok, hunge::failureText(reply.err), hero, reply});
}

// Unlike the two training replies, this one sends no UPDATE_KNIGHT_DATA and carries no hero; a
// listener finds the hero through the reply's partner.
void onSc_RandomHunge(const pkt::SC_PY_RandomHunge& reply) {
    engine::log::info("SC_PY_RandomHunge err {} partner {} slots {}", reply.err, reply.partner,
                      reply.modifypos.size());
    const bool ok = reply.err == 0;
    if (ok) {
        recompute(reply.partner);
    }
    EventManager::sendEvent(evt::HUNGE_RANDON{ok, hunge::failureText(reply.err), reply});
}

}  // namespace

WJHunGet_Service& WJHunGet_Service::getInstance() {
    // kept across resets: no state: answers from config
    static WJHunGet_Service instance;
    return instance;
}

// Takes the finished key, not position and level: position 3 at level 2 is 3002. The result may be
// null.
const CultivationRow* WJHunGet_Service::getPartPyStarCfg(std::int64_t key) const {
    return gamedata::loader().row<CultivationRow>(bag::kStarTable, key);
}
const CultivationRow* WJHunGet_Service::getPartPyHunGeCfg(std::int64_t key) const {
    return gamedata::loader().row<CultivationRow>(bag::kLatticeTable, key);
}

double WJHunGet_Service::getStarAllPro(std::int64_t pos, std::int64_t level, double exp) const {
    return allValue(bag::kStarTable, pos, level, exp);
}
double WJHunGet_Service::getHungeAllPro(std::int64_t kind, std::int64_t level, double exp) const {
    return allValue(bag::kLatticeTable, kind, level, exp);
}
// The full value at the next level with no exp in it, not the gain. For the gain, subtract
// getStarAllPro() of the present level and exp. From level 5 it asks for level 6 and gives 0 if
// that row is missing.
double WJHunGet_Service::getStarUpOneProperty(std::int64_t pos, std::int64_t level) const {
    return getStarAllPro(pos, level + 1, 0);
}
double WJHunGet_Service::getHungeUpOneProperty(std::int64_t kind, std::int64_t level) const {
    return getHungeAllPro(kind, level + 1, 0);
}
std::vector<hunge::CostEntry> WJHunGet_Service::getStarUpCost(std::int64_t pos, std::int64_t level) const {
    return costOf(bag::kStarTable, pos, level);
}
std::vector<hunge::CostEntry> WJHunGet_Service::getHunGeUpCost(std::int64_t kind, std::int64_t level) const {
    return costOf(bag::kLatticeTable, kind, level);
}
double WJHunGet_Service::getCfgStarMaxExp(std::int64_t pos, std::int64_t level) const {
    return maxExpOf(bag::kStarTable, pos, level);
}
double WJHunGet_Service::getCfgHungeMaxExp(std::int64_t kind, std::int64_t level) const {
    return maxExpOf(bag::kLatticeTable, kind, level);
}
double WJHunGet_Service::getStarAddExp(std::int64_t pos, std::int64_t level) const {
    return addExpOf(bag::kStarTable, pos, level);
}
double WJHunGet_Service::getHungeAddExp(std::int64_t kind, std::int64_t level) const {
    return addExpOf(bag::kLatticeTable, kind, level);
}
std::string WJHunGet_Service::getStarType(std::int64_t pos, std::int64_t level) const {
    return typeOf(bag::kStarTable, pos, level);
}
std::string WJHunGet_Service::getHunGeType(std::int64_t kind, std::int64_t level) const {
    return typeOf(bag::kLatticeTable, kind, level);
}
// Rarity belongs to the kind as a whole and is read from its level 1 row; israre in the higher
// rows has no effect here. An unknown kind counts as 0.
std::int64_t WJHunGet_Service::getHungeRare(std::int64_t kind) const {
    const CultivationRow* first = rowOf(bag::kLatticeTable, kind, 1);
    return first != nullptr ? first->israre : 0;
}
double WJHunGet_Service::getHungeAllMaxPro(std::int64_t kind) const {
    return getHungeAllPro(kind, hunge::kMaxLevel, 0);
}

// The position travels as one byte, so a value outside 0 to 255 would wrap and name another star:
// 257 would arrive as 1. The outcome comes back later through onSc_UpStarRet().
void WJHunGet_Service::sendUpStar(const std::string& uuid, std::int64_t pos) const {
    SendGamePacket(pkt::CS_PY_UpStar{uuid, static_cast<std::uint8_t>(pos)}, awaits<pkt::SC_PY_UpStar>);
}
void WJHunGet_Service::sendUpHunge(const std::string& uuid, std::int64_t slot) const {
    SendGamePacket(pkt::CS_PY_UpHunge{uuid, static_cast<std::uint8_t>(slot)}, awaits<pkt::SC_PY_UpHunge>);
}
// Slots keep the caller's order and are narrowed to a byte each. An empty list is sent as such,
// with no slot locked.
void WJHunGet_Service::sendRandomHunge(const std::string& uuid,
                                       const std::vector<std::int64_t>& lockedSlots) const {
    std::vector<std::uint8_t> locked;
    locked.reserve(lockedSlots.size());
    for (const std::int64_t slot : lockedSlots) {
        locked.push_back(static_cast<std::uint8_t>(slot));
    }
    SendGamePacket(pkt::CS_PY_RandomHunge{uuid, locked}, awaits<pkt::SC_PY_RandomHunge>);
}

// No packet id is passed, so each handler is matched to its reply by its parameter type. Until
// this has run, the replies raise none of the events above.
void WJHunGet_Service::registerHandlers() {
    ScriptPacketManager::RegistScriptPacket(onSc_UpStarRet);
    ScriptPacketManager::RegistScriptPacket(onSc_UpHuangRet);
    ScriptPacketManager::RegistScriptPacket(onSc_RandomHunge);
}
