#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>

// owner: game/app/ui/PeakArena/
// The peak arena's formation views: its windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

// Peak-arena formation view.
HG_MESSAGE(CS_TopAreanSeeFormation, ClientToServer, 838, (std::string, PlayerId), (std::string, TargetId));
HG_MESSAGE(SC_TopAreanSeeFormation, ServerToClient, 839, (std::uint32_t, errorcode), (std::string, PlayerId),
           (SC_LookPlayer, Formation));
HG_MESSAGE(CS_TopAreanSeeOneFormation, ClientToServer, 840, (std::string, PlayerId), (std::uint32_t, Gsid),
           (std::int32_t, LookType));
HG_MESSAGE(SC_TopAreanSeeOneFormation, ServerToClient, 841, (std::uint32_t, errorcode),
           (SC_LookPlayer, Formation), (std::int32_t, LookType));

using PeakArenaPacketSchemas = SchemaList<CS_TopAreanSeeFormation, SC_TopAreanSeeFormation,
                                          CS_TopAreanSeeOneFormation, SC_TopAreanSeeOneFormation>;

}  // namespace pkt
