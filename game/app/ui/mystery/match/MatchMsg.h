#pragma once

// The match draw's messages (`app/ui/mystery/MatchMsg`): four requests, each awaiting its reply, and the
// three handlers.

#include <cstdint>

namespace MatchMsg {

// The record alone.
void sendMatchInfoEvent();
// The record, then the high and the normal ranking.
void sendOpenMatchEvent();
void sendMatchRandomEvent(int kind, int count);
void sendGetRecordEvent(int kind);

void onModuleLoad();

}  // namespace MatchMsg
