#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: shared
// Common module: the sex change's answer, which the hero windows' shared header names, and the group
// recharge's main page, which the login reads too.
namespace pkt {
HG_MESSAGE(SC_ChangeSex, ServerToClient, 794, (std::uint8_t, errorcode));

// Group recharge.
HG_MESSAGE(CS_ChargeGroupMain, ClientToServer, 822);
HG_SCHEMA(SC_CGOneItem, (std::int32_t, DefineId), (std::int32_t, RewardState), (std::int32_t, ChargeCount));
HG_MESSAGE(SC_ChargeGroupMain, ServerToClient, 823, (std::uint32_t, errorcode), (std::uint32_t, EndTime),
           (std::uint32_t, EncEndTime), (std::uint32_t, CGState), (std::vector<SC_CGOneItem>, OneList),
           (std::vector<SC_CGOneItem>, TwoList), (std::vector<SC_CGOneItem>, ThreeList));

// Every schema of the module, in declaration order.
using CommonPacketQuizSchemas =
    SchemaList<SC_ChangeSex, CS_ChargeGroupMain, SC_CGOneItem, SC_ChargeGroupMain>;

}  // namespace pkt
