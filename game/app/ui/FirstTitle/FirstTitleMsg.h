#pragma once

// The first-charge title event's requests and reply handlers; the replies drive top button 37, the window's
// red point and the window itself by event.

#include "app/public/CommonPacketCarnival.h"
#include "app/public/FirstTitlePacket.h"

void SendTheFirstCharge();
void RecvSC_TheFirstCharge(const pkt::SC_TheFirstCharge& reply);
void SendCS_FirstChargeLingQu();
void RecvSC_FirstChargeLingQu(const pkt::SC_FirstChargeLingQu& reply);
