#include "devserver/DevServer.h"

namespace devserver {

void DevServer::registerFameBuiltIns() {}

}  // namespace devserver
