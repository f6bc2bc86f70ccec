#include "devserver/DevServer.h"

namespace devserver {

void DevServer::registerFriendsBuiltIns() {}

}  // namespace devserver
