// The devserver's guild list, search, applications, founding, rankings and skills.

#include "devserver/DevServer.h"
#include "devserver/DevServerLegion.h"

namespace devserver {

void DevServer::registerLegionCoreBuiltIns() {}

}  // namespace devserver
