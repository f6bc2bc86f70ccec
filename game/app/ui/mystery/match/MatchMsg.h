#pragma once

// The match draw's messages (`app/ui/mystery/MatchMsg`): three requests, each awaiting its reply, and the
// three handlers.

#include <cstdint>

namespace MatchMsg {

void sendOpenMatchEvent();
void sendMatchRandomEvent(int kind, int count);
void sendGetRecordEvent(int kind);

void onModuleLoad();

}  // namespace MatchMsg
