#pragma once

#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// Story and challenge dungeons: chapters, checkpoints, stars and boxes, attempts, the invading foes and
// the sea trials.
namespace pkt {

HG_SCHEMA(C2S_GetCheckPointInfo, (std::uint8_t, Type), (std::uint32_t, DefineID));
HG_SCHEMA(C2S_GetCheckPoints, (std::uint8_t, Type), (std::uint32_t, ChapterID));
HG_SCHEMA(C2S_GetChapters, (std::uint8_t, Type));
HG_SCHEMA(C2S_EnterDup, (std::uint8_t, Type), (std::uint32_t, DefineID));
HG_SCHEMA(C2S_DupStarEnc, (std::uint8_t, Type), (std::uint32_t, DefineID), (std::uint32_t, Star));
HG_SCHEMA(C2S_DupStarRank, (std::uint8_t, Type));
HG_SCHEMA(C2S_DupBuyTimes, (std::uint8_t, Type), (std::uint32_t, DefineID));
HG_SCHEMA(C2S_ChapterInfo, (std::uint8_t, Type), (std::uint32_t, ChapterID));
HG_SCHEMA(C2S_GetCheckPointBox, (std::uint8_t, Type), (std::uint32_t, DefineID));
HG_SCHEMA(S2C_DupDataNeedUpdate);
HG_SCHEMA(DupItemView, (std::uint32_t, RewardType), (std::uint32_t, DefineID), (std::uint32_t, Min),
          (std::uint32_t, Max));
HG_SCHEMA(DupResultItems, (std::uint32_t, RewardType), (std::uint32_t, DefineID), (std::uint32_t, Count));
HG_SCHEMA(S2C_DupActivity, (std::uint32_t, NormalAndEliteRewardRate),
          (std::vector<DupItemView>, NormalSpecialRewardView),
          (std::vector<DupItemView>, EliteSpecialRewardView), (float, MainExpAddRate),
          (float, EliteExpAddRate));
HG_SCHEMA(S2C_GetCheckPointInfo, (std::uint32_t, DefineID), (std::uint8_t, Type), (std::uint8_t, Star),
          (bool, TakeBoxReward), (std::uint32_t, UsedBuyCount), (std::uint32_t, UsedCountLimit),
          (std::uint32_t, StimulateCount), (std::vector<std::uint32_t>, PassedStar));
HG_SCHEMA(DupStarEncInfo, (std::uint32_t, StarLimit), (bool, Received));
HG_SCHEMA(S2C_ChapterInfo, (std::uint32_t, DefineID), (std::uint8_t, Type), (bool, Tale),
          (std::uint32_t, TotalPassCount), (std::uint32_t, ReceivedStar), (std::uint32_t, TotalStar),
          (std::vector<DupStarEncInfo>, StarEncList));
HG_SCHEMA(S2C_GetCheckPoints, (std::uint8_t, Type), (std::uint32_t, ChapterID),
          (std::vector<S2C_GetCheckPointInfo>, Container));
HG_SCHEMA(S2C_SendCheckPointsData, (std::uint8_t, Type), (std::vector<S2C_GetCheckPoints>, List));
HG_SCHEMA(S2C_DupUpdateTime, (std::uint8_t, Type), (std::uint32_t, DefineID), (bool, SharedTimes),
          (bool, Total), (std::uint32_t, UsedBuyCount), (std::uint32_t, UsedCountLimit),
          (std::uint32_t, ExtraCount));
HG_SCHEMA(S2C_GetChapters, (std::uint8_t, Type), (std::vector<S2C_ChapterInfo>, Container));
HG_SCHEMA(S2C_DupResult, (std::uint8_t, Type), (std::uint32_t, DefineID), (bool, WinFlag),
          (std::uint8_t, Star), (std::uint32_t, Exp), (std::uint32_t, Coins), (std::uint32_t, ExtraExp),
          (std::uint32_t, ExtraCoins), (std::vector<DupResultItems>, Items),
          (std::vector<std::uint32_t>, PassedStar));
HG_SCHEMA(S2C_DupStarEnc, (std::uint32_t, DefineID), (std::uint8_t, Type), (std::uint32_t, Star),
          (std::vector<DupResultItems>, List));
HG_SCHEMA(StarRankPlayer, (std::string, PlayerID), (std::string, Name), (std::uint32_t, Star));
HG_SCHEMA(S2C_DupStarRank, (std::uint8_t, Type), (StarRankPlayer, Mine), (std::vector<StarRankPlayer>, List));
HG_SCHEMA(S2C_GetCheckPointBox, (std::uint8_t, Type), (std::uint32_t, DefineID),
          (std::vector<DupResultItems>, List));
HG_SCHEMA(C2S_GetFoeInvasionData);
HG_SCHEMA(DupFoeInfo, (std::uint32_t, FoeID), (std::uint32_t, ChapterID), (std::uint32_t, ChallengeTime));
HG_SCHEMA(S2C_GetFoeInvasionData, (std::vector<DupFoeInfo>, List));
HG_SCHEMA(C2S_ChallengeFoe, (std::uint32_t, FoeID));
HG_SCHEMA(S2C_ChallengeFoe, (std::uint32_t, FoeID), (bool, WinFlag), (std::uint32_t, Exp),
          (std::uint32_t, Coins), (std::vector<DupResultItems>, Items));
HG_SCHEMA(SeaTrialsBuyRecord, (std::uint32_t, ProductID), (std::uint32_t, Count));
HG_SCHEMA(S2C_SeaTrialsBuyRecord, (std::vector<SeaTrialsBuyRecord>, List));
HG_SCHEMA(C2S_BuySeaTrialsProduct, (std::uint32_t, ProductID));
HG_SCHEMA(S2C_BuySeaTrialsProduct, (std::uint32_t, ProductID), (std::uint32_t, Ret));
HG_SCHEMA(C2S_GetSeaTrialsPassRecord, (std::uint32_t, CheckPointID));
HG_SCHEMA(SeaTrialsPassRecord, (std::uint32_t, CheckPointID), (double, HighestBattleVar),
          (std::string, HighestPlayerID), (std::string, HighestPlayerName), (double, LowestBattleVar),
          (std::string, LowestPlayerID), (std::string, LowestPlayerName));
HG_SCHEMA(S2C_GetSeaTrialsPassRecord, (std::vector<SeaTrialsPassRecord>, List));
HG_SCHEMA(S2C_UpdateSeaTrialPassRecord, (std::uint32_t, UpdateType), (SeaTrialsPassRecord, Record));

// Every schema of the module, in declaration order.
using DupPacketSchemas =
    SchemaList<C2S_GetCheckPointInfo, C2S_GetCheckPoints, C2S_GetChapters, C2S_EnterDup, C2S_DupStarEnc,
               C2S_DupStarRank, C2S_DupBuyTimes, C2S_ChapterInfo, C2S_GetCheckPointBox, S2C_DupDataNeedUpdate,
               DupItemView, DupResultItems, S2C_DupActivity, S2C_GetCheckPointInfo, DupStarEncInfo,
               S2C_ChapterInfo, S2C_GetCheckPoints, S2C_SendCheckPointsData, S2C_DupUpdateTime,
               S2C_GetChapters, S2C_DupResult, S2C_DupStarEnc, StarRankPlayer, S2C_DupStarRank,
               S2C_GetCheckPointBox, C2S_GetFoeInvasionData, DupFoeInfo, S2C_GetFoeInvasionData,
               C2S_ChallengeFoe, S2C_ChallengeFoe, SeaTrialsBuyRecord, S2C_SeaTrialsBuyRecord,
               C2S_BuySeaTrialsProduct, S2C_BuySeaTrialsProduct, C2S_GetSeaTrialsPassRecord,
               SeaTrialsPassRecord, S2C_GetSeaTrialsPassRecord, S2C_UpdateSeaTrialPassRecord>;

}  // namespace pkt
