#include "devserver/DevServer.h"

namespace devserver {

void DevServer::registerChatBuiltIns() {}

}  // namespace devserver
