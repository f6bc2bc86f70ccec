#pragma once

// The mystery realm's notices that carry values (the plain ones, `MYSTERY_MAINUPDATEINFO`,
// `MYSTERY_PUBCARDINFO`, `YHZJ_UPDATE_BASEYHZJ`, `YHZJ_RUQING_BACK`, carry nothing).

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/MysteryWellPacket.h"
#include "app/public/PubCardPacket.h"

// A second of a game's countdowns went by: the hub entry.
HG_EVT(MYSTERY_MAINUPDATECD, 30295);
HG_EVENT(MYSTERY_MAINUPDATECD, (int, entry));
// A game's red point: the hub entry and whether it is lit.
HG_EVT(MYSTERY_MAINSHOWRED, 30294);
HG_EVENT(MYSTERY_MAINSHOWRED, (int, entry), (bool, on));
// The pub's or the well's claim flag after a claim (0).
HG_EVT(MYSTERY_SMJGSETRUNSTATE, 30304);
HG_EVENT(MYSTERY_SMJGSETRUNSTATE, (int, flag));
// A pub card was turned.
HG_EVT(MYSTERY_PUBCARDOPEN, 30303);
HG_EVENT(MYSTERY_PUBCARDOPEN, (pkt::SC_PubOpenCard, reply));
// A well slot changed: its id.
HG_EVT(YHZJ_UPDATE_PLANT, 30597);
HG_EVENT(YHZJ_UPDATE_PLANT, (int, id));
// Every watering reply, refused ones included, so the visiting window can drop its busy state.
HG_EVT(YHZJ_DOWATER_SUCCESS, 30594);
HG_EVENT(YHZJ_DOWATER_SUCCESS, (pkt::SC_YHZJ_DoWater, reply));
// Every steal reply, refused ones included.
HG_EVT(YHZJ_DOSTEAL_BACK, 30593);
HG_EVENT(YHZJ_DOSTEAL_BACK, (pkt::SC_YHZJ_DoSteal, reply));

HG_EVT(MYSTERY_EXPLORESHOWTEN, 30289);
HG_EVT(MYSTERY_MAINUPDATEINFO, 30296);
HG_EVT(MYSTERY_MATCHRTENEND, 30298);
HG_EVT(MYSTERY_PUBCARDINFO, 30302);
HG_EVT(YHZJ_RUQING_BACK, 30595);
HG_EVT(YHZJ_UPDATE_BASEYHZJ, 30596);
