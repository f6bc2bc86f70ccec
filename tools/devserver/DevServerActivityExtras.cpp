// The devserver's answers for the seven-day spending return.

#include "devserver/DevServer.h"

namespace devserver {

void DevServer::registerActivityExtrasBuiltIns() {}

}  // namespace devserver
