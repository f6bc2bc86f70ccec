#pragma once

// The hall of fame's requests. Each waits for its reply (the waiting layer shows until it comes); the hall
// reply opens the hall, the ranking replies open the ranking window.

#include "app/ui/famousPerson/FamousPerson.h"

#include <string>

void SendC2S_HallOfFameWorship(const std::string& playerId);
void SendC2S_HallOfFameLeaveMessage(const std::string& message);
// The level ranking, then the power ranking.
void SendC2S_GetSortData();
