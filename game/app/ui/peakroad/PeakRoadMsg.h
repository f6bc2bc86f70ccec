#pragma once

// The bounty arena's requests (`PeakRoadMsg`); each awaits its reply behind the waiting layer. Their handlers
// (registered by `onModuleLoad`) hand the replies to `PeakRoadDataPool`. The ranking reply goes through the
// mode hub's ranking routing.

#include <cstdint>
#include <string>

// Base info, then the opponents (with the ranking) and the revenge records: four requests in that order.
void sendGetPeakRoadBaseInfoEvent();
// The opponents, then the ranking.
void sendGetPeakRoadPlayerInfoEvent();
void sendGetPeakRoadRankListEvent();
void sendGetPeakRoadEnemyInfoEvent();
// An attack (empty record id) or a revenge of that record.
void sendPeakRoadAtkEvent(const std::string& targetId, const std::string& recordUuid);
void sendGetPeakRoadRewardEvent(std::uint32_t threshold);
// Type 0 attack counts, 1 revenge counts.
void sendPeakRoadBuyTimesEvent(std::uint32_t type, std::uint32_t count);
void sendPeakRoadUpdateTimesEvent();

namespace PeakRoadMsg {

void onModuleLoad();

}  // namespace PeakRoadMsg
