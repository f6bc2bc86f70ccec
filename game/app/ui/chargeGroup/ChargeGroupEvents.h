#pragma once

// The group recharge's notices: each carries the server's reply.

#include "app/global/EventPayload.h"
#include "app/public/ChargeGroupPacket.h"
#include "app/public/CommonPacketQuiz.h"

HG_EVENT(CHARGE_GROUP_MAIN, (pkt::SC_ChargeGroupMain, reply));
HG_EVENT(CHARGE_GROUP_GET_REWARD, (pkt::SC_ChargeGroupGetReward, reply));
