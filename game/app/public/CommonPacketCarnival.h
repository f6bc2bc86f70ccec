#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// Common module: the lucky carnival, avatars, sweep settings, the horse race, wing conversion, the team
// dungeon, the open-server level rewards, the glaze-ball lottery and the first-recharge reward.
namespace pkt {

// Lucky carnival.
HG_MESSAGE(CS_LuckyCarnivalMain, ClientToServer, 846);
HG_SCHEMA(LuckyState, (std::uint8_t, number), (std::uint8_t, state), (std::uint32_t, enctype),
          (std::uint32_t, id), (std::uint32_t, num));
HG_MESSAGE(SC_LuckyCarnivalMainRet, ServerToClient, 847, (std::uint8_t, OpenFlag), (std::uint32_t, CountDown),
           (std::uint32_t, Defineid), (std::vector<LuckyState>, state), (std::uint32_t, LuckValue));
HG_MESSAGE(CS_LuckyCarnivalStart, ClientToServer, 848, (std::uint8_t, number), (std::uint32_t, money));
HG_MESSAGE(SC_LuckyCarnivalReward, ServerToClient, 849, (std::uint8_t, number), (std::uint8_t, state),
           (std::uint32_t, enctype), (std::uint32_t, id), (std::uint32_t, num), (std::uint32_t, LuckValue));
HG_MESSAGE(SC_Lucky_AllRewards, ServerToClient, 850, (std::uint32_t, State), (std::vector<OneReward>, Goods),
           (std::uint32_t, LuckValue));

// Avatars.
HG_MESSAGE(CS_AvatarList, ClientToServer, 851);
HG_SCHEMA(oneavatar, (std::uint32_t, id), (std::uint8_t, state), (std::uint32_t, day));
HG_MESSAGE(SC_AvatarListRet, ServerToClient, 852, (std::vector<oneavatar>, list));
HG_MESSAGE(CS_ChangeAvatar, ClientToServer, 853, (std::uint32_t, id), (std::uint8_t, state));
HG_MESSAGE(SC_ChangeAvatarRet, ServerToClient, 854, (std::uint32_t, id), (std::uint32_t, Ret));

// Sweep settings.
HG_MESSAGE(SC_UpClearnFlagInit, ServerToClient, 855, (std::uint8_t, IsCheck), (std::uint8_t, IsAutoSela));
HG_MESSAGE(CS_UpClearnFlagInit, ClientToServer, 856);
HG_MESSAGE(CS_UpSetClearnFlag, ClientToServer, 857, (std::uint8_t, IsCheck), (std::uint8_t, IsAutoSela));
HG_MESSAGE(CS_UpSetMainClearnFlagInit, ClientToServer, 858);
HG_MESSAGE(CS_UpSetMainClearnFlag, ClientToServer, 859, (std::uint8_t, IsMainAutoSela));
HG_MESSAGE(SC_UpSetMainClearnFlag, ServerToClient, 860, (std::uint8_t, IsMainAutoSela));

// Horse race.
HG_MESSAGE(CS_RacingMain, ClientToServer, 861);
HG_SCHEMA(One_Horse, (std::uint16_t, Horse_Id), (std::uint8_t, BuyFlag), (std::uint32_t, Distance),
          (std::uint32_t, WinNum));
HG_MESSAGE(SC_RacingMainRet, ServerToClient, 862, (std::vector<One_Horse>, TeamList),
           (std::uint8_t, OpenFlag), (std::uint32_t, Uplimit), (double, Rate1), (double, Rate2),
           (double, Rate3), (double, Rate4), (std::vector<std::uint16_t>, Rank),
           (std::vector<std::uint16_t>, jifen), (std::uint32_t, DistanceReadytime),
           (std::uint32_t, DistanceEndtime));
HG_MESSAGE(CS_BottomPour, ClientToServer, 863, (std::uint16_t, Horse_Id), (std::uint32_t, Money));
HG_MESSAGE(SC_BottomPouRet, ServerToClient, 864, (std::uint8_t, State));
HG_MESSAGE(CS_HorseInfo, ClientToServer, 865);
HG_SCHEMA(One_Horse_Main, (std::uint16_t, Horse_Id), (std::uint16_t, Ranking), (std::uint16_t, defineid));
HG_MESSAGE(SC_HorseInfoRet, ServerToClient, 866, (std::vector<One_Horse_Main>, Horse_Team));
HG_MESSAGE(CS_HorseCheer, ClientToServer, 867, (std::uint16_t, Horse_Id), (std::uint16_t, defineid));
HG_MESSAGE(SC_HorseCheerRet, ServerToClient, 868, (std::uint32_t, errorcode), (std::uint16_t, defineid),
           (std::uint32_t, EventKey), (std::uint8_t, Dizziness), (std::uint16_t, Horse_Id),
           (std::uint32_t, Distance), (std::uint8_t, flag));
HG_MESSAGE(CS_OpenHorseUI, ClientToServer, 869);
HG_MESSAGE(SC_OpenHorseChatLog, ServerToClient, 870, (std::vector<S2C_ChatRespone>, Horse_chatLog));
HG_MESSAGE(SC_HorseOpen, ServerToClient, 871, (std::uint8_t, OpenFlag));

// Wing and hero conversion.
HG_MESSAGE(CS_WingMirrorCopy, ClientToServer, 872, (std::string, uuid), (std::uint32_t, defineid),
           (std::uint8_t, usetype));
HG_MESSAGE(SC_WingMirrorCopy, ServerToClient, 873, (std::string, uuid), (std::uint32_t, defineid),
           (std::uint8_t, errorcode));
HG_MESSAGE(CS_WingSuiPianNum, ClientToServer, 874, (std::string, uuid));
HG_MESSAGE(SC_WingSuiPianNum, ServerToClient, 875, (std::uint32_t, num));
HG_MESSAGE(CS_MirrorCost, ClientToServer, 876, (std::string, guid));
HG_MESSAGE(SC_MirrorCost, ServerToClient, 877, (std::uint32_t, cost));

// Team dungeon.
HG_MESSAGE(CS_TeamDupMain, ClientToServer, 878);
HG_SCHEMA(OneSoul, (std::uint8_t, inmain), (std::uint32_t, defineid), (std::uint32_t, fslevel),
          (std::uint32_t, tplevel), (std::uint32_t, jinjiang));
HG_SCHEMA(TeamDupMemberInfo, (std::uint8_t, isrobot), (std::string, playerId), (std::string, name),
          (double, zdl), (std::uint8_t, vip), (std::uint32_t, icon), (std::uint32_t, model),
          (std::uint8_t, level), (std::uint32_t, wing), (std::uint32_t, rank), (std::uint32_t, score),
          (std::vector<OneSoul>, fighterlist));
HG_MESSAGE(SC_TeamDupMain, ServerToClient, 879, (std::uint32_t, score), (std::uint32_t, money),
           (std::uint8_t, day), (std::uint32_t, dupid), (std::uint32_t, rwtimes), (std::uint32_t, endtime),
           (std::uint32_t, buytimes), (std::vector<TeamDupMemberInfo>, team),
           (std::vector<std::uint32_t>, choose));
HG_MESSAGE(CS_TeamDupBeginBattle, ClientToServer, 880, (std::string, guid), (std::uint32_t, dupid),
           (std::uint8_t, type));
HG_MESSAGE(SC_TeamDupBeginBattle, ServerToClient, 881, (std::uint8_t, errorcode));
HG_MESSAGE(CS_TeamDupCreateTeam, ClientToServer, 882, (std::uint32_t, dupid));
HG_MESSAGE(SC_TeamDupCreateTeam, ServerToClient, 883, (std::uint8_t, errorcode), (std::string, guid),
           (std::uint32_t, endtime));
HG_MESSAGE(CS_TeamDupCloseTeam, ClientToServer, 884, (std::string, guid));
HG_MESSAGE(SC_TeamDupCloseTeam, ServerToClient, 885, (std::uint8_t, errorcode));
HG_SCHEMA(OneOther, (std::string, playerid), (std::string, playername), (std::string, facname), (double, zdl),
          (std::uint32_t, level), (std::uint32_t, icon), (std::uint32_t, color));
HG_MESSAGE(CS_TeamDupOnlineFriendList, ClientToServer, 886);
HG_MESSAGE(SC_TeamDupOnlineFriendList, ServerToClient, 887, (std::uint8_t, errorcode),
           (std::vector<OneOther>, onlinelist));
HG_MESSAGE(CS_TeamDupInvite, ClientToServer, 888, (std::string, guid), (std::string, recvpid));
HG_MESSAGE(SC_TeamDupInviteSys, ServerToClient, 889, (std::string, guid), (std::string, sendpid),
           (std::string, sendpname), (std::uint32_t, dupid), (std::string, facname), (std::uint32_t, level),
           (std::uint32_t, color), (std::uint32_t, icon));
HG_MESSAGE(CS_TeamDupKickOther, ClientToServer, 890, (std::string, guid), (std::string, kickpid));
HG_MESSAGE(SC_TeamDupKickOther, ServerToClient, 891, (std::uint8_t, errorcode));
HG_MESSAGE(CS_TeamDupChooseHero, ClientToServer, 892, (std::string, guid),
           (std::vector<std::uint8_t>, herolist));
HG_MESSAGE(SC_TeamDupChooseHero, ServerToClient, 893, (std::uint8_t, errorcode));
HG_MESSAGE(CS_TeamDupChooseOrder, ClientToServer, 894, (std::string, guid), (std::uint8_t, posone),
           (std::uint8_t, postwo));
HG_MESSAGE(SC_TeamDupChooseOrder, ServerToClient, 895, (std::uint8_t, errorcode), (std::uint8_t, posone),
           (std::uint8_t, postwo));
HG_MESSAGE(CS_TeamDupInviteAgree, ClientToServer, 896, (std::string, sendpid), (std::string, guid));
HG_MESSAGE(SC_TeamDupInviteAgree, ServerToClient, 897, (std::uint8_t, errorcode), (std::uint32_t, dupid),
           (std::string, guid));
HG_MESSAGE(CS_TeamDupGoOut, ClientToServer, 898, (std::string, guid));
HG_MESSAGE(SC_TeamDupGoOut, ServerToClient, 899, (std::uint8_t, errorcode));
HG_MESSAGE(SC_TeamDupResult, ServerToClient, 900, (std::uint32_t, dupid), (bool, winflag),
           (std::uint8_t, isgroup), (std::uint8_t, istimelimit), (std::uint8_t, isfirst));
HG_MESSAGE(CS_TeamDupSeek, ClientToServer, 901, (std::uint32_t, dupid));
HG_MESSAGE(SC_TeamDupSeek, ServerToClient, 902, (std::uint8_t, errorcode), (std::uint32_t, roomdupid),
           (std::string, guid));
HG_MESSAGE(CS_TeamDupCancelSeek, ClientToServer, 903);
HG_MESSAGE(SC_TeamDupCancelSeek, ServerToClient, 904, (std::uint8_t, errorcode));
HG_MESSAGE(CS_TeamDupBuyTimes, ClientToServer, 905, (std::uint32_t, buytimes));
HG_MESSAGE(SC_TeamDupBuyTimes, ServerToClient, 906, (std::uint8_t, errorcode));

// Open-server level-up rewards.
HG_MESSAGE(CS_OpenserverUpgMain, ClientToServer, 907);
HG_SCHEMA(OpenserverUpgState, (std::uint32_t, level), (std::uint8_t, state));
HG_MESSAGE(SC_OpenserverUpgMainRet, ServerToClient, 908, (std::uint8_t, openflag), (std::uint32_t, endtime),
           (std::uint8_t, actover), (std::vector<OpenserverUpgState>, getreward));
HG_MESSAGE(CS_GetOpenserverUpgReward, ClientToServer, 909, (std::uint32_t, level));
HG_MESSAGE(SC_GetOpenserverUpgRewarRet, ServerToClient, 910, (std::uint32_t, level), (std::uint8_t, state));

// Glaze-ball lottery.
HG_MESSAGE(CS_BallMian, ClientToServer, 911);
HG_SCHEMA(Onepos, (std::uint8_t, pos), (OneReward, reward));
HG_MESSAGE(SC_BallMian, ServerToClient, 912, (std::uint32_t, jifensorce), (std::uint8_t, openflag),
           (std::uint32_t, opentime), (std::vector<Onepos>, posList), (std::uint8_t, jihuostate));
HG_MESSAGE(CS_WuBaoChouJiang, ClientToServer, 913, (std::uint8_t, etype));
HG_MESSAGE(SC_WuBaoChouJiang, ServerToClient, 914, (std::uint8_t, errorcode),
           (std::vector<Onepos>, rewardlist));
HG_MESSAGE(CS_FiveBaoLiuLISort, ClientToServer, 915, (std::uint8_t, utype));
HG_SCHEMA(FiveBaoLiuLISort, (std::string, name), (std::string, playerid), (std::uint32_t, icon),
          (std::uint32_t, color), (std::uint32_t, gsid), (std::uint8_t, gsname), (std::uint32_t, jifensorce),
          (std::uint32_t, avatarbox));
HG_MESSAGE(SC_FiveBaoLiuLISort, ServerToClient, 916, (std::uint8_t, utype),
           (std::vector<FiveBaoLiuLISort>, FiveBaoLiuLISortList));
HG_MESSAGE(CS_OpenWuBaoBaoXiang, ClientToServer, 917);
HG_MESSAGE(SC_OpenWuBaoBaoXiang, ServerToClient, 918, (std::uint8_t, errorcode), (OneReward, reward));

// First-recharge reward.
// These four stand twice in the module, the second time after the beast treasure, with the same fields.
HG_MESSAGE(SC_TheFirstCharge, ServerToClient, 919, (std::uint32_t, openflag), (std::uint32_t, opentime),
           (std::uint8_t, state), (std::uint8_t, defineid));
HG_MESSAGE(CS_TheFirstCharge, ClientToServer, 920);
HG_MESSAGE(CS_FirstChargeLingQu, ClientToServer, 921);
HG_MESSAGE(SC_FirstChargeLingQu, ServerToClient, 922, (std::uint8_t, errorcode), (std::uint32_t, defineid),
           (std::uint8_t, etype), (std::uint32_t, num));

// Every schema of the module, in declaration order.
using CommonPacketCarnivalSchemas = SchemaList<
    CS_LuckyCarnivalMain, LuckyState, SC_LuckyCarnivalMainRet, CS_LuckyCarnivalStart, SC_LuckyCarnivalReward,
    SC_Lucky_AllRewards, CS_AvatarList, oneavatar, SC_AvatarListRet, CS_ChangeAvatar, SC_ChangeAvatarRet,
    SC_UpClearnFlagInit, CS_UpClearnFlagInit, CS_UpSetClearnFlag, CS_UpSetMainClearnFlagInit,
    CS_UpSetMainClearnFlag, SC_UpSetMainClearnFlag, CS_RacingMain, One_Horse, SC_RacingMainRet, CS_BottomPour,
    SC_BottomPouRet, CS_HorseInfo, One_Horse_Main, SC_HorseInfoRet, CS_HorseCheer, SC_HorseCheerRet,
    CS_OpenHorseUI, SC_OpenHorseChatLog, SC_HorseOpen, CS_WingMirrorCopy, SC_WingMirrorCopy,
    CS_WingSuiPianNum, SC_WingSuiPianNum, CS_MirrorCost, SC_MirrorCost, CS_TeamDupMain, OneSoul,
    TeamDupMemberInfo, SC_TeamDupMain, CS_TeamDupBeginBattle, SC_TeamDupBeginBattle, CS_TeamDupCreateTeam,
    SC_TeamDupCreateTeam, CS_TeamDupCloseTeam, SC_TeamDupCloseTeam, OneOther, CS_TeamDupOnlineFriendList,
    SC_TeamDupOnlineFriendList, CS_TeamDupInvite, SC_TeamDupInviteSys, CS_TeamDupKickOther,
    SC_TeamDupKickOther, CS_TeamDupChooseHero, SC_TeamDupChooseHero, CS_TeamDupChooseOrder,
    SC_TeamDupChooseOrder, CS_TeamDupInviteAgree, SC_TeamDupInviteAgree, CS_TeamDupGoOut, SC_TeamDupGoOut,
    SC_TeamDupResult, CS_TeamDupSeek, SC_TeamDupSeek, CS_TeamDupCancelSeek, SC_TeamDupCancelSeek,
    CS_TeamDupBuyTimes, SC_TeamDupBuyTimes, CS_OpenserverUpgMain, OpenserverUpgState, SC_OpenserverUpgMainRet,
    CS_GetOpenserverUpgReward, SC_GetOpenserverUpgRewarRet, CS_BallMian, Onepos, SC_BallMian,
    CS_WuBaoChouJiang, SC_WuBaoChouJiang, CS_FiveBaoLiuLISort, FiveBaoLiuLISort, SC_FiveBaoLiuLISort,
    CS_OpenWuBaoBaoXiang, SC_OpenWuBaoBaoXiang, SC_TheFirstCharge, CS_TheFirstCharge, CS_FirstChargeLingQu,
    SC_FirstChargeLingQu>;

}  // namespace pkt
