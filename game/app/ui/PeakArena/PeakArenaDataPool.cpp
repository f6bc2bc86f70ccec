/*
 * Holds the last accepted state reply and derives the phase, the page and the hub's quick entry
 * from it. setBaseInfo is the way in: it stores the reply and then notifies the windows, which
 * read the pool back.
 */
#include "app/ui/PeakArena/PeakArenaDataPool.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/public/PeakArenaBetPacket.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/PeakArena/PeakArenaEvents.h"

#include <array>
#include <initializer_list>

PeakArenaDataPool& PeakArenaDataPool::get() {
    static PeakArenaDataPool instance;
    return instance;
}

std::optional<int> PeakArenaDataPool::pageOfState(std::uint32_t state) {
    using namespace ETopArenaState;
    static const std::array<std::initializer_list<int>, 4> groups{{
        {eNone, eBegin, eSignUp},
        {eSeaSelect},
        {eTop64Bet, eTop64Battle, eTop32Bet, eTop32Battle},
        {eTop16Bet, eTop16Battle, eTop8Bet, eTop8Battle, eTop4Bet, eTop4Battle, eTop2Bet, eTop2Battle,
         eTopEnd},
    }};
    // The position of the group gives the page: phase 11 is in the fourth group, index 3, so the
    // page is 4.
    for (std::size_t page = 0; page < groups.size(); ++page) {
        for (const int member : groups[page]) {
            if (static_cast<std::uint32_t>(member) == state) {
                return static_cast<int>(page) + 1;
            }
        }
    }
    return std::nullopt;
}

bool PeakArenaDataPool::setBaseInfo(const pkt::SC_TopAreanGetMain& reply) {
    if (reply.errorcode != 0) {
        return false;
    }
    // Stored before the event goes out, because listeners such as the main window read the pool
    // while handling it.
    baseInfo_ = reply;
    accepted_ = true;
    EventManager::sendEvent(EVT::PEAKARENA_UPDATE_MAINUI);
    return true;
}

std::optional<std::uint32_t> PeakArenaDataPool::nowState() const {
    // Phase 0 is a real phase, so a separate flag tells it from having no reply yet.
    if (!accepted_) {
        return std::nullopt;
    }
    return baseInfo_.NowState;
}

std::optional<int> PeakArenaDataPool::getCurrentPageIndex() const {
    const std::optional<std::uint32_t> state = nowState();
    return state ? pageOfState(*state) : std::nullopt;
}

// Not a plain query: each call also posts or withdraws the quick entry.
bool PeakArenaDataPool::checkRedpoint() const {
    const std::optional<std::uint32_t> state = nowState();
    const bool running = state && *state > static_cast<std::uint32_t>(ETopArenaState::eNone);
    if (running) {
        EventManager::sendEvent(evt::FENZHEN_BTNSHOW_NOTICE{
            int{FenZhengquickEntry::PEAKARENA}, 1,
            FenZhengquickEntry::Callback([](engine::ui::Widget*) { openWindow(eUI::UI_PEAKARENA_MAINUI); })});
    } else {
        EventManager::sendEvent(evt::FENZHEN_BTNHIDE_NOTICE{int{FenZhengquickEntry::PEAKARENA}, 1});
    }
    return running;
}

HG_REGISTER_POOL("PeakArenaDataPool", [] { PeakArenaDataPool::get().reset(); });
