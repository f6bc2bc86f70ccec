// The devserver's guild war side windows: own tower defence and its editing, war information, rankings,
// attack-goal awards and the message board.

#include "devserver/DevServer.h"
#include "devserver/DevServerLegion.h"

namespace devserver {

void DevServer::registerLegionWarInfoBuiltIns() {}

}  // namespace devserver
