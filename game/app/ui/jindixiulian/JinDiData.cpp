#include "app/ui/jindixiulian/JinDiData.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/Checks.h"
#include "app/network/NetInit.h"
#include "app/public/PacketEnum.h"
#include "app/public/WanFaPackets.h"
#include "app/ui/LoginModule/PlayerData.h"
#include "app/ui/MainModule/FenZhengquickEntry.h"
#include "app/ui/MainModule/MainCityEvents.h"

namespace JinDiData {

void openLandByIdx(std::uint32_t landId) {
    pkt::CS_OpenJdxlLand request;
    request.targetid = PlayerData::get().getPalyerId();
    request.landid = landId;
    SendGamePacket(request, awaits<pkt::SC_OpenJdxlLand>);
}

void seeJinDiByUID(const std::string& playerId, bool /*asFriend*/) {
    SendGamePacket(pkt::CS_OpenJdxl{playerId}, awaits<pkt::SC_OpenJdxl>);
}

std::vector<Land>& curJinDiData() {
    static std::vector<Land> lands;
    return lands;
}

RedState& redState() {
    static RedState state;
    return state;
}

bool checkShowRedPoint() {
    constexpr std::int64_t kLandsFunction = 20;
    if (PlayerData::get().getLevel() < GlobalFun::getOpenLevel(kLandsFunction)) {
        return false;
    }
    const RedState& state = redState();
    const bool shown[] = {state.landIdle, state.landFinished, state.skillRaisable};
    for (int status = 1; status <= 3; ++status) {
        if (shown[status - 1]) {
            EventManager::sendEvent(evt::FENZHEN_BTNSHOW_NOTICE{
                int{FenZhengquickEntry::JDXL}, status, FenZhengquickEntry::Callback([](engine::ui::Widget*) {
                    if (GlobalFun::funcIsOpen(kLandsFunction, true)) {
                        seeJinDiByUID(PlayerData::get().guid, false);
                    }
                })});
        } else {
            EventManager::sendEvent(evt::FENZHEN_BTNHIDE_NOTICE{int{FenZhengquickEntry::JDXL}, status});
        }
    }
    return state.landIdle || state.skillRaisable;
}

}  // namespace JinDiData

HG_REGISTER_POOL("JinDiData", [] {
    JinDiData::redState() = {};
    JinDiData::curJinDiData().clear();
});
