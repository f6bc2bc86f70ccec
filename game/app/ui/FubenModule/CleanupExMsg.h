#pragma once

// The extended sweep's messages (`CleanupExMsg`): the demon-attack settings, the sweeps left per
// checkpoint, the sweep requests of a run and the auto-sell flag. The replies land in CleanupExDataPool.
// Loading the module also installs the pool's standing listeners (entering the main scene reloads the
// stored switches; a stamina item's change resumes a run).

#include "app/public/CrossFunctionPacket.h"

#include <cstdint>
#include <string>
#include <vector>

namespace CleanupExMsg {

void sendGetCleanupSettingEvent();
// Strength per demon level (1, 2, 3 and above): 0 the one-token attack, 1 the full-strength one.
void sendSetCleanupSettingEvent(std::uint32_t s1, std::uint32_t s2, std::uint32_t s3, std::uint32_t autoUse);
// Sent also when empty; the reply ends the start of a run.
void sendGetCleanupInfoEvent(const std::vector<pkt::CleanUpCheckPoint>& list);
void sendCleanUp(std::uint32_t kind, std::vector<std::string> param);
void sendMainClearnFlagInit();
void sendMainClearnFlag(std::uint8_t flag);

void onModuleLoad();

}  // namespace CleanupExMsg
