#include "app/ui/shenjinzhidi/SJZDData.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/wanfa/WanFaEvents.h"
#include "app/ui/wanfa/WanFaRedPont.h"

SJZDData& SJZDData::get() {
    static SJZDData instance;
    return instance;
}

void SJZDData::initSJZD(const pkt::SC_OpenSjzd& msg) {
    todayLevel = msg.todaylevel;
    if (msg.jxtz.empty()) {
        return;
    }
    const pkt::SjzdJxtz& progress = msg.jxtz.front();
    passedPos = progress.hadpos;
    atkPos = progress.hadpos + 1u;
    usedCount = progress.hadatk;
    buyCount = progress.buyatk;
}

const SjzdJxtzRow* SJZDData::getDataWithPos(std::uint16_t pos) const {
    return gamedata::GameDataLoader::get().row<SjzdJxtzRow>(pos);
}

void SJZDData::setNextAtkPos(std::uint16_t pos) {
    passedPos = pos;
    atkPos = pos + 1u;
}

std::int64_t SJZDData::leftCount() const {
    return kFreeChallenges + static_cast<std::int64_t>(buyCount) - static_cast<std::int64_t>(usedCount);
}

void SJZDData::addChallengCount() {
    ++usedCount;
    announceCount();
}

void SJZDData::setBuyCount(std::uint32_t count) {
    buyCount = count;
    announceCount();
}

void SJZDData::announceCount() const {
    EventManager::sendEvent(evt::JXTZ_COUNT_CHANGE{leftCount()});
    WanFaRedPontProcess();
}

HG_REGISTER_POOL("SJZDData", [] { SJZDData::get().reset(); });
