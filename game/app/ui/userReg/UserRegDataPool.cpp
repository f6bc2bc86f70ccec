/*
 * Stores the last comeback record and turns it into events for a main-screen button and its red
 * point; a new record updates both, a claim just the red point.
 */
#include "app/ui/userReg/UserRegDataPool.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/public/ComebackPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "config/Config.h"

UserRegDataPool& UserRegDataPool::get() {
    static UserRegDataPool instance;
    return instance;
}

void UserRegDataPool::setBaseData(const pkt::SC_PlayerComeback& record) {
    record_ = record;
    showBtn();
}

void UserRegDataPool::setClaimed() {
    if (record_) {
        // Changes the local copy, so the red point closes without a new record.
        record_->encstate = 1;
    }
    showRedPoint();
}

void UserRegDataPool::showRedPoint() const {
    if (!record_) {
        return;
    }
    const evt::RedPointKey key = eUI::UI_UserRegUI;
    if (record_->encstate == 0) {
        EventManager::sendEvent(evt::UI_RED_POINT_OPEN{key});
    } else {
        EventManager::sendEvent(evt::UI_RED_POINT_CLOSE{key});
    }
}

void UserRegDataPool::showBtn() const {
    // This switch outranks the record: the button is hidden even for state 1, and no red point
    // event is sent.
    if (Config::get().IOSTISHEN) {
        EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{kTopButton, false});
        return;
    }
    if (!record_) {
        return;
    }
    EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{kTopButton, record_->state == 1});
    showRedPoint();
}

HG_REGISTER_POOL("UserRegDataPool", [] { UserRegDataPool::get().reset(); });
