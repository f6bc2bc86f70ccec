#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <vector>

// owner: game/app/ui/activity/
// The privilege investment's messages: its activity page, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

// Privilege investment.
HG_MESSAGE(SC_NewPrivilegeInvestmentOpen, ServerToClient, 986, (std::uint8_t, openflag));
HG_MESSAGE(CS_NewPrivilegeInvestmentMain, ClientToServer, 987);
HG_SCHEMA(NewPrivilegeInvestmentState, (std::uint8_t, state), (std::uint8_t, curday));
HG_MESSAGE(SC_NewPrivilegeInvestmentMainRet, ServerToClient, 988, (std::uint8_t, openflag),
           (std::uint32_t, openday), (std::uint8_t, state5), (std::uint8_t, state8), (std::uint8_t, curday5),
           (std::uint8_t, curday8), (std::vector<NewPrivilegeInvestmentState>, vip5),
           (std::vector<NewPrivilegeInvestmentState>, vip8));
HG_MESSAGE(CS_NewPrivilegeActivate, ClientToServer, 989, (std::uint8_t, vip));
HG_MESSAGE(SC_NewPrivilegeActivate, ServerToClient, 990, (std::uint8_t, state), (std::uint8_t, vip));
HG_MESSAGE(CS_GetNewPrivilegeInvestmentReward, ClientToServer, 991, (std::uint8_t, vip), (std::uint8_t, day));
HG_MESSAGE(SC_GetNewPrivilegeInvestmentRewardRet, ServerToClient, 992, (std::uint8_t, state),
           (std::uint8_t, day), (std::uint8_t, vip));

using PrivilegeInvestPacketSchemas =
    SchemaList<SC_NewPrivilegeInvestmentOpen, CS_NewPrivilegeInvestmentMain, NewPrivilegeInvestmentState,
               SC_NewPrivilegeInvestmentMainRet, CS_NewPrivilegeActivate, SC_NewPrivilegeActivate,
               CS_GetNewPrivilegeInvestmentReward, SC_GetNewPrivilegeInvestmentRewardRet>;

}  // namespace pkt
