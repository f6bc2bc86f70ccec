#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/daijinquan/
// The vouchers' own messages: the voucher window, the devserver's answers and the table units include this
// header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the common module
// (`CommonPacket`).
namespace pkt {

// Vouchers.
HG_MESSAGE(SC_ChargeOk_DJQ, ServerToClient, 672, (std::string, productname), (std::uint32_t, money),
           (std::string, orderno));
HG_MESSAGE(CS_GetDJQLog, ClientToServer, 673);
HG_SCHEMA(OneDJQLog, (std::int32_t, djq), (std::uint32_t, ostime));
HG_MESSAGE(SC_GetDJQLogRet, ServerToClient, 674, (std::vector<OneDJQLog>, list));
HG_MESSAGE(CS_GetDJQEnc, ClientToServer, 675);
HG_MESSAGE(SC_GetDJQEncRet, ServerToClient, 676, (std::uint32_t, djq));

using VoucherPacketSchemas =
    SchemaList<SC_ChargeOk_DJQ, CS_GetDJQLog, OneDJQLog, SC_GetDJQLogRet, CS_GetDJQEnc, SC_GetDJQEncRet>;

}  // namespace pkt
