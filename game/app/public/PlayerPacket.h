#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: shared
// Pushes that keep the player state and that several features read: money changes, recovering counters
// and common-data slots. The login's own pushes are in LoginPlayerPacket.h.
namespace pkt {

HG_SCHEMA(AutoIncValue, (std::uint32_t, curcount), (std::uint32_t, recovertime), (std::uint32_t, oritype),
          (std::uint32_t, recoverutc));
// Alone it is a change of one currency; inside SC_PlayerMoney a balance. Money and counters arrive under S2C_
// ids.
HG_SCHEMA(SC_PlayerMoneyModify, (std::uint32_t, mtype), (double, change));
HG_ROUTES(SC_PlayerMoneyModify, (ServerToClient, S2C_PlayerMoneyModify, 1157));
// Declared for a request the client never sends.
HG_MESSAGE(CS_PlayerAutoInc, ClientToServer, 1160);
HG_SCHEMA(OneComData, (std::uint32_t, dpos), (std::string, dstr), (std::uint32_t, dnumber));
HG_MESSAGE(SC_PlayerComTable, ServerToClient, 1162, (std::vector<std::uint32_t>, mu_gxget),
           (std::vector<std::uint32_t>, pray_boxget), (std::vector<std::uint32_t>, fundbacklist),
           (std::vector<std::uint32_t>, fundrewardlist), (std::vector<std::uint8_t>, mboss_ryrewards),
           (std::vector<std::uint8_t>, mboss_jsrewards), (std::vector<std::uint8_t>, fac_tgjl));

// Every schema of the module, in declaration order.
using PlayerPacketSchemas =
    SchemaList<AutoIncValue, SC_PlayerMoneyModify, CS_PlayerAutoInc, OneComData, SC_PlayerComTable>;

}  // namespace pkt
