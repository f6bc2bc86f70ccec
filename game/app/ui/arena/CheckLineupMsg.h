#pragma once

#include <string>

// Asks the game server for another player's lineup (`CS_LookPlayer`, waiting for `SC_LookPlayer` behind the
// waiting layer); the reply fills CheckLineupDataPool and opens the lineup viewer. Ranking lists pass whether
// the entry is a robot; the friend menu and the other rankings pass false.
void sendCheckLinupEvent(const std::string& playerGuid, bool isRobot);

namespace CheckLineupMsg {
// The module load: registers the reply handler; the pool joins the account change.
void onModuleLoad();
}  // namespace CheckLineupMsg
