#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// Core stretch of the common module: the shared battle, reward, lineup and recharge records, the initial
// player data and heartbeat, chat and barrage, selling, decomposing, rankings, lineup viewing, the reward
// centre and the seven-day event.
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

// Decompose and rebirth.
HG_MESSAGE(CS_Recycle, ClientToServer, 574, (std::uint8_t, recycletype),
           (std::vector<std::string>, guidlist));
// The soul-master card module declares this layout again; this declaration serves both.
HG_SCHEMA(RecycleItem, (std::uint8_t, itemtype), (std::uint32_t, id), (std::uint32_t, num));
HG_MESSAGE(SC_Recycle, ServerToClient, 575, (std::uint8_t, recycletype),
           (std::vector<RecycleItem>, recyclelist), (std::vector<std::string>, guidlist));
HG_MESSAGE(CS_RecycleConfirm, ClientToServer, 576, (std::uint8_t, recycletype),
           (std::vector<std::string>, guidlist));
HG_MESSAGE(SC_RecycleOk, ServerToClient, 577, (std::vector<RecycleItem>, recyclelist),
           (std::vector<std::string>, guidlist));
HG_MESSAGE(CS_WingGemFenJie, ClientToServer, 578, (std::uint8_t, recycletype),
           (std::vector<std::uint32_t>, idlist));
HG_MESSAGE(SC_WingGemFenJie, ServerToClient, 579, (std::uint32_t, errorcode),
           (std::vector<RecycleItem>, recyclelist));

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

// Reward centre.
HG_SCHEMA(EncCenterOneItem, (std::uint32_t, time), (std::string, name), (std::string, desc),
          (std::vector<OneReward>, reward), (std::string, guid));
HG_MESSAGE(SC_EncCenterList, ServerToClient, 585, (std::vector<EncCenterOneItem>, enclist));
HG_MESSAGE(CS_EncCenterGetEnc, ClientToServer, 586, (std::string, guid));
HG_MESSAGE(SC_EncCenterGetEncOK, ServerToClient, 587, (std::string, guid));
HG_MESSAGE(CS_EncCenterGetAll, ClientToServer, 588);
HG_MESSAGE(SC_EncCenterGetAll, ServerToClient, 589);
HG_MESSAGE(CS_EncCenterList, ClientToServer, 590);
HG_MESSAGE(SC_EncCenterNeedReGetData, ServerToClient, 591);

// Seven-day event.
HG_SCHEMA(Day7_OneReward, (std::uint32_t, id), (std::uint32_t, enctype), (std::uint32_t, num));
HG_SCHEMA(Day7_OneItem, (std::uint32_t, listitemstrid), (std::uint32_t, time_encend), (std::uint32_t, param2),
          (std::uint32_t, seaoect), (std::uint32_t, defineid), (std::uint32_t, param1),
          (std::uint32_t, condtype), (std::uint32_t, day), (std::uint32_t, jump), (std::uint32_t, tabno),
          (std::uint32_t, param3), (std::uint32_t, time_actend), (std::vector<Day7_OneReward>, enclist));
HG_SCHEMA(Day7_OneItemTb, (std::uint32_t, defineid), (Day7_OneItem, listitem));
HG_SCHEMA(Day7_OneAct, (std::uint32_t, tabstrid), (std::vector<Day7_OneItemTb>, listitemtb));
HG_SCHEMA(Day7_OneDay, (std::vector<Day7_OneAct>, actlist));
HG_MESSAGE(SC_Day7Cfg, ServerToClient, 596, (std::vector<Day7_OneDay>, day7list));
HG_SCHEMA(Day7DataItem, (std::uint8_t, day), (std::uint8_t, tabno), (std::uint32_t, defineid),
          (std::int32_t, process), (std::uint32_t, show));
HG_SCHEMA(Day7OneBuy, (std::uint32_t, buyid), (std::uint8_t, hadbuy));
HG_MESSAGE(SC_Day7Data, ServerToClient, 597, (std::vector<Day7DataItem>, datalist), (std::uint32_t, endtime),
           (std::uint32_t, encendtime), (std::uint8_t, activityend), (std::uint8_t, init),
           (std::vector<Day7OneBuy>, buylist), (std::uint32_t, endtime2), (std::uint32_t, encendtime2));
HG_MESSAGE(CS_Day7GetEnc, ClientToServer, 598, (std::uint8_t, day), (std::uint8_t, tabno),
           (std::uint32_t, defineid), (std::uint8_t, wujiangno));
HG_MESSAGE(SC_Day7GetEnc, ServerToClient, 599, (Day7DataItem, oneenc));
HG_MESSAGE(CS_Day7BuyOne, ClientToServer, 600, (std::uint32_t, buyid), (std::uint8_t, buyselect),
           (std::uint16_t, buycount));
HG_MESSAGE(SC_Day7BuyOneRet, ServerToClient, 601, (std::uint8_t, err), (std::uint32_t, buyid),
           (std::uint8_t, buyselect), (std::uint16_t, buycount));

// Every schema of the module, in declaration order.
using CommonPacketCoreSchemas = SchemaList<
    OneReward, Fighter, FighterGroup, FighterPos, TargetInfo, OneBattleQueue, FightEndRet, BattleOtherInfo,
    SC_BattleReply, S2C_InitData, S2C_EnterMain, C2S_Ping, C2S_ChatRequest, S2C_ChatRespone, CS_ChatBarrage,
    SC_ChatBarrage, CS_ChatBarrageSetIcon, SC_ChatBarrageSetIcon, SoldItems, CS_SoldItems, SC_SoldItems,
    CS_PacketJsonMessage, SC_VipLevelAns, SC_VipLevelAnsEnterGame, SC_PlayerChatRespone, CS_Recycle,
    RecycleItem, SC_Recycle, CS_RecycleConfirm, SC_RecycleOk, CS_WingGemFenJie, SC_WingGemFenJie,
    CS_GetSortData, SortData, SC_GetSortData, OneEquip, OneAQ, OnePartner, CS_LookPlayer, SC_LookPlayer,
    SC_RewardShow, EncCenterOneItem, SC_EncCenterList, CS_EncCenterGetEnc, SC_EncCenterGetEncOK,
    CS_EncCenterGetAll, SC_EncCenterGetAll, CS_EncCenterList, SC_EncCenterNeedReGetData, Day7_OneReward,
    Day7_OneItem, Day7_OneItemTb, Day7_OneAct, Day7_OneDay, SC_Day7Cfg, Day7DataItem, Day7OneBuy, SC_Day7Data,
    CS_Day7GetEnc, SC_Day7GetEnc, CS_Day7BuyOne, SC_Day7BuyOneRet>;

}  // namespace pkt
