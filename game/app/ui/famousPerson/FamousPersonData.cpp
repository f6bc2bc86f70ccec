/*
 * Keeps the stands, the day's worship count and the rankings in one instance that the hall's
 * windows read. Server replies come in through the parse methods and liuYanSucEvent, which change
 * the stored data first and only then open a window or send an event, so listeners find the new
 * state. The red point is worked out from the worship count and sent again after an accepted
 * worship and on UPDATE_PRO.
 */
#include "app/ui/famousPerson/FamousPersonData.h"
#include "app/global/EVT.h"
#include "app/ui/famousPerson/FamousPerson.h"
#include "app/ui/helper/RedPointEvents.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/Checks.h"
#include "app/public/enum/SortType.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/Rankings.h"
#include "app/ui/famousPerson/FamousPersonEvents.h"
#include "app/ui/famousPerson/FamousPersonWindowIds.h"

namespace {

// One scan serves both record types, with the caller naming the id member to compare. The first
// match wins and places count from 1: a player found at index 2 gets 3, and an empty list gives
// nothing.
template <class Row, class Id>
std::optional<std::size_t> placeOf(const std::vector<Row>& list, Id id) {
    const std::string& mine = PlayerData::get().guid;
    for (std::size_t k = 0; k < list.size(); ++k) {
        if (list[k].*id == mine) {
            return k + 1;
        }
    }
    return std::nullopt;
}

}  // namespace

FamousPersonData& FamousPersonData::get() {
    static FamousPersonData instance;
    return instance;
}

namespace famousPerson {

void takeRanking(const pkt::SC_GetSortData& reply) {
    FamousPersonData::get().parseRankingData(reply);
}

void showRedPoint() {
    FamousPersonData::get().showRedPoint();
}

}  // namespace famousPerson

void FamousPersonData::init() {
    // Dropped before it is added, so a repeated init leaves one handler.
    EventManager::removeObjectAllFunc(EVT::UPDATE_PRO, this);
    EventManager::registEvent(EVT::UPDATE_PRO, EventHandler([](const EventArgs&) { get().showRedPoint(); }),
                              this);
}

// The count is unsigned, so a bare subtraction would wrap once the limit is passed: 3 worships
// made leave 2, while 5 or more leave 0.
std::uint32_t FamousPersonData::worshipsLeft() const {
    return MRTdata.worshipTime >= g_MaxWorshipTime ? 0 : g_MaxWorshipTime - MRTdata.worshipTime;
}

void FamousPersonData::parseAllData(const pkt::S2C_GetHallOfFameData& reply) {
    MRTdata.powerList = reply.PowerList;
    MRTdata.levelList = reply.LevelList;
    MRTdata.worshipTime = reply.WorshipTime;
    if (!reply.AutoSend) {
        openWindow(eUI::UI_FamousPersonMain);
    }
}

void FamousPersonData::parseWorship(const pkt::S2C_HallOfFameWorship& reply) {
    if (!reply.Sucess) {
        return;
    }
    // Counted before the event goes out, because the main window answers it by reading
    // worshipsLeft.
    MRTdata.worshipTime += 1;
    EventManager::sendEvent(evt::FAMOUSPERSON_UPDATE_SHOWINFO{reply.TargetID, reply.Reward});
    showRedPoint();
}

void FamousPersonData::parseRankingData(const pkt::SC_GetSortData& reply) {
    if (reply.index == toIndex(SortType::Level)) {
        RankingData.levelList = reply.sortlist;
    } else if (reply.index == toIndex(SortType::BattleVar)) {
        RankingData.powerList = reply.sortlist;
    } else {
        return;
    }
    // The replies may come in either order, and the second one opens the window. Lists stay filled
    // until cleared, so a later reply for just one of them opens it again.
    if (!RankingData.levelList.empty() && !RankingData.powerList.empty()) {
        openWindow(eUI::UI_FamousPersonRanking);
    }
}

void FamousPersonData::liuYanSucEvent(bool success, const std::string& message) {
    // A refused message never reaches the stands: the bubble keeps what the server holds.
    if (success) {
        // The player may stand on both pages, so both lists are searched.
        for (auto* list : {&MRTdata.powerList, &MRTdata.levelList}) {
            for (pkt::HallOfFamePlayerInfo& info : *list) {
                if (info.PlayerID == PlayerData::get().guid) {
                    info.Message = message;
                }
            }
        }
    }
    EventManager::sendEvent(evt::FAMOUSPERSON_CLOSE_LIUYAN{success, message});
}

void FamousPersonData::showRedPoint() {
    const bool lit = GlobalFun::funcIsOpen(kFunction) && MRTdata.worshipTime < g_MaxWorshipTime;
    RedPoint::sendRedPoint(lit, eUI::UI_FamousPersonMain);
}

std::optional<std::size_t> FamousPersonData::getMineInMRTPowerRank() const {
    return placeOf(MRTdata.powerList, &pkt::HallOfFamePlayerInfo::PlayerID);
}

std::optional<std::size_t> FamousPersonData::getMineInMRTLevelRank() const {
    return placeOf(MRTdata.levelList, &pkt::HallOfFamePlayerInfo::PlayerID);
}

std::optional<std::size_t> FamousPersonData::getMinePowerRanking() const {
    return placeOf(RankingData.powerList, &pkt::SortData::playerid);
}

std::optional<std::size_t> FamousPersonData::getMineLevelRanking() const {
    return placeOf(RankingData.levelList, &pkt::SortData::playerid);
}

// Only the data goes; the handler registered by init stays.
void FamousPersonData::reset() {
    MRTdata = Hall();
    RankingData = Ranking();
}

HG_REGISTER_POOL("FamousPersonData", [] { FamousPersonData::get().reset(); });
