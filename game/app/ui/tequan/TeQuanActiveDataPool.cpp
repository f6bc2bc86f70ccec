#include "app/ui/tequan/TeQuanActiveDataPool.h"

#include "app/global/PoolRegistry.h"
#include "app/public/config/DungeonTables.h"

#include <algorithm>

TeQuanActiveDataPool& TeQuanActiveDataPool::get() {
    static TeQuanActiveDataPool pool;
    return pool;
}

bool TeQuanActiveDataPool::isIgnored(std::uint32_t id) {
    return id == 1001 || id == 1002 || id == 2001 || id == 3001;
}

void TeQuanActiveDataPool::setInfoData(const pkt::SC_TeQuanActiveData& reply, std::int64_t now) {
    entries_.clear();
    for (const pkt::TeQuanActiveItem& item : reply.buylist) {
        if (isIgnored(item.id)) {
            continue;
        }
        entries_[item.id] = {item.id, item.state, item.endtime, now + item.remaintime};
    }
}

int TeQuanActiveDataPool::effectiveState(std::uint32_t id, std::int64_t now) const {
    const auto found = entries_.find(id);
    if (found == entries_.end()) {
        return tequanState::None;
    }
    const Entry& entry = found->second;
    if (entry.state == tequanState::SelNoBuy && entry.endtime - now > 0) {
        return tequanState::SelNoBuy;
    }
    if (entry.state == tequanState::SelAndBuy && entry.remaintime - now > 0) {
        return tequanState::SelAndBuy;
    }
    return tequanState::None;
}

std::optional<std::uint32_t> TeQuanActiveDataPool::takeChosen() {
    const std::optional<std::uint32_t> chosen = chosen_;
    chosen_.reset();
    return chosen;
}

void TeQuanActiveDataPool::removeOneClean(std::uint32_t id) {
    const auto found = std::find(queue_.begin(), queue_.end(), id);
    if (found != queue_.end()) {
        queue_.erase(found);
    }
}

void TeQuanActiveDataPool::removeAllClean() {
    queue_.clear();
    running_ = false;
}

void TeQuanActiveDataPool::savePlan(const pkt::SC_TeQuanPlan& reply) {
    plans_[gamedata::eDupType::DT_Normal] = reply.commonPlan;
    plans_[gamedata::eDupType::DT_Elite] = reply.elitePlan;
}

pkt::TequanPlan TeQuanActiveDataPool::getPlanByType(std::int64_t dupType) const {
    const auto found = plans_.find(dupType);
    return found == plans_.end() ? pkt::TequanPlan{} : found->second;
}

HG_REGISTER_POOL("TeQuanActiveDataPool", [] { TeQuanActiveDataPool::get().reset(); });
