#pragma once

#include <string>

// The ranked arena's requests and replies, and the server boss's open flag; each request awaits its reply.
namespace ArenaMsg {

void sendGetArenaListEvent();
void sendGetArenaRankEvent();
// A sweep (`sweep` true) is fought by the server without playback.
void sendArenaBattleEvent(const std::string& targetId, bool robot, bool sweep);
void sendLookDownServiceOpen();

// The module load: the handlers and the new-day listener; the pool is kept for a reconnect and cleared for
// another account.
void onModuleLoad();

}  // namespace ArenaMsg
