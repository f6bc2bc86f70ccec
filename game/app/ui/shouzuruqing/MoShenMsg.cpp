#include "app/ui/shouzuruqing/MoShenMsg.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/Checks.h"
#include "app/network/NetInit.h"
#include "app/public/PacketEnum.h"
#include "app/public/WanFaPackets.h"
#include "app/ui/MainModule/FenZhengquickEntry.h"
#include "app/ui/MainModule/MainCityEvents.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/shouzuruqing/WorldBossActor.h"

void CSMonsterUpRequestList() {
    SendGamePacket(pkt::CS_MonsterUpRequestList{}, awaits<pkt::SC_MonsterUpRequestListRet>);
}

namespace {
constexpr std::int64_t kDemonInvasionJump = 11;
constexpr std::int64_t kWorldBossFunction = 42;
}  // namespace

MoShenRewardState& MoShenRewardState::get() {
    static MoShenRewardState instance;
    return instance;
}

bool haveGxAward() {
    const bool claimable = MoShenRewardState::get().meritRewardClaimable;
    if (claimable) {
        EventManager::sendEvent(evt::FENZHEN_BTNSHOW_NOTICE{
            int{FenZhengquickEntry::SZRQ}, 1, FenZhengquickEntry::Callback([](engine::ui::Widget*) {
                TransitionManager::jump_(kDemonInvasionJump);
            })});
    } else {
        EventManager::sendEvent(evt::FENZHEN_BTNHIDE_NOTICE{int{FenZhengquickEntry::SZRQ}, 1});
    }
    return claimable;
}

bool moshen_checkShowRedPoint() {
    const MoShenRewardState& state = MoShenRewardState::get();
    if (state.worldBossRewardClaimable && GlobalFun::funcIsOpen(kWorldBossFunction)) {
        EventManager::sendEvent(evt::FENZHEN_BTNSHOW_NOTICE{
            int{FenZhengquickEntry::SJBS}, 2,
            FenZhengquickEntry::Callback([](engine::ui::Widget*) { g_getWorldBossActor().openUI(true); })});
    } else {
        EventManager::sendEvent(evt::FENZHEN_BTNHIDE_NOTICE{int{FenZhengquickEntry::SJBS}, 2});
    }
    return state.meritRewardClaimable || state.worldBossRewardClaimable;
}

HG_REGISTER_POOL("MoShenRewardState", [] { MoShenRewardState::get().reset(); });
