// The devserver's answers for the activity centre's common activities: the list pushed at every entry to the
// main scene, the fetch of one activity, claims and the previews of continuous-recharge tiers.

#include "devserver/DevServer.h"

namespace devserver {

void DevServer::registerActivityBuiltIns() {}

}  // namespace devserver
