#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/KFPacket.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: shared
// The five-player cross-server team battle: the records and the battle answer the battle result reads. Its
// relay layouts to the team service are not declared. Its windows' own messages are in TeamBattlePacket.h.
namespace pkt {

HG_SCHEMA(TeamMemberInfo, (std::string, playerId), (std::uint32_t, gsid), (std::string, servername),
          (std::string, name), (double, zdl), (std::uint8_t, vip), (std::uint32_t, title),
          (std::uint32_t, enter), (std::uint8_t, left), (std::uint8_t, expbuff), (std::uint8_t, pos),
          (std::uint8_t, ready), (std::uint32_t, lwry), (std::uint16_t, sort), (std::uint32_t, maxhp),
          (std::uint32_t, icon), (std::uint32_t, model), (std::uint8_t, level), (std::uint8_t, expbit),
          (std::uint8_t, active), (std::vector<SC_LookPlayer>, look), (std::vector<KFFighter>, fighterlist),
          (std::string, facname), (std::vector<std::string>, friends), (std::uint32_t, wing));
HG_SCHEMA(OneTeamLog, (std::uint8_t, wincamp), (std::vector<std::string>, upnames),
          (std::vector<std::string>, downnames));
HG_SCHEMA(TeamSendOne, (std::string, playerId), (std::uint32_t, invitetime));
HG_SCHEMA(TeamRecvOne, (std::string, playerId), (std::uint32_t, invitetime));
HG_SCHEMA(TeamFriendOne, (std::string, playerId), (std::uint32_t, lwry), (std::uint16_t, sort));
HG_SCHEMA(TeamPvpOneRound, (std::uint8_t, win), (std::uint8_t, uppos), (std::uint8_t, downpos),
          (std::uint32_t, uphpleft), (std::uint32_t, downhpleft));
HG_MESSAGE(SC_TeamBattleInfo, ServerToClient, 1631, (std::vector<TeamMemberInfo>, upinfo),
           (std::vector<TeamMemberInfo>, downinfo), (std::vector<TeamPvpOneRound>, round),
           (std::vector<std::string>, mvps), (std::uint16_t, baselwry), (std::uint16_t, baselwjf),
           (std::uint16_t, alllwry), (std::uint16_t, alllwjf), (std::uint8_t, expbuff));

// Every schema of the module, in declaration order.
using TeamPacketSchemas = SchemaList<TeamMemberInfo, OneTeamLog, TeamSendOne, TeamRecvOne, TeamFriendOne,
                                     TeamPvpOneRound, SC_TeamBattleInfo>;

}  // namespace pkt
