/*
 * Declares the hall's three client requests, 1504 to 1506, and their answers, 1507 to 1509, in the
 * same order. The two records stand before the answers that hold them, because a vector's element
 * type has to be declared by then.
 */
#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/famousPerson/
// Hall of fame: the famous players, worship and hall messages.
namespace pkt {

HG_MESSAGE(C2S_GetHallOfFameData, ClientToServer, 1504);
HG_MESSAGE(C2S_HallOfFameWorship, ClientToServer, 1505, (std::string, TargetID));
// Carries the text alone; nothing in the message says who wrote it.
HG_MESSAGE(C2S_HallOfFameLeaveMessage, ClientToServer, 1506, (std::string, Message));
HG_SCHEMA(HallOfFamePlayerInfo, (std::string, PlayerID), (std::string, Name), (std::string, Job),
          (std::uint32_t, Level), (double, Power), (std::uint32_t, BeWorshipedTime), (std::string, Message),
          (std::string, FactionName), (std::uint32_t, Icon), (std::uint32_t, Color), (std::uint32_t, Model),
          (std::uint32_t, wing));
// Both rankings hold full records by value. A player who stands in both is carried twice, so a
// change to one copy, such as its `BeWorshipedTime`, does not reach the other.
HG_MESSAGE(S2C_GetHallOfFameData, ServerToClient, 1507, (bool, AutoSend), (std::uint32_t, WorshipTime),
           (std::vector<HallOfFamePlayerInfo>, PowerList), (std::vector<HallOfFamePlayerInfo>, LevelList));
HG_SCHEMA(HallOfFameRewardItem, (std::uint32_t, RewardType), (std::uint32_t, DefineID),
          (std::uint32_t, Count));
// "Sucess" (sic): the server's field name.
HG_MESSAGE(S2C_HallOfFameWorship, ServerToClient, 1508, (std::string, TargetID), (bool, Sucess),
           (std::vector<HallOfFameRewardItem>, Reward));
// Returns the text but no player id, unlike the worship answer, which repeats `TargetID`.
HG_MESSAGE(S2C_HallOfFameLeaveMessage, ServerToClient, 1509, (bool, Sucess), (std::string, Message));

// Every schema of the module, in declaration order.
using HallOfFamePacketSchemas =
    SchemaList<C2S_GetHallOfFameData, C2S_HallOfFameWorship, C2S_HallOfFameLeaveMessage, HallOfFamePlayerInfo,
               S2C_GetHallOfFameData, HallOfFameRewardItem, S2C_HallOfFameWorship,
               S2C_HallOfFameLeaveMessage>;

}  // namespace pkt
