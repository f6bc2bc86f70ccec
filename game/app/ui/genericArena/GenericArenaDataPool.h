#pragma once

// The season arena's client state (`GenericArenaDataPool`): the last main info as the server sent it (the buy
// and claim replies patch it), the last successful match, the match error, whether the battle of a requested
// match has been stored, and the opponent's name for the result windows. It lives for the whole run (the
// main scene's exit clears none of it) and is cleared only when another account logs in.
//
// It also answers the season's phase, the hub's red point with the `GENERICARENA` quick entry, the player's
// own display record and the grade look-ups of `RTGGradinfo`.

#include "app/global/helper/TimeFormats.h"
#include "app/public/KFArenaPacket.h"
#include "app/public/config/EventTables.h"
#include "app/ui/genericArena/GenericArena.h"

#include <cstdint>
#include <optional>
#include <string>

class GenericArenaDataPool {
  public:
    static constexpr std::int64_t kFunction = 109;
    // Fights stop this long before the season's end; the rest of the season settles its rewards.
    static constexpr std::int64_t kSettlementSeconds = 7200;
    static constexpr int kQuickEntryStatus = 1;

    static GenericArenaDataPool& get();

    void setMainInfoData(const pkt::SC_KFArenaGetMain& reply) { mainInfo_ = reply; }
    const std::optional<pkt::SC_KFArenaGetMain>& getMainInfoData() const { return mainInfo_; }

    struct Phase {
        bool canFight = false;
        std::int64_t seconds = 0;
        bool operator==(const Phase&) const = default;
    };
    // Fight phase: (true, seconds to the fight end); settlement: (false, seconds to closetime); no main info
    // or a season over: (false, 0).
    Phase checkCanFight() const;
    static Phase phaseAt(const std::optional<pkt::SC_KFArenaGetMain>& main, std::int64_t now);

    // Posts or withdraws the quick entry and returns the red state.
    bool checkRedpoint() const;
    // The red state without the function check: a claimable benefit, or matches left outside Sunday 22:00 to
    // midnight.
    static bool redPointHolds(const std::optional<pkt::SC_KFArenaGetMain>& main,
                              const GlobalFun::TimeData& serverDay);

    // A present record also becomes the enemy name; nothing clears the match only.
    void setArenaMatchData(const std::optional<pkt::SC_KFArenaMatch>& match);
    const std::optional<pkt::SC_KFArenaMatch>& getArenaMatchData() const { return matchData_; }
    void setarenaMatchError(std::int64_t code) { matchError_ = code; }
    std::int64_t getarenaMatchError() const { return matchError_; }
    void setRecvFightData(bool received) { recvFightData_ = received; }
    bool getRecvFightData() const { return recvFightData_; }

    // rewardstate 2 after a granted claim, else 0.
    void setRewardState(const pkt::SC_GetArenaEverReward& reply);
    // (sic) The buy reply's counts into the main info.
    void recvuyMatchCount(const pkt::SC_BuyMatchCount& reply);

    // The player drawn in the same shape as a matched opponent.
    pkt::SC_KFArenaMatch getOurShowHeroInfo() const;

    using BattleData = GenericArenaBattleData;
    BattleData getBattleData() const;

    // The grade's row, icon path and point band; nothing for a grade without a row.
    const gamedata::RTGGradRow* getDuanWeiData(std::int64_t gradid = 0) const;
    std::optional<std::string> getDuanWeiImgPath(std::int64_t gradid = 0) const;
    std::optional<std::string> getDuanWeiPointStr(std::int64_t gradid = 0) const;

    void reset() { *this = GenericArenaDataPool(); }

  private:
    GenericArenaDataPool() = default;

    std::optional<pkt::SC_KFArenaGetMain> mainInfo_;
    std::optional<pkt::SC_KFArenaMatch> matchData_;
    std::int64_t matchError_ = 0;
    bool recvFightData_ = false;
    std::string enemyName_;
};
