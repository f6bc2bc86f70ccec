#pragma once

#include "devserver/DevServer.h"

// The options of a test's devserver that keeps every frame the clients sent, for the test to read
// (`DevServer::received`); a running server keeps none.
inline devserver::Options keepingReceived(devserver::Options options = {}) {
    options.keepReceived = true;
    return options;
}
