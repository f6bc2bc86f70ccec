#include "devserver/DevServer.h"

namespace devserver {

void DevServer::registerTitlesBuiltIns() {}

}  // namespace devserver
