#pragma once

// The peak arena tournament's data pool (`PeakArenaDataPool`): the last state reply the server accepted
// (`baseInfo`), the page of the main window that its phase shows, and the game-mode hub's quick entry. It
// lives for the run: leaving the main scene keeps it, another account clears it.
//
// The bracket rules that the tournament windows share are in PeakArenaRounds.h.

#include "app/public/PeakArenaBetPacket.h"

#include <cstdint>
#include <optional>

// The tournament's phases; the values travel in messages, and later phases have larger values, which the
// windows rely on (a phase after the quarter-final cheering is a state above `eTop8Bet`). 14, 15 and 18 have
// no member and belong to no page.
namespace ETopArenaState {
enum : int {
    eNone = 0,
    eBegin = 1,
    eSignUp = 2,
    eSeaSelect = 3,
    eTop64Bet = 4,
    eTop64Battle = 5,
    eTop32Bet = 6,
    eTop32Battle = 7,
    eTop16Bet = 8,
    eTop16Battle = 9,
    eTop8Bet = 10,
    eTop8Battle = 11,
    eTop4Bet = 12,
    eTop4Battle = 13,
    eTop2Bet = 16,
    eTop2Battle = 17,
    eTopEnd = 19,
};
}  // namespace ETopArenaState

// The main window's pages, in page order.
namespace PeakArenaPage {
enum : int {
    signUpPage = 1,
    auditionPage = 2,
    top32Or64Page = 3,
    top16Page = 4,
};
}  // namespace PeakArenaPage

// Minutes between two revealed matches of a battle phase.
inline constexpr int PEAKARENA_BATTLE_TIME = 5;

class PeakArenaDataPool {
  public:
    static PeakArenaDataPool& get();

    // The page (1-4) of a phase; nothing for a value outside the phase table.
    static std::optional<int> pageOfState(std::uint32_t state);

    // Keeps an accepted reply whole and sends `PEAKARENA_UPDATE_MAINUI`; a reply with a non-zero
    // `errorcode` is dropped (false) and the last accepted one stays.
    bool setBaseInfo(const pkt::SC_TopAreanGetMain& reply);
    // Empty before the first accepted reply.
    const pkt::SC_TopAreanGetMain& baseInfo() const { return baseInfo_; }
    bool hasBaseInfo() const { return accepted_; }
    // `NowState` of `baseInfo`; nothing before the first accepted reply.
    std::optional<std::uint32_t> nowState() const;

    // The page whose phase group holds `NowState`; nothing before a reply or for a phase without a page.
    std::optional<int> getCurrentPageIndex() const;
    // True once a reply reported a phase after `eNone` (`eTopEnd` included); posts the hub's quick entry
    // `PEAKARENA` (its tap opens the main window), else withdraws it.
    bool checkRedpoint() const;

    std::uint32_t getMyBetScore() const { return baseInfo_.MyBetScore; }
    std::uint32_t getTotalBetScore() const { return baseInfo_.TotalBetScore; }
    // (sic) the name the windows call it by.
    std::uint32_t getPoolCounte() const { return baseInfo_.PoolCount; }

    void reset() { *this = PeakArenaDataPool(); }

  private:
    PeakArenaDataPool() = default;

    pkt::SC_TopAreanGetMain baseInfo_;
    bool accepted_ = false;
};
