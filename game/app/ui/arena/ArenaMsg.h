#pragma once

#include "app/ui/arena/Arena.h"

#include <string>

// The ranked arena's requests and replies, and those of its server boss; each request awaits its reply.
namespace ArenaMsg {

void sendGetArenaListEvent();
void sendGetRankingListEvent();
// A played challenge (`sweep` false) sets the arena battle type and display first; a sweep is fought by the
// server without playback and touches neither.
void sendArenaBattleEvent(const std::string& targetId, bool robot, bool sweep);
void sendLookDownServiceMain();
// Sets the server-boss battle type first.
void sendLookDownServiceFight();
void sendLookDownServiceSort();

// The module load: the handlers and the new-day listener; the pool is kept for a reconnect and cleared for
// another account.
void onModuleLoad();

}  // namespace ArenaMsg
