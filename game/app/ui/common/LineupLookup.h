#pragma once

// The requests of another player's lineup (of this game server or another), which every ranking and the
// friend menu send; the ranked arena's lineup viewer handles their reply.

#include <cstdint>
#include <string>

// Asks the game server for another player's lineup (`CS_LookPlayer`, waiting for `SC_LookPlayer` behind the
// waiting layer); the reply fills the arena's lineup store and opens the lineup viewer. Ranking lists pass
// whether the entry is a robot; the friend menu and the other rankings pass false.
void sendCheckLinupEvent(const std::string& playerGuid, bool isRobot);
// The lineup of a player of another game server; its `SC_LookPlayer` opens the viewer.
void reqLookPlayer(const std::string& playerId, std::uint32_t serverId);
