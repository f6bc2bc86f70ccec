#include "app/ui/peakroad/PeakRoadDataPool.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/network/NetInit.h"
#include "app/public/PacketEnum.h"
#include "app/scene/GameScene.h"
#include "app/ui/MainModule/FenZhengquickEntry.h"
#include "app/ui/MainModule/MainCityEvents.h"
#include "app/ui/MsgBoxMgr/CommonNewMessageBox.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"

PeakRoadDataPool& PeakRoadDataPool::get() {
    static PeakRoadDataPool instance;
    return instance;
}

void PeakRoadDataPool::showRedPoint() {
    ++showRedPointCalls;
    if (contestOn) {
        EventManager::sendEvent(evt::FENZHEN_BTNSHOW_NOTICE{
            int{FenZhengquickEntry::DFZL}, 1,
            FenZhengquickEntry::Callback([](engine::ui::Widget*) { get().openEvent(); })});
    } else {
        EventManager::sendEvent(evt::FENZHEN_BTNHIDE_NOTICE{int{FenZhengquickEntry::DFZL}, 1});
    }
}

void PeakRoadDataPool::fightEnd() {
    if (!atkInfo) {
        engine::log::error("peak road: a fight ended without its reply");
        return;
    }
    GameScene* scene = GameScene::current();
    if (scene == nullptr) {
        engine::log::error("peak road: a fight ended without a scene");
        return;
    }
    constexpr std::int64_t kTextExtraBounty = 8074;
    if (atkInfo->ExtraFixBounty > 0) {
        scene->showUI(eUI::UI_CommonNewMessage,
                      CommonNewMessageBox::Args{
                          .text = GlobalFun::getConsStr(kTextExtraBounty, atkInfo->ExtraFixBounty)});
    }
    if (!atkInfo->RecordUUID.empty()) {
        scene->closeUI(eUI::UI_PeakRoadMyScore);
        scene->showUI(eUI::UI_PeakRoadMyScore);
    } else if (atkInfo->Sucess) {
        SendGamePacket(pkt::C2S_GetSubmitArenaPlayer{});
    }
}

HG_REGISTER_POOL("PeakRoadDataPool", [] { PeakRoadDataPool::get().reset(); });
