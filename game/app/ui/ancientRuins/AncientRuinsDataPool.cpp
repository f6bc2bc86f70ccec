#include "app/ui/ancientRuins/AncientRuinsDataPool.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/network/NetInit.h"
#include "app/public/CommonPacketRuins.h"
#include "app/public/PacketEnum.h"
#include "app/scene/GameScene.h"
#include "app/ui/MainModule/FenZhengquickEntry.h"
#include "app/ui/MainModule/MainCityEvents.h"

namespace {

void enterRuins(engine::ui::Widget*) {
    AncientRuinsDataPool::get().setEntryAncient(true);
    sendEntryVoidBattleFieldEvent();
}

void post(int kind, bool shown) {
    if (shown) {
        EventManager::sendEvent(
            evt::FENZHEN_BTNSHOW_NOTICE{kind, 1, FenZhengquickEntry::Callback(enterRuins)});
    } else {
        EventManager::sendEvent(evt::FENZHEN_BTNHIDE_NOTICE{kind, 1});
    }
}

}  // namespace

AncientRuinsDataPool& AncientRuinsDataPool::get() {
    static AncientRuinsDataPool instance;
    return instance;
}

bool AncientRuinsDataPool::checkRedpoint() {
    const bool battles = battlesLeft > 0;
    const bool resets = !battles && resetLeft;
    post(FenZhengquickEntry::YGYJ, battles);
    post(FenZhengquickEntry::ZCCZ, resets);
    return battles || resets;
}

void AncientRuinsDataPool::receiveRankList(const pkt::SC_GetSortData& reply) {
    rankList = reply;
    if (GameScene* scene = GameScene::current()) {
        scene->showUI(eUI::UI_AncientRuinsRankUI);
    }
}

void AncientRuinsDataPool::saveChallenge(const pkt::S2C_VoidBattleFieldChallenge& reply,
                                         const pkt::VoidBattleFieldTarget& target) {
    challenge = Challenge();
    challenge.isWin = reply.WinFlag == 0;
    challenge.score = reply.TotalScore;
    challenge.enemyData = target;
    if (challenge.isWin) {
        challenge.Award = reply.Award;
    }
}

void sendEntryVoidBattleFieldEvent() {
    SendGamePacket(pkt::C2S_EntryVoidBattleField{}, awaits<pkt::S2C_VoidBattleFieldData>);
}

HG_REGISTER_POOL("AncientRuinsDataPool", [] { AncientRuinsDataPool::get().reset(); });
