#pragma once

// The soul-master cards' requests and reply handlers. Requests made while the connection is not open are
// dropped by the connection layer.

#include "app/public/ShenHePacket.h"
#include "app/ui/shenHe/ShenHe.h"

#include <cstdint>
#include <vector>

namespace ShenHeMsg {
inline constexpr const char* kModule = "app/ui/shenHe/ShenHeMsg";
}  // namespace ShenHeMsg

void openShenHeAltar();
// 1 a single summon, 2 five.
void sendShenHeZhaoJiang(std::uint8_t time);
void sendShenHeChallengeMain();
void sendShenHeChooseLevel();
void sendShenHeFight();
void sendMasterShopBuy(std::int64_t defineid);
void sendMasterShopRefresh();
void sendOpenZhenTu();
// The chapter first, as the chart windows hold them; the wire carries the chart first.
void sendZhenTuUpdate(std::int64_t chapterId, std::int64_t chartId);
void sendZhenTuReset(std::int64_t chapterId, std::int64_t chartId);
void sendBattleBase_Main();
void sendBattleBase_Use(std::int64_t id);
void sendZHENTUACHIEVE_MAIN();
void sendZHENTUACHIEVE_ACHIEVATION(std::int64_t id);
void sendShenHeSort();
void sendShenHeFenJie(const std::vector<pkt::shenHeItem>& cards);

// Reply handlers that other windows name.
void SC_OpenSheHeAltar_Func(const pkt::SC_ShenHe_altarMainRet& reply);
void SC_ShenHeZhaoJiang_Func(const pkt::SC_ShenHe_ZhaoJiangRet& reply);
void SC_ShenHeChallengeMain_Func(const pkt::SC_Master_challengeMainRet& reply);
void SC_ShenHeChooseLevel_Func(const pkt::SC_MasterChooseLevelRet& reply);
void SC_ShenHeFight_Func(const pkt::SC_MasterChooseChallengeRet& reply);
void SC_BattleChart_MainRet_Func(const pkt::SC_BattleChart_MainRet& reply);
void SC_BattleChart_UpdateRet_Func(const pkt::SC_BattleChart_UpdateRet& reply);
void SC_BattleBase_MainRet_Func(const pkt::SC_BattleBase_MainRet& reply);
void SC_BattleBase_UseRet_Func(const pkt::SC_BattleBase_UseRet& reply);
void SC_ZHENTUACHIEVE_MAINRET_Func(const pkt::SC_ZHENTUACHIEVE_MAINRET& reply);
void SC_ZHENTUACHIEVE_ACHIEVATIONRET_Func(const pkt::SC_ZHENTUACHIEVE_ACHIEVATIONRET& reply);
void SC_ShenHeSortRet_Func(const pkt::SC_ShenHeSortRet& reply);
void SC_ShenHeFenjie_Func(const pkt::SC_ShenHeFenJie& reply);
