/*
 * Passes the call on to the OnLineCheckData instance, keeping nothing here.
 */
#include "app/ui/onlineCheck/OnlineCheck.h"

#include "app/ui/onlineCheck/OnLineCheckData.h"

namespace onlineCheck {

void startTimerOnLine() {
    OnLineCheckData::get().startTimerOnLine();
}

}  // namespace onlineCheck
