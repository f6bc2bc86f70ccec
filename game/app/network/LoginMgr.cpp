#include "app/network/LoginMgr.h"

LoginMgr& LoginMgr::get() {
    // kept across resets: reset in its place by TestClient::resetAll
    static LoginMgr instance;
    return instance;
}
