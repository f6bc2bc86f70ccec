#include "app/ui/genericArena/GenericArenaDataPool.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/Checks.h"
#include "app/network/NetInit.h"
#include "app/public/KFArenaPacket.h"
#include "app/public/PacketEnum.h"
#include "app/ui/MainModule/FenZhengquickEntry.h"
#include "app/ui/MainModule/MainCityEvents.h"

#include <algorithm>

namespace {
constexpr std::int64_t kSeasonArenaFunction = 109;
}

GenericArenaDataPool& GenericArenaDataPool::get() {
    static GenericArenaDataPool instance;
    return instance;
}

bool GenericArenaDataPool::checkRedpoint() {
    const bool red = GlobalFun::funcIsOpen(kSeasonArenaFunction) && waiting;
    if (red) {
        EventManager::sendEvent(evt::FENZHEN_BTNSHOW_NOTICE{
            int{FenZhengquickEntry::GENERICARENA}, 1,
            FenZhengquickEntry::Callback([](engine::ui::Widget*) { Send_CS_KFArenaGetMain(true); })});
    } else {
        EventManager::sendEvent(evt::FENZHEN_BTNHIDE_NOTICE{int{FenZhengquickEntry::GENERICARENA}, 1});
    }
    return red;
}

GenericArenaDataPool::BattleData GenericArenaDataPool::getBattleData() const {
    BattleData data;
    if (matchData) {
        data.enemyname = matchData->playername;
    }
    if (mainInfo) {
        data.gradid = mainInfo->gradid;
        data.arenapoint = mainInfo->arenapoint;
    }
    return data;
}

const gamedata::RTGGradRow* GenericArenaDataPool::getDuanWeiData(std::int64_t gradid) const {
    return gamedata::gradeById(gradid);
}

std::optional<std::string> GenericArenaDataPool::getDuanWeiImgPath(std::int64_t gradid) const {
    const gamedata::RTGGradRow* grade = getDuanWeiData(gradid);
    if (grade == nullptr) {
        return std::nullopt;
    }
    return "genericarena/" + std::to_string(grade->icon) + ".png";
}

void GenericArenaDataPool::setGaridTextColor(engine::ui::Text& label, std::int64_t gradid) const {
    const auto index =
        static_cast<std::size_t>(std::clamp<std::int64_t>(gradid + 1, 1, GlobaVar::kQualityCount) - 1);
    const Color3B colour = GlobaVar::COLOR_ARRAY[index];
    label.setTextColor({colour.r, colour.g, colour.b, 255});
}

void Send_CS_KFArenaGetMain(bool openWindow) {
    SendGamePacket(pkt::CS_KFArenaGetMain{}, openWindow ? awaits<pkt::SC_KFArenaGetMain> : AwaitedReply{});
}

HG_REGISTER_POOL("GenericArenaDataPool", [] { GenericArenaDataPool::get().reset(); });
