/*
 * Works out what a training costs, which heroes may be sent, and what a land's event list is worth
 * and how it reads. Prices come from the style table and the hours or steps of a time type. The
 * reward sum and the event lines walk the same event list, look up a row for an event's id and
 * branch on its event type, so a new event type has to be considered in both. Nothing here changes
 * game state: the functions read JinDiData, the inventory and the tables and return fresh values.
 */
#include "app/ui/jindixiulian/JinDiRules.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/JinDiPacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/jindixiulian/JinDiData.h"
#include "app/ui/jindixiulian/JinDiTables.h"
#include "app/ui/knight/Knight.h"
#include "engine/base/WholeNumber.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

namespace JinDiRules {

namespace {

constexpr std::int64_t kPurple = 4;
// A suppression's reward is counted as this item.
constexpr std::int64_t kSuppressionType = 8;
constexpr std::int64_t kSuppressionItem = 50010;
const engine::Color3B kBrown{91, 52, 31};
const engine::Color3B kRed{255, 96, 84};
const engine::Color3B kGreen{20, 161, 1};

std::int64_t roundUp(double value) {
    return engine::ceilWhole(value);
}

// A rate of 1 or less leaves the row's number as it is, so an event with rate 0 still yields its
// base amount. Above 1 the product is rounded up: num 5 at rate 1.5 is 7.5 and counts as 8.
std::int64_t rowCount(const JdxlEventRow& row, double rate) {
    return rate > 1 ? roundUp(rate * static_cast<double>(row.num)) : row.num;
}

}  // namespace

bool validStyle(std::int64_t style) {
    return style >= 1 && style <= 3;
}

bool validTimeType(std::int64_t timeType) {
    return timeType >= 1 && timeType <= 3;
}

std::int64_t hoursOf(std::int64_t timeType) {
    return validTimeType(timeType) ? XLTimeType[static_cast<std::size_t>(timeType) - 1] : 0;
}

// An unknown style falls back to index 0, so the returned reference is valid for whatever number
// is passed in.
const XLConfig& styleConfig(std::int64_t style) {
    return g_XLConfig[validStyle(style) ? static_cast<std::size_t>(style) - 1 : 0];
}

// Style 1 with time type 2 costs 8 hours × 2 = 16 energy; style 3 with time type 2 costs 2 × 50 =
// 100 coupons. An invalid time type gives a price of zero in both currencies, so callers must not
// take zero as proof of a valid choice.
Price trainingPrice(std::int64_t style, std::int64_t timeType) {
    if (!validTimeType(timeType)) {
        return {};
    }
    if (style < ZHONG_JI) {
        return {hoursOf(timeType) * 2, 0};
    }
    return {0, timeType * styleConfig(style).yuanbao};
}

// Collects the definitions already picked for one-key rows, filters the inventory down to one copy
// per definition, then sorts by quality.
std::vector<bag::HeroPtr> pickerHeroes() {
    std::set<std::int64_t> picked;
    if (const auto& selected = JinDiData::getOneKeySelect()) {
        for (const auto& [land, hero] : *selected) {
            if (hero) {
                picked.insert(hero->data.defineid);
            }
        }
    }
    // One cell per definition, in the inventory's order; the lineup copy wins.
    std::vector<std::int64_t> order;
    std::map<std::int64_t, bag::HeroPtr> cells;
    for (const auto& [uuid, hero] : InventoryData::get().heroes()) {
        if (!hero || hero->row == nullptr) {
            continue;
        }
        const std::int64_t defineId = hero->data.defineid;
        // Training is checked by copy and also by definition, so a second copy of a hero that is
        // already training stays off the list too.
        if (isMainPlayer(uuid) || JinDiData::checkXiuLianPartner(uuid) ||
            JinDiData::checkXiuLianPartnerID(defineId) || hero->row->color < kPurple ||
            hero->row->exptype > 0 || picked.contains(defineId)) {
            continue;
        }
        // The first copy met fixes the definition's place in the order. A later copy replaces it
        // only when the kept one is outside the lineup and the new one is in it, and it takes over
        // the same place.
        auto [cell, added] = cells.try_emplace(defineId, hero);
        if (added) {
            order.push_back(defineId);
        } else if (!isFormationPartner(cell->second->data.uuid).found && isFormationPartner(uuid).found) {
            cell->second = hero;
        }
    }
    std::vector<bag::HeroPtr> listed;
    listed.reserve(order.size());
    for (const std::int64_t defineId : order) {
        listed.push_back(cells[defineId]);
    }
    // The sort must be stable: heroes of equal colour keep the inventory order gathered above.
    std::ranges::stable_sort(
        listed, [](const bag::HeroPtr& a, const bag::HeroPtr& b) { return a->row->color > b->row->color; });
    return listed;
}

std::vector<gamedata::RewardRecord> calcReward(const std::vector<pkt::JDXL_Eevent>& events) {
    std::vector<gamedata::RewardRecord> rewards;
    // Entries with the same type and id are merged, so 3 and then 2 of one item become a single
    // record of 5. The sum saturates instead of overflowing.
    const auto add = [&rewards](std::int64_t type, std::int64_t id, std::int64_t count) {
        const auto same = std::ranges::find_if(
            rewards, [&](const gamedata::RewardRecord& r) { return r.enctype == type && r.id == id; });
        if (same != rewards.end()) {
            same->num = engine::saturatingAdd(same->num, count);
        } else {
            rewards.push_back({type, id, count});
        }
    };
    for (const pkt::JDXL_Eevent& event : events) {
        // The server pads the list after an id-0 marker; what follows it was never earned.
        if (event.id == 0) {
            break;
        }
        const JdxlEventRow* row = JinDiTables::eventRow(event.id);
        if (row == nullptr) {
            // An id without a row is skipped and the walk goes on, unlike id 0, which ends it.
            continue;
        }
        switch (static_cast<JdxlEventType>(row->eventtype)) {
            case JdxlEventType::Riot:
                break;
            case JdxlEventType::GuaranteedFind:
                // A guaranteed find takes its item and number from the event, not from the row; 3
                // at rate 1.5 is 4.5 and counts as 5.
                add(row->enctype, event.defineid, roundUp(event.num * event.rate));
                break;
            case JdxlEventType::RiotSuppressed:
                add(kSuppressionType, kSuppressionItem, rowCount(*row, event.rate));
                break;
            default:
                add(row->enctype, row->id, rowCount(*row, event.rate));
                break;
        }
    }
    return rewards;
}

std::vector<EventLine> eventLines(const pkt::SC_OpenJdxlLand& detail, const std::string& heroName) {
    std::vector<EventLine> lines;
    for (const pkt::JDXL_Eevent& event : detail.eventlist) {
        if (event.id == 0) {
            break;
        }
        const JdxlEventRow* row = JinDiTables::eventRow(event.id);
        if (row == nullptr) {
            continue;
        }
        EventLine line;
        const GlobalFun::TimeData at = GlobalFun::getTimeData(static_cast<std::int64_t>(event.time));
        char clock[16];
        std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", static_cast<int>(at.Hour),
                      static_cast<int>(at.Minute), static_cast<int>(at.Second));
        line.time = clock;
        line.colour = kBrown;
        const auto type = static_cast<JdxlEventType>(row->eventtype);
        const std::int64_t scaled = roundUp(static_cast<double>(row->num) * event.rate);
        // The partner test comes first, so a row that rewards a hero uses the two-name text
        // whatever its event type is. A hero missing from the table leaves an empty name in the
        // line.
        if (row->enctype == RewardType::partner) {
            const auto* hero = gamedata::loader().table<gamedata::PartnerBaseRow>().find(row->id);
            line.text =
                gamedata::getConsStr(row->desc, {heroName, hero != nullptr ? hero->name : std::string()});
        } else if (type == JdxlEventType::RiotSuppressed) {
            line.text = gamedata::getConsStr(row->desc, {event.playername, scaled});
            line.colour = kRed;
        } else if (type == JdxlEventType::GuaranteedFind) {
            line.text = gamedata::getConsStr(
                row->desc, {hoursOf(detail.timetype), heroName,
                            GlobalFun::getCommodityIconName(event.defineid).name, std::int64_t{event.num}});
        } else {
            line.text = gamedata::getConsStr(row->desc, {heroName, scaled});
            // Rates between 1 and 2 raise the number without the double mark: 1.5 shows none, 2
            // does.
            if (event.rate >= 2) {
                line.text += "（双倍）";
            }
        }
        if (event.istequan == 1) {
            line.text += "[特权奖励]";
        }
        // Riots take their text from one of the branches above and have just their colour replaced
        // here, so this step must follow them.
        if (type == JdxlEventType::Riot) {
            line.colour = kGreen;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace JinDiRules
