#pragma once

// The bounty arena (its windows, state and messages); this header is all the rest of the client may use of
// it.

#include "app/public/CommonPacketCore.h"
#include "app/public/SubmitArenaPacket.h"

#include "engine/base/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>

namespace PeakRoadViews {

// `COLOR_ARRAY` of the quality; white outside 1 to 8.
engine::Color4B qualityColour(std::int64_t colour);
// `hero_color` of the quality; "" outside 1 to 8.
std::string headFrame(std::int64_t colour);
// "icon/knight/<icon>.png".
std::string headIcon(std::int64_t icon);

}  // namespace PeakRoadViews

namespace peakroad {

// Open now; the opening of its window.
bool getIsOpen();
void openEvent();
// The last challenge: its reply, the opponent's name, and the close of its result window.
const std::optional<pkt::S2C_SubmitArenaChallenge>& getAtkInfo();
const std::string& getAtkName();
void fightEnd();
// A ranking reply of its sort type; the hub's red point.
void setRankinfo(const pkt::SC_GetSortData& reply);
void showRedPoint();

}  // namespace peakroad
