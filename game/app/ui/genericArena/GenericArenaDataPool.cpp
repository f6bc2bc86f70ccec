/*
 * Keeps the arena state between server replies and derives from it what the windows and the hub
 * show. The message handlers write the replies in, and the windows read them back through const
 * references or computed records. The phase and red point rules are static functions of their
 * arguments, with thin members that feed them the stored main info and the server time.
 * checkRedpoint() does not run by itself, so a handler that changes the main info has to call it
 * afterwards.
 */
#include "app/ui/genericArena/GenericArenaDataPool.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/genericArena/GenericArenaMsg.h"
#include "app/ui/genericArena/GenericArenaTables.h"
#include "app/ui/knight/Knight.h"

#include <algorithm>

namespace {

// The week day is compared as 1 to 7 with Sunday last, so a source that counts Sunday as 0 would
// never match.
constexpr int kSunday = 7;
constexpr int kSundayCutoffHour = 22;

}  // namespace

GenericArenaDataPool& GenericArenaDataPool::get() {
    static GenericArenaDataPool instance;
    return instance;
}

// With closetime 100000 the fights end at 92800. At 90000 the result is (true, 2800), at 92800 it
// is already (false, 7200), at 100000 it is (false, 0), and from 100001 on the season is over.
GenericArenaDataPool::Phase GenericArenaDataPool::phaseAt(const std::optional<pkt::SC_KFArenaGetMain>& main,
                                                          std::int64_t now) {
    if (!main) {
        return {};
    }
    // Signed 64-bit, so that the subtractions below can go negative instead of wrapping.
    const auto close = static_cast<std::int64_t>(main->closetime);
    if (close < now) {
        return {};
    }
    const std::int64_t fightEnd = close - kSettlementSeconds;
    if (fightEnd - now > 0) {
        return {true, fightEnd - now};
    }
    return {false, close - now};
}

GenericArenaDataPool::Phase GenericArenaDataPool::checkCanFight() const {
    return phaseAt(mainInfo_, GlobalFun::getServerTime());
}

bool GenericArenaDataPool::redPointHolds(const std::optional<pkt::SC_KFArenaGetMain>& main,
                                         const GlobalFun::TimeData& serverDay) {
    if (!main || main->errorcode != 0) {
        return false;
    }
    // A claimable benefit is tested before the Sunday cutoff, so it keeps the point red even in
    // the week's last two hours. With 3 matches left and nothing to claim, Sunday 21:59 is red,
    // 22:00 is not, and Monday 0:00 is again.
    if (main->rewardstate == 1) {
        return true;
    }
    const bool lastHoursOfWeek = serverDay.WeekDay == kSunday && serverDay.Hour >= kSundayCutoffHour;
    return main->matchcount > 0 && !lastHoursOfWeek;
}

// Sends one of the two notices on every call, even when the state has not changed. The posted
// entry's callback requests the main info with the open-window flag, so the window opens on the
// reply, not on the click.
bool GenericArenaDataPool::checkRedpoint() const {
    const bool red = redPointHolds(mainInfo_, GlobalFun::getTimeData(GlobalFun::getServerTime())) &&
                     GlobalFun::funcIsOpen(kFunction);
    if (red) {
        EventManager::sendEvent(evt::FENZHEN_BTNSHOW_NOTICE{
            int{FenZhengquickEntry::GENERICARENA}, kQuickEntryStatus,
            FenZhengquickEntry::Callback([](engine::ui::Widget*) { Send_CS_KFArenaGetMain(true); })});
    } else {
        EventManager::sendEvent(
            evt::FENZHEN_BTNHIDE_NOTICE{int{FenZhengquickEntry::GENERICARENA}, kQuickEntryStatus});
    }
    return red;
}

// An empty argument empties the match but leaves enemyName_ alone, so getBattleData() can still
// name the last opponent.
void GenericArenaDataPool::setArenaMatchData(const std::optional<pkt::SC_KFArenaMatch>& match) {
    matchData_ = match;
    if (match) {
        enemyName_ = match->playername;
    }
}

// Each non-zero error code ends in state 0, which also disables the claim button until a new main
// info arrives. Without main info the reply has nothing to patch and is dropped.
void GenericArenaDataPool::setRewardState(const pkt::SC_GetArenaEverReward& reply) {
    if (mainInfo_) {
        mainInfo_->rewardstate = reply.errorcode == 0 ? 2 : 0;
    }
}

void GenericArenaDataPool::recvuyMatchCount(const pkt::SC_BuyMatchCount& reply) {
    if (!mainInfo_) {
        return;
    }
    // The buy reply carries 32-bit counts; the main info keeps 8-bit ones.
    mainInfo_->matchcount = static_cast<std::uint8_t>(std::min<std::uint32_t>(reply.matchcount, 255));
    mainInfo_->buycount = static_cast<std::uint8_t>(std::min<std::uint32_t>(reply.buycount, 255));
}

// Each part falls back on its own. A wing uuid that the inventory does not know gives wing 0, a
// hero without a config row gets color 1, and without a main hero the id, model, level and color
// keep the record's initial values.
pkt::SC_KFArenaMatch GenericArenaDataPool::getOurShowHeroInfo() const {
    pkt::SC_KFArenaMatch record;
    const std::string wingUuid = BagServices::lineup().lineupUuid(1, FormationPosType::wing);
    if (!wingUuid.empty()) {
        const bag::WingPtr wing = InventoryData::get().GetWingDataWithUUID(wingUuid);
        record.wing = wing ? static_cast<std::uint32_t>(wing->data.defineid) : 0;
    }
    if (const bag::HeroPtr hero = BagServices::mainHero()) {
        const GlobalFun::FaceModel look = GlobalFun::getKnightIconAndModel(
            hero->data.uuid, hero->data.defineid, hero->data.tplevel, hero->data.fslevel);
        record.playerid = hero->data.uuid;
        record.model = static_cast<std::uint32_t>(look.model);
        record.level = hero->data.level;
        record.color = static_cast<std::uint8_t>(hero->row != nullptr ? hero->row->color : 1);
    }
    record.playername = PlayerData::get().getName();
    record.gradid = mainInfo_ ? mainInfo_->gradid : 0;
    const std::optional<login::ServerChoice> server = login::chosenServer();
    // Id and name fall back separately: a chosen server with id 0 is recorded as 1 but keeps its
    // name.
    record.gsid = server && server->serverid != 0 ? static_cast<std::uint32_t>(server->serverid) : 1;
    record.gsname = server ? server->name : std::string();
    return record;
}

GenericArenaDataPool::BattleData GenericArenaDataPool::getBattleData() const {
    BattleData data;
    data.enemyname = enemyName_;
    if (mainInfo_) {
        data.gradid = mainInfo_->gradid;
        data.arenapoint = mainInfo_->arenapoint;
    }
    return data;
}

const gamedata::RTGGradRow* GenericArenaDataPool::getDuanWeiData(std::int64_t gradid) const {
    return gamedata::gradeById(gradid);
}

// An icon value of 12 gives "genericarena/12.png". Callers must handle the empty result before
// using the path.
std::optional<std::string> GenericArenaDataPool::getDuanWeiImgPath(std::int64_t gradid) const {
    const gamedata::RTGGradRow* grade = getDuanWeiData(gradid);
    if (grade == nullptr) {
        return std::nullopt;
    }
    return "genericarena/" + std::to_string(grade->icon) + ".png";
}

std::optional<std::string> GenericArenaDataPool::getDuanWeiPointStr(std::int64_t gradid) const {
    const gamedata::RTGGradRow* grade = getDuanWeiData(gradid);
    if (grade == nullptr) {
        return std::nullopt;
    }
    return gamedata::gradePointRange(*grade);
}

// reset() assigns a fresh pool over the same object, so references obtained from get() stay valid
// while the optionals behind them become empty.
HG_REGISTER_POOL("GenericArenaDataPool", [] { GenericArenaDataPool::get().reset(); });
