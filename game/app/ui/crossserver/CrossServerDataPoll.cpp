#include "app/ui/crossserver/CrossServerDataPoll.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/network/NetInit.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/KFPacket.h"
#include "app/public/PacketEnum.h"
#include "app/scene/GameScene.h"
#include "app/ui/MainModule/FenZhengquickEntry.h"
#include "app/ui/MainModule/MainCityEvents.h"

namespace {

template <class Request, class Reply>
void request(bool silent) {
    SendGamePacket(Request{}, silent ? AwaitedReply{} : awaits<Reply>);
}

void enterContest(engine::ui::Widget*) {
    reqEnterPaiming(false);
    if (GameScene* scene = GameScene::current()) {
        scene->showUI(eUI::UI_CROSS_SERVER_ENTRY);
    }
}

}  // namespace

CrossServerDataPoll& CrossServerDataPoll::get() {
    static CrossServerDataPoll instance;
    return instance;
}

bool CrossServerDataPoll::checkRedpoint(bool showEntry) {
    if (showEntry) {
        if (waiting) {
            EventManager::sendEvent(evt::FENZHEN_BTNSHOW_NOTICE{int{FenZhengquickEntry::KFZB}, 1,
                                                                FenZhengquickEntry::Callback(enterContest)});
        } else {
            EventManager::sendEvent(evt::FENZHEN_BTNHIDE_NOTICE{int{FenZhengquickEntry::KFZB}, 1});
        }
    }
    return waiting;
}

void reqWinTimsEnc(bool silent) {
    request<pkt::CS_OpenWinTimesEnc, pkt::SC_OpenWinTimesEnc>(silent);
}

void reqEnterPaiming(bool silent) {
    request<pkt::CS_OpenKFDlg, pkt::SC_OpenKFDlg>(silent);
}

void reqLookPlayer(const std::string& playerId, std::uint32_t serverId) {
    SendGamePacket(pkt::CS_KFLookPlayer{playerId, serverId}, awaits<pkt::SC_LookPlayer>);
}

void reqOpenArenaSortEnc(bool silent) {
    request<pkt::CS_OpenArenaSortEnc, pkt::SC_OpenArenaSortEnc>(silent);
}

HG_REGISTER_POOL("CrossServerDataPoll", [] { CrossServerDataPoll::get().clear(); });
