#pragma once

// The heart-method requests; each awaits its reply behind the waiting layer. The replies land in
// XinfaDataPool.

#include "app/public/CommonPacketNightFair.h"

#include <cstdint>
#include <string>
#include <vector>

namespace XinfaMsg {

void send_CS_HeartSystemMain(const std::string& heroUuid);
// leveltype 1 levels up, 2 breaks through.
void send_CS_HeartSystemUp(const std::string& heroUuid, std::uint8_t leveltype);
// One entry per slot 1 to 3: the stock id to re-roll, 0 for a locked slot, -1 for a slot not unlocked.
void send_CS_HeartSystemClear(const std::string& heroUuid, const std::vector<std::int16_t>& slots);
void send_CS_HeartSystemChange(const std::string& heroUuid, const std::vector<pkt::HearSystype>& rows);
void send_CS_HeartSystemActOpen();
void send_CS_HeartSystemActivation(std::uint32_t type);

void onModuleLoad();

}  // namespace XinfaMsg
