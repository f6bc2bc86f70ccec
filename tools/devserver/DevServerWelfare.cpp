// The devserver's answers for the welfare pages: weekly welfare, the VIP gifts, the cards and the beginner
// welfare.

#include "devserver/DevServer.h"

namespace devserver {

void DevServer::registerWelfareBuiltIns() {}

}  // namespace devserver
