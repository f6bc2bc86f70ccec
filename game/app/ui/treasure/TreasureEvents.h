#pragma once

// The treasure message module's notices to the snatch, smelting and development windows.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/InventoryPacket.h"
#include "app/public/TreasurePacket.h"

#include <cstdint>
#include <string>
#include <vector>

// The opponents holding the wanted fragment.
HG_EVT(UPDATEDATETREASUREROB, 30508);
HG_EVENT(UPDATEDATETREASUREROB, (std::vector<pkt::OneMulctStruct>, list), (std::uint32_t, fabaospid));
// The five fights of a five-times snatch, in fight order.
HG_EVT(UPDATE_TREASURESAODANG, 30554);
HG_EVENT(UPDATE_TREASURESAODANG, (std::vector<pkt::S2C_FabaoMulctPkResult>, results));
// One step of a one-key run. `qdRet`: 1 the wanted fragment was obtained; 2 it was not; 3 it was not but the
// card reward is one of the target's fragments. Busy and refused replies fire nothing.
HG_EVT(UPDATE_YJDB_CAPTURESUCCESS, 30560);
HG_EVENT(UPDATE_YJDB_CAPTURESUCCESS, (pkt::SC_FabaoMulctOnekeyRet, reply), (int, qdRet));
// A smelting exchange gave this fragment.
HG_EVT(RONGLIAN_GETHG, 30396);
HG_EVENT(RONGLIAN_GETHG, (std::uint32_t, spid));
// The server refused a smelting exchange; the smelting layer takes presses again.
// Ours: the server refused a smelting exchange (TreasureEvents.h).
HG_EVT(RONGLIAN_REFUSED, 30721);
HG_EVENT(RONGLIAN_REFUSED, (std::uint32_t, spid), (std::uint32_t, err));
// The up-colour of this treasure succeeded.
HG_EVT(TREASURE_LIANHUNSUCCESS, 30501);
HG_EVENT(TREASURE_LIANHUNSUCCESS, (std::string, uuid));

HG_EVT(TREASURE_LIANHUNANIEND, 30500);
