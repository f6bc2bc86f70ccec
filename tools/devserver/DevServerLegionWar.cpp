// The devserver's guild war road: sign-up, cities, war info, tower defenders of enemy towers, fights and
// attack purchases, the daily result.

#include "devserver/DevServer.h"
#include "devserver/DevServerLegion.h"

namespace devserver {

void DevServer::registerLegionWarBuiltIns() {}

}  // namespace devserver
