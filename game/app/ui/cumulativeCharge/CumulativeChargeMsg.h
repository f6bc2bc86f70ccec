#pragma once

// The cumulative spend event's requests and reply handlers; the replies reach the window by event.

#include "app/public/CommonPacketRuins.h"
#include "app/public/CumulativeSpendPacket.h"

void SendC2S_Openflag();
void SendCS_Open();
void SendCS_Supflag();
void SendCS_GetEnc();
void RecvS2C_CalSpendOpen(const pkt::S2C_CalSpendOpen& reply);
void RecvS2C_CalSpendGoodsList(const pkt::S2C_CalSpendGoodsList& state);
void RecvSC_Supflag(const pkt::SC_Supflag& result);
void RecvSC_GetEnc(const pkt::SC_GetEnc& result);
