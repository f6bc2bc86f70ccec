#pragma once

// The sacred lands' notices to their windows.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/JinDiPacket.h"

#include <optional>

// A land (from 1) changed; without one, every land.
HG_EVT(JIN_DI_MAIN_UPDATE, 30201);
HG_EVENT(JIN_DI_MAIN_UPDATE, (std::optional<int>, landId));
// The land the skill window asked for arrived.
HG_EVT(JIN_DI_SKILL_GET_DATA, 30203);
HG_EVENT(JIN_DI_SKILL_GET_DATA, (int, landId));
HG_EVT(JINDI_SKILL_RED_POINT, 30199);
HG_EVENT(JINDI_SKILL_RED_POINT, (bool, red));
HG_EVT(JINDI_ZHENYA_OK, 30200);
HG_EVENT(JINDI_ZHENYA_OK, (pkt::SC_ZhenYaBaoDao, reply));
HG_EVT(JIN_DI_SKILL_UPLV_UPDATE, 30204);
HG_EVENT(JIN_DI_SKILL_UPLV_UPDATE, (pkt::SC_JdxlSkillUpgrade, reply));
// The privilege's time cut of a land (from 1) was taken.
HG_EVT(TEQUAN_JIANTIME_BACK, 30479);
HG_EVENT(TEQUAN_JIANTIME_BACK, (int, landId));

HG_EVT(CLOSE_JINDI_ADD_HERO_LAYER, 30010);
HG_EVT(JDXL_SHOW_SHOUHUO_BUTTON, 30197);
HG_EVT(JINDI_CLOSE_FRIENDLIST, 30198);
HG_EVT(JIN_DI_ONE_KEY_RESULT, 30202);
HG_EVT(START_XIU_LIAN_ANIMATION, 30473);
