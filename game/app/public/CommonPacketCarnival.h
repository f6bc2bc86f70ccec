#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// Common module: the lucky carnival, avatars, sweep settings, the horse race, wing conversion, the team
// dungeon, the open-server level rewards, the glaze-ball lottery and the first-recharge reward.
namespace pkt {

// Lucky carnival.
HG_SCHEMA(CS_LuckyCarnivalMain);
HG_SCHEMA(LuckyState, (std::uint8_t, number), (std::uint8_t, state), (std::uint32_t, enctype),
          (std::uint32_t, id), (std::uint32_t, num));
HG_SCHEMA(SC_LuckyCarnivalMainRet, (std::uint8_t, OpenFlag), (std::uint32_t, CountDown),
          (std::uint32_t, Defineid), (std::vector<LuckyState>, state), (std::uint32_t, LuckValue));
HG_SCHEMA(CS_LuckyCarnivalStart, (std::uint8_t, number), (std::uint32_t, money));
HG_SCHEMA(SC_LuckyCarnivalReward, (std::uint8_t, number), (std::uint8_t, state), (std::uint32_t, enctype),
          (std::uint32_t, id), (std::uint32_t, num), (std::uint32_t, LuckValue));
HG_SCHEMA(SC_Lucky_AllRewards, (std::uint32_t, State), (std::vector<OneReward>, Goods),
          (std::uint32_t, LuckValue));

// Avatars.
HG_SCHEMA(CS_AvatarList);
HG_SCHEMA(oneavatar, (std::uint32_t, id), (std::uint8_t, state), (std::uint32_t, day));
HG_SCHEMA(SC_AvatarListRet, (std::vector<oneavatar>, list));
HG_SCHEMA(CS_ChangeAvatar, (std::uint32_t, id), (std::uint8_t, state));
HG_SCHEMA(SC_ChangeAvatarRet, (std::uint32_t, id), (std::uint32_t, Ret));

// Sweep settings.
HG_SCHEMA(SC_UpClearnFlagInit, (std::uint8_t, IsCheck), (std::uint8_t, IsAutoSela));
HG_SCHEMA(CS_UpClearnFlagInit);
HG_SCHEMA(CS_UpSetClearnFlag, (std::uint8_t, IsCheck), (std::uint8_t, IsAutoSela));
HG_SCHEMA(CS_UpSetMainClearnFlagInit);
HG_SCHEMA(CS_UpSetMainClearnFlag, (std::uint8_t, IsMainAutoSela));
HG_SCHEMA(SC_UpSetMainClearnFlag, (std::uint8_t, IsMainAutoSela));

// Horse race.
HG_SCHEMA(CS_RacingMain);
HG_SCHEMA(One_Horse, (std::uint16_t, Horse_Id), (std::uint8_t, BuyFlag), (std::uint32_t, Distance),
          (std::uint32_t, WinNum));
HG_SCHEMA(SC_RacingMainRet, (std::vector<One_Horse>, TeamList), (std::uint8_t, OpenFlag),
          (std::uint32_t, Uplimit), (double, Rate1), (double, Rate2), (double, Rate3), (double, Rate4),
          (std::vector<std::uint16_t>, Rank), (std::vector<std::uint16_t>, jifen),
          (std::uint32_t, DistanceReadytime), (std::uint32_t, DistanceEndtime));
HG_SCHEMA(CS_BottomPour, (std::uint16_t, Horse_Id), (std::uint32_t, Money));
HG_SCHEMA(SC_BottomPouRet, (std::uint8_t, State));
HG_SCHEMA(CS_HorseInfo);
HG_SCHEMA(One_Horse_Main, (std::uint16_t, Horse_Id), (std::uint16_t, Ranking), (std::uint16_t, defineid));
HG_SCHEMA(SC_HorseInfoRet, (std::vector<One_Horse_Main>, Horse_Team));
HG_SCHEMA(CS_HorseCheer, (std::uint16_t, Horse_Id), (std::uint16_t, defineid));
HG_SCHEMA(SC_HorseCheerRet, (std::uint32_t, errorcode), (std::uint16_t, defineid), (std::uint32_t, EventKey),
          (std::uint8_t, Dizziness), (std::uint16_t, Horse_Id), (std::uint32_t, Distance),
          (std::uint8_t, flag));
HG_SCHEMA(CS_OpenHorseUI);
HG_SCHEMA(SC_OpenHorseChatLog, (std::vector<S2C_ChatRespone>, Horse_chatLog));
HG_SCHEMA(SC_HorseOpen, (std::uint8_t, OpenFlag));

// Wing and hero conversion.
HG_SCHEMA(CS_WingMirrorCopy, (std::string, uuid), (std::uint32_t, defineid), (std::uint8_t, usetype));
HG_SCHEMA(SC_WingMirrorCopy, (std::string, uuid), (std::uint32_t, defineid), (std::uint8_t, errorcode));
HG_SCHEMA(CS_WingSuiPianNum, (std::string, uuid));
HG_SCHEMA(SC_WingSuiPianNum, (std::uint32_t, num));
HG_SCHEMA(CS_MirrorCost, (std::string, guid));
HG_SCHEMA(SC_MirrorCost, (std::uint32_t, cost));

// Team dungeon.
HG_SCHEMA(CS_TeamDupMain);
HG_SCHEMA(OneSoul, (std::uint8_t, inmain), (std::uint32_t, defineid), (std::uint32_t, fslevel),
          (std::uint32_t, tplevel), (std::uint32_t, jinjiang));
HG_SCHEMA(TeamDupMemberInfo, (std::uint8_t, isrobot), (std::string, playerId), (std::string, name),
          (double, zdl), (std::uint8_t, vip), (std::uint32_t, icon), (std::uint32_t, model),
          (std::uint8_t, level), (std::uint32_t, wing), (std::uint32_t, rank), (std::uint32_t, score),
          (std::vector<OneSoul>, fighterlist));
HG_SCHEMA(SC_TeamDupMain, (std::uint32_t, score), (std::uint32_t, money), (std::uint8_t, day),
          (std::uint32_t, dupid), (std::uint32_t, rwtimes), (std::uint32_t, endtime),
          (std::uint32_t, buytimes), (std::vector<TeamDupMemberInfo>, team),
          (std::vector<std::uint32_t>, choose));
HG_SCHEMA(CS_TeamDupBeginBattle, (std::string, guid), (std::uint32_t, dupid), (std::uint8_t, type));
HG_SCHEMA(SC_TeamDupBeginBattle, (std::uint8_t, errorcode));
HG_SCHEMA(CS_TeamDupCreateTeam, (std::uint32_t, dupid));
HG_SCHEMA(SC_TeamDupCreateTeam, (std::uint8_t, errorcode), (std::string, guid), (std::uint32_t, endtime));
HG_SCHEMA(CS_TeamDupCloseTeam, (std::string, guid));
HG_SCHEMA(SC_TeamDupCloseTeam, (std::uint8_t, errorcode));
HG_SCHEMA(OneOther, (std::string, playerid), (std::string, playername), (std::string, facname), (double, zdl),
          (std::uint32_t, level), (std::uint32_t, icon), (std::uint32_t, color));
HG_SCHEMA(CS_TeamDupOnlineFriendList);
HG_SCHEMA(SC_TeamDupOnlineFriendList, (std::uint8_t, errorcode), (std::vector<OneOther>, onlinelist));
HG_SCHEMA(CS_TeamDupInvite, (std::string, guid), (std::string, recvpid));
HG_SCHEMA(SC_TeamDupInviteSys, (std::string, guid), (std::string, sendpid), (std::string, sendpname),
          (std::uint32_t, dupid), (std::string, facname), (std::uint32_t, level), (std::uint32_t, color),
          (std::uint32_t, icon));
HG_SCHEMA(CS_TeamDupKickOther, (std::string, guid), (std::string, kickpid));
HG_SCHEMA(SC_TeamDupKickOther, (std::uint8_t, errorcode));
HG_SCHEMA(CS_TeamDupChooseHero, (std::string, guid), (std::vector<std::uint8_t>, herolist));
HG_SCHEMA(SC_TeamDupChooseHero, (std::uint8_t, errorcode));
HG_SCHEMA(CS_TeamDupChooseOrder, (std::string, guid), (std::uint8_t, posone), (std::uint8_t, postwo));
HG_SCHEMA(SC_TeamDupChooseOrder, (std::uint8_t, errorcode), (std::uint8_t, posone), (std::uint8_t, postwo));
HG_SCHEMA(CS_TeamDupInviteAgree, (std::string, sendpid), (std::string, guid));
HG_SCHEMA(SC_TeamDupInviteAgree, (std::uint8_t, errorcode), (std::uint32_t, dupid), (std::string, guid));
HG_SCHEMA(CS_TeamDupGoOut, (std::string, guid));
HG_SCHEMA(SC_TeamDupGoOut, (std::uint8_t, errorcode));
HG_SCHEMA(SC_TeamDupResult, (std::uint32_t, dupid), (bool, winflag), (std::uint8_t, isgroup),
          (std::uint8_t, istimelimit), (std::uint8_t, isfirst));
HG_SCHEMA(CS_TeamDupSeek, (std::uint32_t, dupid));
HG_SCHEMA(SC_TeamDupSeek, (std::uint8_t, errorcode), (std::uint32_t, roomdupid), (std::string, guid));
HG_SCHEMA(CS_TeamDupCancelSeek);
HG_SCHEMA(SC_TeamDupCancelSeek, (std::uint8_t, errorcode));
HG_SCHEMA(CS_TeamDupBuyTimes, (std::uint32_t, buytimes));
HG_SCHEMA(SC_TeamDupBuyTimes, (std::uint8_t, errorcode));

// Open-server level-up rewards.
HG_SCHEMA(CS_OpenserverUpgMain);
HG_SCHEMA(OpenserverUpgState, (std::uint32_t, level), (std::uint8_t, state));
HG_SCHEMA(SC_OpenserverUpgMainRet, (std::uint8_t, openflag), (std::uint32_t, endtime),
          (std::uint8_t, actover), (std::vector<OpenserverUpgState>, getreward));
HG_SCHEMA(CS_GetOpenserverUpgReward, (std::uint32_t, level));
HG_SCHEMA(SC_GetOpenserverUpgRewarRet, (std::uint32_t, level), (std::uint8_t, state));

// Glaze-ball lottery.
HG_SCHEMA(CS_BallMian);
HG_SCHEMA(Onepos, (std::uint8_t, pos), (OneReward, reward));
HG_SCHEMA(SC_BallMian, (std::uint32_t, jifensorce), (std::uint8_t, openflag), (std::uint32_t, opentime),
          (std::vector<Onepos>, posList), (std::uint8_t, jihuostate));
HG_SCHEMA(CS_WuBaoChouJiang, (std::uint8_t, etype));
HG_SCHEMA(SC_WuBaoChouJiang, (std::uint8_t, errorcode), (std::vector<Onepos>, rewardlist));
HG_SCHEMA(CS_FiveBaoLiuLISort, (std::uint8_t, utype));
HG_SCHEMA(FiveBaoLiuLISort, (std::string, name), (std::string, playerid), (std::uint32_t, icon),
          (std::uint32_t, color), (std::uint32_t, gsid), (std::uint8_t, gsname), (std::uint32_t, jifensorce),
          (std::uint32_t, avatarbox));
HG_SCHEMA(SC_FiveBaoLiuLISort, (std::uint8_t, utype), (std::vector<FiveBaoLiuLISort>, FiveBaoLiuLISortList));
HG_SCHEMA(CS_OpenWuBaoBaoXiang);
HG_SCHEMA(SC_OpenWuBaoBaoXiang, (std::uint8_t, errorcode), (OneReward, reward));

// First-recharge reward.
// These four stand twice in the module, the second time after the beast treasure, with the same fields.
HG_SCHEMA(SC_TheFirstCharge, (std::uint32_t, openflag), (std::uint32_t, opentime), (std::uint8_t, state),
          (std::uint8_t, defineid));
HG_SCHEMA(CS_TheFirstCharge);
HG_SCHEMA(CS_FirstChargeLingQu);
HG_SCHEMA(SC_FirstChargeLingQu, (std::uint8_t, errorcode), (std::uint32_t, defineid), (std::uint8_t, etype),
          (std::uint32_t, num));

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
