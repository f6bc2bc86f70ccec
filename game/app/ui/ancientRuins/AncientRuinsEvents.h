#pragma once

// The ruins' notices carry no values (the windows read AncientRuinsDataPool), so they have no payload
// struct and travel by their ids alone:
//   EVT::ANCIENT_UPDATE_INFO       a state was received;
//   EVT::ANCIENT_UPDATE_REWARDBOX  a box reply was received;
//   EVT::ANCIENT_BATTLE_OVER       a ruins result window closed (sent by the result windows, read by the
//   map).

#include "app/global/EVT.h"
#include "app/global/EventIds.h"

HG_EVT(ANCIENT_UPDATE_INFO, 15000);
HG_EVT(ANCIENT_UPDATE_REWARDBOX, 15003);
