#include "app/network/LoginMgr.h"

LoginMgr& LoginMgr::get() {
    static LoginMgr instance;
    return instance;
}
