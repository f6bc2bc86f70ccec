#pragma once

// The guild sacrifice's replies, registered with the guild module.

#include "app/public/LegionPacket.h"

namespace LegionSacrificeMsg {

void RecvS2C_sfcInfo(const pkt::SC_FactionGetSfcInfoRet& reply);
void RecvS2C_startSfc(const pkt::SC_FactionStartSfcRet& reply);
void RecvS2C_openSfcBox(const pkt::SC_FactionOpenSfcBoxRet& reply);
void registHandlers();

}  // namespace LegionSacrificeMsg
