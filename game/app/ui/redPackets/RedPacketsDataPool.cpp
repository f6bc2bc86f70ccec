#include "app/ui/redPackets/RedPacketsDataPool.h"

#include "app/global/EventManager.h"
#include "app/ui/wanfa/SortType.h"
#include "app/ui/wanfa/WanFaEvents.h"
#include "engine/base/Log.h"

#include <array>

namespace RedPacketsDataPool {
void initInfo() {
    engine::log::debug("red packets: not built yet, nothing to show");
}
}  // namespace RedPacketsDataPool

namespace RedPacketsDataPool {
namespace {
std::array<std::optional<pkt::SC_GetSortData>, 2>& rankLists() {
    static std::array<std::optional<pkt::SC_GetSortData>, 2> lists;
    return lists;
}
}  // namespace

void receiveRankList(const pkt::SC_GetSortData& reply) {
    int list = 0;
    if (reply.index == toIndex(SortType::RPCharge)) {
        list = 1;
    } else if (reply.index == toIndex(SortType::RPReceive)) {
        list = 2;
    } else {
        return;
    }
    rankLists()[static_cast<std::size_t>(list - 1)] = reply;
    EventManager::sendEvent(evt::REDPACKETS_UPDATERANK{list});
}

const std::optional<pkt::SC_GetSortData>& getRankList(int list) {
    static const std::optional<pkt::SC_GetSortData> none;
    return list == 1 || list == 2 ? rankLists()[static_cast<std::size_t>(list - 1)] : none;
}

void resetRankLists() {
    rankLists() = {};
}
}  // namespace RedPacketsDataPool
