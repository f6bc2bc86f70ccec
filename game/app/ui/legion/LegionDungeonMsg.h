/*
 * Declares handlers that each take one kind of reply and pass its contents to the guild state.
 * Once registHandlers has run they are reached by incoming packets; sendFactionDayLimit is the
 * exception, a request that goes out to the server.
 */
#pragma once

// The guild dungeon's replies and pushes, registered with the guild module.

#include "app/public/LegionPacket.h"

namespace LegionDungeonMsg {

void RecvS2C_getDungeonBaseInfo(const pkt::SC_FactionGetDupBaseInfoRet& reply);
void RecvS2C_startAtk(const pkt::SC_FactionDupStartAtkRet& reply);
void RecvS2C_syncHp(const pkt::SC_FactionDupSync& sync);
void RecvS2C_openBox(const pkt::SC_FactionDupOpenBoxRet& reply);
void RecvS2C_getBoxInfo(const pkt::SC_FactionDupGetOpenBoxInfoRet& reply);
void RecvS2C_setTomorrowTarget(const pkt::SC_FactionDupSetDupIdRet& reply);
void RecvS2C_buyAtkTime(const pkt::SC_FactionDupBuyAtkCountRet& reply);
void RecvS2C_collectReward(const pkt::SC_FactionDupGetTGJLRet& reply);
void sendFactionDayLimit();
void registHandlers();

}  // namespace LegionDungeonMsg
