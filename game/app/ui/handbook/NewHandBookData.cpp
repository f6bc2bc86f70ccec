/*
 * Holds the client's hero atlas as one lazily made object and answers what the windows and the red
 * point ask of it. Hero rows are grouped once by camp, then combined with the server's hero record
 * into the entries and collected counts. The reward state arrives separately, as a whole list or
 * as one claim reply. getHandBookInfo joins these parts for a camp and quality, and the claim, the
 * red point checks and the free functions at the end build on it.
 */
#include "app/ui/handbook/NewHandBookData.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/network/NetInit.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/handbook/HandBookEvents.h"
#include "app/ui/helper/RedPointEvents.h"

#include "engine/base/Crash.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace {

// Shared empty results, handed out by pointer or reference where a lookup finds nothing, so
// callers need no null check.
const AtlasEntries kNoEntries;
const std::set<std::int64_t> kNoIds;

std::unique_ptr<NewHandBookData>& instance() {
    static std::unique_ptr<NewHandBookData> atlas;
    return atlas;
}

// Looks up without inserting, which operator[] would do and a const map does not allow. The
// pointer refers into the map and lasts only as long as that element.
template <class Map, class Key>
const typename Map::mapped_type* findIn(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace

NewHandBookData::NewHandBookData() {
    // A ScriptError here costs only the reward lists, which getRewardConfig then returns empty.
    // initGroup stands outside the try, so an error from the hero table reaches the caller.
    try {
        for (const auto& [camp, rewards] :
             gamedata::loader().table<HandBookCampRewards>(kHandBookRewardTable).rows()) {
            rewardCfg_[camp] = *rewards;
        }
    } catch (const engine::ScriptError& error) {
        engine::log::error("hero atlas: the reward table cannot be read ({}); no reward lists to show",
                           error.what());
    }
    initGroup();
}

void NewHandBookData::initGroup() {
    // The grouping by camp is done once; later calls reuse it and rebuild only what depends on
    // record_.
    if (original_.empty()) {
        for (const auto& [id, row] : gamedata::loader().table<gamedata::PartnerBaseRow>().rows()) {
            original_[row->faction].push_back(row);
        }
    }
    collate_.clear();
    recordNum_.clear();
    for (const auto& [faction, rows] : original_) {
        if (faction <= 0) {
            continue;
        }
        for (const auto& row : rows) {
            // Taken before the shownum check, so a quality with only hidden heroes still gets a
            // count of 0.
            std::int64_t& count = recordNum_[faction][row->color];
            if (row->shownum <= 0) {
                continue;
            }
            // With three shown heroes in camp 1 at colour 6, two of them in record_, the count
            // becomes 2 and the entry map holds 3, which is later read as "2/3".
            AtlasEntry entry{row, record_.contains(row->defineid)};
            count += entry.isActive ? 1 : 0;
            collate_[faction][row->color][row->defineid] = std::move(entry);
        }
    }
}

// Parts that are not found keep their defaults. `partners` points into collate_, so the result
// must not be kept across initGroup or the clearing of the atlas.
AtlasInfo NewHandBookData::getHandBookInfo(std::int64_t camp, std::int64_t color) const {
    AtlasInfo info;
    info.partners = &kNoEntries;
    if (const auto* byColour = findIn(collate_, camp)) {
        if (const AtlasEntries* entries = findIn(*byColour, color)) {
            info.partners = entries;
            info.cnt = static_cast<std::int64_t>(entries->size());
        }
    }
    if (const auto* byColour = findIn(recordNum_, camp)) {
        if (const std::int64_t* collected = findIn(*byColour, color)) {
            info.havecnt = *collected;
        }
    }
    if (rewardInfo_) {
        if (const auto* byColour = findIn(*rewardInfo_, camp)) {
            if (const AtlasRewardState* state = findIn(*byColour, color)) {
                info.isreward = state->Receive;
                info.need = state->count;
            }
        }
    }
    // With need 5 and 6 collected, canCollect is true, havePro is 120 and the text is "6/5". A
    // need of 0 can be collected at once but gets no percentage, as that would divide by zero.
    info.canCollect = info.need.has_value() && *info.need <= info.havecnt;
    if (info.need && *info.need > 0) {
        info.havePro = static_cast<double>(info.havecnt) / static_cast<double>(*info.need) * 100.0;
    }
    info.haveProText = std::to_string(info.havecnt) + "/" + std::to_string(info.need.value_or(0));
    return info;
}

bool NewHandBookData::sycnHandBookByOne(const gamedata::PartnerBaseRow& row) {
    if (row.shownum <= 0 || row.faction == 0) {
        return false;
    }
    if (const auto byColour = collate_.find(row.faction); byColour != collate_.end()) {
        const auto entries = byColour->second.find(row.color);
        if (entries != byColour->second.end()) {
            const auto entry = entries->second.find(row.defineid);
            // Only the first marking raises the count; a hero already collected leaves it alone,
            // yet the event is still sent and the result is true.
            if (entry != entries->second.end() && !entry->second.isActive) {
                entry->second.isActive = true;
                ++recordNum_[row.faction][row.color];
            }
        }
    }
    EventManager::sendEvent(EVT::HANDBOOK_HERO_MARKED);
    return true;
}

// The ids replace the earlier record of that kind and are not merged into it.
void NewHandBookData::RecvRecordData(std::uint32_t kind, const std::vector<std::uint32_t>& ids) {
    std::set<std::int64_t> received(ids.begin(), ids.end());
    if (kind == HandBook::partner) {
        // Set before initGroup, which reads record_ to mark the heroes. It is a copy because
        // `received` is moved into data_ below.
        record_ = received;
        initGroup();
    }
    data_[kind] = std::move(received);
    if (kind == HandBook::aq) {
        // Sent after data_ is stored, so a listener that reads the record sees the new ids.
        EventManager::sendEvent(EVT::on_recv_xbq_handbook_data);
        // Collected hidden weapons add attributes.
        FormationRuntimeMgr::get().getruntime();
    }
}

const std::set<std::int64_t>& NewHandBookData::GetRecordData(std::uint32_t kind) const {
    if (kind == HandBook::partner) {
        return record_;
    }
    const std::set<std::int64_t>* ids = findIn(data_, kind);
    return ids != nullptr ? *ids : kNoIds;
}

// Replaces the whole state: a pair missing from the new list becomes unknown again.
// sycnRewardInfo, in contrast, overwrites a single pair.
void NewHandBookData::setRewardInfo(const std::vector<pkt::HandBookPartnerRewardRecord>& records) {
    std::map<std::int64_t, std::map<std::int64_t, AtlasRewardState>> state;
    for (const pkt::HandBookPartnerRewardRecord& record : records) {
        state[record.Faction][record.Color] = {record.Count, record.Receive};
    }
    rewardInfo_ = std::move(state);
}

void NewHandBookData::sycnRewardInfo(const pkt::S2C_GetHandBookPartnerReward& reply) {
    // A claim reply may come before any list, so the map is made here if needed.
    if (!rewardInfo_) {
        rewardInfo_.emplace();
    }
    (*rewardInfo_)[reply.Faction][reply.Color] = {reply.Count, reply.Sucess};
}

std::vector<gamedata::RewardEntry> NewHandBookData::getRewardConfig(std::int64_t camp,
                                                                    std::int64_t color) const {
    const HandBookCampRewards* rewards = findIn(rewardCfg_, camp);
    if (rewards == nullptr) {
        return {};
    }
    const auto* thresholds = findIn(*rewards, color);
    if (thresholds == nullptr || thresholds->empty()) {
        return {};
    }
    // The map is ordered by threshold, so this is the lowest one: with rows at 5 and 10, the
    // reward of 5 is returned.
    return thresholds->begin()->second.Reward;
}

void NewHandBookData::getReward(std::int64_t camp, std::int64_t color) const {
    SendGamePacket(pkt::C2S_GetHandBookPartnerReward{.Faction = static_cast<std::uint32_t>(camp),
                                                     .Color = static_cast<std::uint32_t>(color),
                                                     .Count = static_cast<std::uint32_t>(
                                                         getHandBookInfo(camp, color).need.value_or(0))},
                   awaits<pkt::S2C_GetHandBookPartnerReward>);
}

// An unknown reward state counts as nothing to claim, so no red point shows before the server has
// reported the pair.
bool NewHandBookData::checkOneColorByFaction(std::int64_t camp, std::int64_t color) const {
    const AtlasInfo info = getHandBookInfo(camp, color);
    return info.isreward.has_value() && !*info.isreward && info.canCollect;
}

bool NewHandBookData::checkOneFaction(std::int64_t camp) const {
    return std::any_of(kAtlasColours.begin(), kAtlasColours.end(),
                       [&](std::int64_t color) { return checkOneColorByFaction(camp, color); });
}

void NewHandBookData::checkRedPoint() const {
    const bool lit = std::any_of(kAtlasCamps.begin(), kAtlasCamps.end(),
                                 [&](std::int64_t camp) { return checkOneFaction(camp); });
    RedPoint::sendRedPoint(lit, eUI::UI_HandBookSelectUI);
}

namespace handbook {

// Makes the atlas if there is none. The reference belongs to it and must not be held past
// g_clearNewHandBookData.
const std::set<std::int64_t>& recorded(std::uint32_t kind) {
    return g_getNewHandBookData().GetRecordData(kind);
}

// Lists collected and uncollected heroes alike, in ascending id order, as the entries are a map
// keyed by id.
std::vector<std::int64_t> campHeroes(std::int64_t camp, std::int64_t color) {
    std::vector<std::int64_t> heroes;
    const AtlasInfo info = g_getNewHandBookData().getHandBookInfo(camp, color);
    for (const auto& [defineid, entry] : *info.partners) {
        heroes.push_back(defineid);
    }
    return heroes;
}

}  // namespace handbook

NewHandBookData& g_getNewHandBookData() {
    auto& atlas = instance();
    if (!atlas) {
        // Assigned only after the constructor returns: if it throws, the next call tries again.
        // For the same reason the constructor must not call this function, which would recurse.
        atlas = std::make_unique<NewHandBookData>();
    }
    return *atlas;
}

void g_clearNewHandBookData() {
    instance().reset();
}

bool g_hasNewHandBookData() {
    return instance() != nullptr;
}

HG_REGISTER_POOL("NewHandBookData", [] { g_clearNewHandBookData(); });
