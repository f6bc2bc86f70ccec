#pragma once

#include "app/public/Message.h"
#include "app/public/PlayerPacket.h"
#include "app/public/SchemaList.h"

#include <string>
#include <vector>

// owner: game/app/ui/LoginModule/
// The login's player data: the login, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// module `PlayerPacket`.
namespace pkt {

HG_SCHEMA(SC_PlayerMoney, (std::vector<SC_PlayerMoneyModify>, list));
HG_ROUTES(SC_PlayerMoney, (ServerToClient, S2C_PlayerMoney, 1158));
HG_SCHEMA(SC_PlayerAutoInc, (std::string, operate), (std::vector<AutoIncValue>, AutoIncList));
HG_ROUTES(SC_PlayerAutoInc, (ServerToClient, S2C_PlayerAutoInc, 1159));
HG_MESSAGE(SC_PlayerComData, ServerToClient, 1161, (std::string, operate),
           (std::vector<OneComData>, datalist));

using LoginPlayerPacketSchemas = SchemaList<SC_PlayerMoney, SC_PlayerAutoInc, SC_PlayerComData>;

}  // namespace pkt
