#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/shareCharge/
// The shared recharge's messages: its window, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

// Shared recharge.
HG_MESSAGE(CS_ShareCharge, ClientToServer, 1021);
HG_SCHEMA(ShareChargeItem, (std::uint32_t, index), (std::uint8_t, state));
HG_MESSAGE(SC_ShareCharge, ServerToClient, 1022, (std::uint8_t, errorcode), (std::uint8_t, VipState),
           (std::uint32_t, MyTodayMoney), (std::uint32_t, MyTodayRank), (std::uint32_t, AllTodayMoney),
           (std::vector<ShareChargeItem>, ShareList), (std::vector<ShareChargeItem>, VipList));
HG_MESSAGE(CS_ShareChargeOperate, ClientToServer, 1023, (std::uint32_t, index));
HG_MESSAGE(SC_ShareChargeOperate, ServerToClient, 1024, (std::uint8_t, errorcode));
HG_MESSAGE(CS_ShareChargeRank, ClientToServer, 1025);
HG_SCHEMA(ShareChargeRankOne, (std::uint8_t, rank), (std::uint32_t, icon), (std::string, name),
          (std::uint32_t, money), (std::uint32_t, level), (std::string, ServerName), (std::string, FacName));
HG_MESSAGE(SC_ShareChargeRank, ServerToClient, 1026, (std::vector<ShareChargeRankOne>, Top3Rank),
           (std::uint32_t, MyTodayMoney), (std::uint32_t, MyRank), (std::uint32_t, Top50Money));

using ShareChargePacketSchemas =
    SchemaList<CS_ShareCharge, ShareChargeItem, SC_ShareCharge, CS_ShareChargeOperate, SC_ShareChargeOperate,
               CS_ShareChargeRank, ShareChargeRankOne, SC_ShareChargeRank>;

}  // namespace pkt
