// The devserver's answers for the sign-in family (daily and recharge sign-in, the gold week, the marathon)
// and the online-time gift.

#include "devserver/DevServer.h"

namespace devserver {

void DevServer::registerSignInBuiltIns() {}

}  // namespace devserver
