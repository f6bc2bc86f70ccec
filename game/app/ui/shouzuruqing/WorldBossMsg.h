/*
 * Lets the windows and the actor send world-boss requests without building packets themselves.
 * Each on-function takes a decoded packet and writes it into the shared WorldBossActor;
 * registerHandlers connects them to the network, and until it has run they receive nothing from
 * there.
 */
#pragma once

// The world boss's requests, and its reply and push handlers.

#include "app/public/WorldBossPacket.h"

#include <cstdint>
#include <vector>

namespace WorldBossMsg {

void sendGetInfo();
void sendLeave();
// Both numbers go into the packet unchanged, so the price must already match the count.
void sendBuyTimes(std::uint32_t totalPrice, std::uint32_t count);
void sendSelectZy(std::uint8_t camp);
void sendQuestPk();
void sendGetRank(std::uint8_t kind, std::uint8_t camp);
void sendGetTop4();
void sendGetLogs();
void sendGetRewards(std::uint8_t kind, const std::vector<std::uint32_t>& ids, std::uint8_t onekey);

void onGetInfo(const pkt::SC_MBossGetInfoRet& reply);
void onSelectZy(const pkt::SC_MBossSelectZyRet& reply);
void onQuestPk(const pkt::SC_MBossQuestPkRet& reply);
void onBuyTimes(const pkt::SC_MBossBuyTimesRet& reply);
void onBroadcast(const pkt::SC_MBossBroadcast& push);
void onRelive(const pkt::SC_MBossRelive& push);
void onNewRound(const pkt::SC_MBossNewRound& push);
void onGetRank(const pkt::SC_MBossGetRankRet& reply);
void onGetTop4(const pkt::SC_MBossGetTop4Ret& reply);
void onGetLogs(const pkt::SC_MBossGetLogsRet& reply);
void onMyInfoEx(const pkt::SC_MBossMyInfoEx& push);
void onGetRewards(const pkt::SC_MBossGetRewardsRet& reply);
void onRedPointer(const pkt::SC_MBossRedPointer& push);

void registerHandlers();

}  // namespace WorldBossMsg
