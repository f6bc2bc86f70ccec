#pragma once

// The layered tower's requests and reply handlers. The replies are kept in Shen_JZDProtocol, each replacing
// the last of its kind, and passed on as the tower's events (SjzdEvents.h). Msg_getAllInfo, the way in,
// is declared with the state in Shen_JZDProtocol.h.

#include "app/public/LayerTowerPacket.h"
#include "app/public/WanFaPackets.h"

#include <cstdint>

// Starts a run on the layer; the layer detail follows.
void Msg_JoinLevel(std::uint8_t layer);
void Msg_GetLayerDetailInfo(std::uint8_t layer);
// Fights the next stage at difficulty 1, 2 or 3; the battle record follows.
void Msg_SelectBattle(std::uint8_t difficulty);
void Msg_GetChoosePropInfo(std::uint8_t layer);
// Buys the offered bonus in `slot` (1-3) of the layer's offer.
void Msg_ChooseProp(std::uint8_t slot, std::uint8_t layer);
void Msg_BuyBoxAward(std::uint8_t layer);
// Gives up the pending boxes; no reply.
void Msg_CancelBoxAward(std::uint8_t layer);
// Sweeps the next three-star stage, buying `count` (0-5) openings at each box stage.
void Msg_ShaoDang(std::uint8_t count);
// Gives the run up; no reply.
void Msg_GiveUp();
void Msg_GouMaiCishu();

// The reply handlers, in the order of their effects; registered when the module loads.
void SC_GetSJZDAllInfo_Func(const pkt::SC_Sjzd_GetAllLayerInfo& msg);
void SC_GetDetailInfo_Func(const pkt::SC_Sjzd_GetLayerDetailInfo& msg);
void SC_SjzdBattleend_Func(const pkt::SC_Sjzd_BattleEnd& msg);
void SC_BoxAwardInfo_Func(const pkt::SC_Sjzd_BoxAwardInfo& msg);
void SC_BuyBoxAward_Func(const pkt::SC_Sjzd_BuyBoxAward& msg);
void SC_GetChoosePropInfo_Func(const pkt::SC_Sjzd_GetChoosePropInfo& msg);
void SC_GetChooseProp_Func(const pkt::SC_Sjzd_ChooseProp& msg);
void SC_BuyCisBuyCount_Func(const pkt::SC_Sjzd_BuyCount& msg);
void SC_SjzdZheKou_Func(const pkt::SC_Sjzd_ZheKou& msg);
