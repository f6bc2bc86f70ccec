#pragma once

// The sacred lands' notices to their windows.

#include "app/global/EventPayload.h"
#include "app/public/JinDiPacket.h"

#include <optional>

// A land (from 1) changed; without one, every land.
HG_EVENT(JIN_DI_MAIN_UPDATE, (std::optional<int>, landId));
// The land the skill window asked for arrived.
HG_EVENT(JIN_DI_SKILL_GET_DATA, (int, landId));
HG_EVENT(JINDI_SKILL_RED_POINT, (bool, red));
HG_EVENT(JINDI_ZHENYA_OK, (pkt::SC_ZhenYaBaoDao, reply));
HG_EVENT(JIN_DI_SKILL_UPLV_UPDATE, (pkt::SC_JdxlSkillUpgrade, reply));
// The privilege's time cut of a land (from 1) was taken.
HG_EVENT(TEQUAN_JIANTIME_BACK, (int, landId));
