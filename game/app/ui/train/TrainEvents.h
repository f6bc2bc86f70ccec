#pragma once

// The sea trials' notices. Besides the one below, these travel by their ids alone:
//   EVT::TRAIN_SHOPUPDATE      a purchase succeeded (the shop window redraws);
//   EVT::TRAIN_UPDATESHOPSATE  the same, for the chapter window's shop button;
//   EVT::TRAIN_MAPUPDATE       the chapter window closed (the map redraws).

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/DupPacket.h"

// A stage's pass records, for the open stage window.
HG_EVT(TRAIN_INFOUPDATE, 30495);
HG_EVENT(TRAIN_INFOUPDATE, (pkt::SeaTrialsPassRecord, record));

HG_EVT(TRAIN_MAPUPDATE, 30496);
HG_EVT(TRAIN_SHOPUPDATE, 30497);
HG_EVT(TRAIN_UPDATESHOPSATE, 30498);
