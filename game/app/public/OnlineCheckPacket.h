#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

// owner: game/app/ui/onlineCheck/
// The online check's messages: its window, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

// Online check.
HG_MESSAGE(CS_OnlineCheckRequest, ClientToServer, 961);
HG_MESSAGE(SC_OnlineCheckRequestRet, ServerToClient, 962, (bool, needcheck), (bool, whitelist));
HG_MESSAGE(CS_OnlineCheckAnswer, ClientToServer, 963, (bool, checkpass));
HG_MESSAGE(SC_OnlineCheckAnswerRet, ServerToClient, 964, (bool, checkinit));

using OnlineCheckPacketSchemas = SchemaList<CS_OnlineCheckRequest, SC_OnlineCheckRequestRet,
                                            CS_OnlineCheckAnswer, SC_OnlineCheckAnswerRet>;

}  // namespace pkt
