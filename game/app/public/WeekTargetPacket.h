#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/day7target/
// The seven-day targets' ranking and box messages: its windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

HG_MESSAGE(CS_WeekTargetRank, ClientToServer, 969, (std::uint8_t, ranktype));
HG_SCHEMA(WeekTargetRank, (std::uint32_t, rank), (std::string, playerid), (std::string, playername),
          (std::uint32_t, playerlevel), (std::uint32_t, viplevel), (std::uint32_t, rankvalue),
          (std::uint32_t, color), (std::uint32_t, icon), (std::uint32_t, avatarbox), (std::uint32_t, model),
          (std::uint32_t, artifactid));
HG_MESSAGE(SC_WeekTargetRank, ServerToClient, 970, (std::uint8_t, errorcode), (std::uint8_t, ranktype),
           (std::uint8_t, openstate), (std::uint32_t, timetmp), (std::uint32_t, rankvalue),
           (std::vector<std::uint32_t>, getbxlist), (std::vector<WeekTargetRank>, weekranklist));
HG_MESSAGE(CS_WeekTargetOpenBox, ClientToServer, 971, (std::uint8_t, openindex), (std::uint8_t, openintype));
HG_MESSAGE(SC_WeekTargetOpenBox, ServerToClient, 972, (std::uint8_t, errorcode), (std::uint8_t, openintype),
           (std::uint8_t, openindex));

using WeekTargetPacketSchemas = SchemaList<CS_WeekTargetRank, WeekTargetRank, SC_WeekTargetRank,
                                           CS_WeekTargetOpenBox, SC_WeekTargetOpenBox>;

}  // namespace pkt
