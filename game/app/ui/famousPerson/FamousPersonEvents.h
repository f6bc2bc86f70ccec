#pragma once

// The hall of fame's notices to its windows.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/HallOfFamePacket.h"

#include <string>
#include <vector>

// A worship went through: the worshipped player and the reward.
HG_EVT(FAMOUSPERSON_UPDATE_SHOWINFO, 30091);
HG_EVENT(FAMOUSPERSON_UPDATE_SHOWINFO, (std::string, playerId),
         (std::vector<pkt::HallOfFameRewardItem>, reward));
// The leave-message reply: accepted or not, and the message.
HG_EVT(FAMOUSPERSON_CLOSE_LIUYAN, 30090);
HG_EVENT(FAMOUSPERSON_CLOSE_LIUYAN, (bool, success), (std::string, message));
