#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: shared
// Core stretch of the common module: the shared battle, reward, lineup and recharge records, the heartbeat,
// rankings and lineup viewing, which many features name. A message of one feature alone lives in that
// feature's header (the chat's, the login's and the bag's among them), which this precompiled header does
// not reach.
namespace pkt {

// Battle report.
HG_SCHEMA(OneReward, (std::uint32_t, RewardType), (std::uint32_t, defineid), (std::uint32_t, count));
HG_SCHEMA(Fighter, (std::uint8_t, pos), (std::uint32_t, defineid), (std::uint8_t, quality), (double, maxhp),
          (double, maxanger), (float, anger), (std::uint8_t, fightertype), (double, hp),
          (std::uint8_t, tplevel), (std::uint8_t, dressid), (std::string, name), (std::uint8_t, fslevel),
          (std::uint32_t, wing), (std::uint8_t, jinjiang), (std::uint32_t, battlebase));
HG_SCHEMA(FighterGroup, (std::vector<Fighter>, fighterlist));
HG_SCHEMA(FighterPos, (std::uint8_t, pos));
HG_SCHEMA(TargetInfo, (std::uint8_t, pos), (std::uint32_t, effectid), (std::uint32_t, type), (double, hp),
          (float, anger), (double, param1), (std::uint8_t, param2), (std::uint8_t, selecttype));
HG_SCHEMA(OneBattleQueue, (std::vector<FighterPos>, srclist), (std::uint32_t, skillid),
          (std::vector<TargetInfo>, targetinfolist), (std::uint8_t, round));
HG_SCHEMA(FightEndRet, (std::uint8_t, total), (std::uint8_t, dead), (std::vector<double>, hpleft));
HG_SCHEMA(BattleOtherInfo, (std::uint32_t, icon), (double, zdl), (std::string, name), (std::uint8_t, color),
          (std::uint32_t, model));
// Arrives under S2C_BattleQueue; the replay request awaits it by this name, the same id.
HG_SCHEMA(SC_BattleReply, (std::vector<FighterGroup>, down), (std::vector<FighterGroup>, up),
          (std::vector<OneBattleQueue>, battlequeue), (FightEndRet, downret), (FightEndRet, upret),
          (std::uint8_t, win), (std::uint8_t, battletype), (std::vector<OneReward>, droplist),
          (std::vector<BattleOtherInfo>, otherinfo));
HG_ROUTES(SC_BattleReply, (ServerToClient, S2C_BattleQueue, 560));
HG_ID_ALIAS(SC_BattleReply, SC_BattleReply);
// Goes out under S2C_Ping (1) with the client time in seconds; the answer comes in under C2S_Ping (2).
HG_SCHEMA(C2S_Ping, (std::uint32_t, Ping));
HG_ROUTES(C2S_Ping, (ClientToServer, S2C_Ping, 1), (ServerToClient, C2S_Ping, 2));
HG_MESSAGE(S2C_ChatRespone, ServerToClient, 564, (std::uint32_t, channeltype), (std::string, speakerid),
           (std::string, speaker), (std::string, chatstring), (std::uint32_t, icon), (std::uint32_t, color),
           (std::uint32_t, vip), (std::uint32_t, title), (std::uint32_t, voicelength),
           (std::string, voiceurl), (std::uint32_t, avatarbox));

// Selling items.
HG_SCHEMA(SoldItems, (std::string, id), (std::uint32_t, num));

// Rankings.
HG_MESSAGE(CS_GetSortData, ClientToServer, 580, (std::int32_t, index));
HG_SCHEMA(SortData, (std::string, name), (std::string, playerid), (std::string, faction), (std::uint8_t, job),
          (double, value), (std::uint8_t, color), (std::uint32_t, level), (double, power),
          (std::uint32_t, icon), (std::uint32_t, avatarbox), (std::uint32_t, paramnum1),
          (std::uint32_t, paramnum2));
HG_MESSAGE(SC_GetSortData, ServerToClient, 581, (std::int32_t, index), (std::vector<SortData>, sortlist));

// Viewing another player's lineup.
HG_SCHEMA(OneEquip, (std::uint32_t, defineid), (std::uint32_t, level), (std::uint32_t, starlevel));
HG_SCHEMA(OneAQ, (std::uint32_t, defineid), (std::uint32_t, level), (std::uint8_t, stage));
HG_SCHEMA(OnePartner, (std::int32_t, defineid), (std::int32_t, tplevel), (std::int32_t, jxlevel),
          (std::int32_t, fslevel), (std::int32_t, jinjiang), (std::vector<OneEquip>, equiplist), (OneAQ, aq),
          (std::int32_t, titleid));
HG_MESSAGE(CS_LookPlayer, ClientToServer, 582, (std::string, guid), (bool, robot));
HG_MESSAGE(SC_LookPlayer, ServerToClient, 583, (std::uint32_t, dressid), (std::string, name), (bool, robot),
           (std::vector<OnePartner>, partnerlist), (std::uint8_t, job), (OneAQ, aq));

// Every schema of the module, in declaration order.
using CommonPacketCoreSchemas =
    SchemaList<OneReward, Fighter, FighterGroup, FighterPos, TargetInfo, OneBattleQueue, FightEndRet,
               BattleOtherInfo, SC_BattleReply, C2S_Ping, S2C_ChatRespone, SoldItems, CS_GetSortData,
               SortData, SC_GetSortData, OneEquip, OneAQ, OnePartner, CS_LookPlayer, SC_LookPlayer>;

}  // namespace pkt
