/*
 * Declares the red-packet records and the messages that carry them, ids 1344 to 1354. One server
 * message holds the lists, charge values and end time together, and 1345 to 1348 each carry a part
 * of that state. The three client requests each have an answer that repeats the request's key and
 * adds a RetCode. Records stand before the messages that embed them, since a type must be declared
 * before it is used as a field.
 */
#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/redPackets/
// The red packets' messages: the red-packet windows, the devserver's answers and the table units include this
// header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the game-mode module
// (`WanFaPackets`).
namespace pkt {

// Red packets.
HG_SCHEMA(RedPacketTriggerItem, (std::string, UUID), (std::uint32_t, CreateTime), (std::uint32_t, DefineID));
// Charge is text here, while the field of that name in 1344 and 1347 is a number, so convert
// explicitly between them.
HG_SCHEMA(RedPacketItem, (std::string, UUID), (std::uint32_t, CreateTime), (std::string, PlayerID),
          (std::string, Name), (std::string, Icon), (std::string, Charge), (std::uint32_t, Total),
          (std::uint32_t, Count), (std::uint32_t, Left), (std::uint32_t, LeftCount));
HG_SCHEMA(RedPacketBest, (std::string, PlayerID), (std::string, Name), (std::uint32_t, Color),
          (std::uint32_t, Receive));
HG_MESSAGE(S2C_SendRedPacketInfo, ServerToClient, 1344, (std::vector<RedPacketTriggerItem>, RedPacketTrigger),
           (std::vector<RedPacketItem>, List), (std::vector<RedPacketBest>, Best), (std::uint32_t, Charge),
           (std::uint32_t, ChargeCount), (std::vector<std::uint32_t>, ChargeAchievement),
           (std::uint32_t, EndTime));
HG_MESSAGE(S2C_UpdateRedPacketOpenState, ServerToClient, 1345, (std::uint32_t, EndTime));
// RedPacketTrigger is one record here but a vector in 1344, so it cannot stand in for the whole
// list.
HG_MESSAGE(S2C_UpdateRedPacketTriggerItem, ServerToClient, 1346, (RedPacketTriggerItem, RedPacketTrigger));
// ChargeAchievement from 1344 is not repeated here.
HG_MESSAGE(S2C_UpdateRedPacketChargeValue, ServerToClient, 1347, (std::uint32_t, Charge),
           (std::uint32_t, ChargeCount));
HG_MESSAGE(S2C_UpdateRedPacketBest, ServerToClient, 1348, (std::vector<RedPacketBest>, Best));
HG_MESSAGE(C2S_GiveOutRedPacket, ClientToServer, 1349, (std::string, UUID));
// The outer UUID repeats the request's; the embedded RedPacketItem has a UUID field of its own.
HG_MESSAGE(S2C_GiveOutRedPacket, ServerToClient, 1350, (std::string, UUID), (RedPacketItem, RedPacket),
           (std::uint32_t, RetCode));
HG_MESSAGE(C2S_ReceiveRedPacket, ClientToServer, 1351, (std::string, UUID));
HG_MESSAGE(S2C_ReceiveRedPacket, ServerToClient, 1352, (std::string, UUID), (std::uint32_t, Receive),
           (std::uint32_t, RetCode));
HG_MESSAGE(C2S_GetRedPacketChargeReward, ClientToServer, 1353, (std::uint32_t, DefineID));
// This exchange is keyed by the numeric DefineID, where giving out and receiving use the string
// UUID.
HG_MESSAGE(S2C_GetRedPacketChargeReward, ServerToClient, 1354, (std::uint32_t, DefineID),
           (std::uint32_t, RetCode));

using RedPacketPacketSchemas =
    SchemaList<RedPacketTriggerItem, RedPacketItem, RedPacketBest, S2C_SendRedPacketInfo,
               S2C_UpdateRedPacketOpenState, S2C_UpdateRedPacketTriggerItem, S2C_UpdateRedPacketChargeValue,
               S2C_UpdateRedPacketBest, C2S_GiveOutRedPacket, S2C_GiveOutRedPacket, C2S_ReceiveRedPacket,
               S2C_ReceiveRedPacket, C2S_GetRedPacketChargeReward, S2C_GetRedPacketChargeReward>;

}  // namespace pkt
