#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// Core stretch of the common module: the shared battle, reward, lineup and recharge records, the initial
// player data and heartbeat, chat and barrage, selling, rankings, lineup viewing and the reward show. A
// message of one feature alone lives in that feature's header (RecyclePacket.h, EncCenterPacket.h,
// SevenDayPacket.h, MailPacket.h), which this precompiled header does not reach.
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

// Initial player data and heartbeat.
HG_MESSAGE(S2C_InitData, ServerToClient, 561, (std::string, guid), (std::string, name),
           (std::uint32_t, level), (std::uint8_t, job), (std::uint32_t, ostime), (std::uint8_t, gmcommand),
           (std::uint8_t, guide), (std::uint32_t, avatarbox), (std::uint32_t, specialavatar),
           (std::uint32_t, starttime));
HG_MESSAGE(S2C_EnterMain, ServerToClient, 562, (std::uint32_t, icon), (std::uint32_t, createtime));
// Goes out under S2C_Ping (1) with the client time in seconds; the answer comes in under C2S_Ping (2).
HG_SCHEMA(C2S_Ping, (std::uint32_t, Ping));
HG_ROUTES(C2S_Ping, (ClientToServer, S2C_Ping, 1), (ServerToClient, C2S_Ping, 2));

// Chat and barrage.
HG_MESSAGE(C2S_ChatRequest, ClientToServer, 563, (std::uint32_t, channeltype), (std::string, desplayer),
           (std::string, chatstring), (std::uint32_t, voicelength), (std::string, voiceurl));
HG_MESSAGE(S2C_ChatRespone, ServerToClient, 564, (std::uint32_t, channeltype), (std::string, speakerid),
           (std::string, speaker), (std::string, chatstring), (std::uint32_t, icon), (std::uint32_t, color),
           (std::uint32_t, vip), (std::uint32_t, title), (std::uint32_t, voicelength),
           (std::string, voiceurl), (std::uint32_t, avatarbox));
HG_MESSAGE(CS_ChatBarrage, ClientToServer, 565, (std::string, msg));
HG_MESSAGE(SC_ChatBarrage, ServerToClient, 566, (std::uint8_t, err), (std::uint8_t, ret),
           (std::uint8_t, icon), (std::string, msg));
HG_MESSAGE(CS_ChatBarrageSetIcon, ClientToServer, 567, (std::uint8_t, icon));
HG_MESSAGE(SC_ChatBarrageSetIcon, ServerToClient, 568, (std::uint8_t, icon));

// Selling items.
HG_SCHEMA(SoldItems, (std::string, id), (std::uint32_t, num));
HG_MESSAGE(CS_SoldItems, ClientToServer, 569, (std::uint8_t, soldtype), (std::vector<SoldItems>, soldlist));
HG_MESSAGE(SC_SoldItems, ServerToClient, 570, (std::uint32_t, ret), (std::uint8_t, soldtype),
           (std::vector<SoldItems>, soldlist));

// Recharge on the desktop platform.
// Travels under the login id EPacket_CS_Login.
HG_SCHEMA(CS_PacketJsonMessage, (std::string, jsonstr));
HG_LOGIN_ROUTE(CS_PacketJsonMessage, ClientToServer, EPacket_CS_Login);

// VIP level and system chat lines.
HG_MESSAGE(SC_VipLevelAns, ServerToClient, 571, (std::uint32_t, level), (std::uint32_t, chargelevel),
           (std::uint32_t, itemlvl), (std::uint32_t, itemtime), (std::uint32_t, curnum),
           (std::uint32_t, allnum), (std::uint32_t, nextnum));
HG_MESSAGE(SC_VipLevelAnsEnterGame, ServerToClient, 572, (std::uint32_t, level), (std::uint32_t, chargelevel),
           (std::uint32_t, itemlvl), (std::uint32_t, itemtime), (std::uint32_t, curnum),
           (std::uint32_t, allnum), (std::uint32_t, nextnum));
HG_MESSAGE(SC_PlayerChatRespone, ServerToClient, 573, (std::uint8_t, channel), (std::string, msg),
           (std::uint8_t, from));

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

// Reward show.
HG_MESSAGE(SC_RewardShow, ServerToClient, 584, (std::vector<OneReward>, list));

// Every schema of the module, in declaration order.
using CommonPacketCoreSchemas =
    SchemaList<OneReward, Fighter, FighterGroup, FighterPos, TargetInfo, OneBattleQueue, FightEndRet,
               BattleOtherInfo, SC_BattleReply, S2C_InitData, S2C_EnterMain, C2S_Ping, C2S_ChatRequest,
               S2C_ChatRespone, CS_ChatBarrage, SC_ChatBarrage, CS_ChatBarrageSetIcon, SC_ChatBarrageSetIcon,
               SoldItems, CS_SoldItems, SC_SoldItems, CS_PacketJsonMessage, SC_VipLevelAns,
               SC_VipLevelAnsEnterGame, SC_PlayerChatRespone, CS_GetSortData, SortData, SC_GetSortData,
               OneEquip, OneAQ, OnePartner, CS_LookPlayer, SC_LookPlayer, SC_RewardShow>;

}  // namespace pkt
