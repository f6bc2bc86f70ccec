// The devserver's member operations and their pushes, impeachment, disbanding, notices, icon and the event
// log.

#include "devserver/DevServer.h"
#include "devserver/DevServerLegion.h"

namespace devserver {

void DevServer::registerLegionMembersBuiltIns() {}

}  // namespace devserver
