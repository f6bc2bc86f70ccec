/*
 * Forwards each call unchanged to the instance behind CrossServerDataPoll::get() and keeps no
 * state here, so callers need only the feature's header; getBattleResult hands on a reference, not
 * a copy.
 */
#include "app/ui/crossserver/Crossserver.h"

#include "app/ui/crossserver/CrossServerDataPoll.h"

namespace crossserver {

const std::optional<pkt::SC_KFBattle>& getBattleResult() {
    return CrossServerDataPoll::get().getBattleResult();
}

void decArenaTimes() {
    CrossServerDataPoll::get().decArenaTimes();
}

bool checkRedpoint(bool showEntry) {
    return CrossServerDataPoll::get().checkRedpoint(showEntry);
}

bool getIsFirstSendMsg() {
    return CrossServerDataPoll::get().getIsFirstSendMsg();
}

void setIsFirstSendMsg(bool sent) {
    CrossServerDataPoll::get().setIsFirstSendMsg(sent);
}

void clear() {
    CrossServerDataPoll::get().clear();
}

}  // namespace crossserver
