#pragma once

// The new first-recharge gift's messages (`app/ui/newshouchong/NewShouChongMsg`): the state and claim
// requests, top button 39 and its red point, and the gift window after a battle when the server asks.

#include "app/public/CommonPacketBeastTreasure.h"
#include "app/public/NewFirstChargePacket.h"
#include "app/ui/newshouchong/Newshouchong.h"

#include <cstdint>
#include <optional>

namespace NewShouChongMsg {

inline constexpr int kTopButton = 39;
inline constexpr std::uint8_t kStateNone = 0;
inline constexpr std::uint8_t kStateClaimable = 1;
inline constexpr std::uint8_t kStateClaimed = 2;
inline constexpr std::size_t kTiers = 3;

void SendCS_ShouChongMain();
void RecvSC_ShouChongMainRet(const pkt::SC_ShouChongMainRet& reply);
// The red point of `UI_NewShouChongUI`: on while the reply has a claimable tier, off otherwise.
void isShowRed(const pkt::SC_ShouChongMainRet& reply);
void SendCS_ShouChongGetReward(int tier);
void RecvSC_ShouChongGetRewardRet(const pkt::SC_ShouChongGetRewardRet& reply);
void RecvSC_BattleOnce(const pkt::SC_BattleOnce& message);
// The last battle message, kept until the next battle result.
std::optional<pkt::SC_BattleOnce>& storedBattleOnce();

void onModuleLoad();

}  // namespace NewShouChongMsg
