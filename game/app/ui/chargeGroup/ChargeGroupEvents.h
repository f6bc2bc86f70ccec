#pragma once

// The group recharge's notices: each carries the server's reply.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/ChargeGroupPacket.h"
#include "app/public/CommonPacketQuiz.h"

HG_EVT(CHARGE_GROUP_MAIN, 24000);
HG_EVENT(CHARGE_GROUP_MAIN, (pkt::SC_ChargeGroupMain, reply));
HG_EVT(CHARGE_GROUP_GET_REWARD, 24001);
HG_EVENT(CHARGE_GROUP_GET_REWARD, (pkt::SC_ChargeGroupGetReward, reply));
