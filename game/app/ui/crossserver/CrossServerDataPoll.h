// stand-in: cross-server PvP
#pragma once

// Stand-in for the cross-server contest's data pool (the cross-server PvP feature will own it): its red
// state with quick entry `KFZB`, the once-per-run request flag, its three data requests, and the last
// points-match fight that its result windows read.

#include "app/global/EventManager.h"
#include "app/public/KFPacket.h"

#include <cstdint>
#include <optional>
#include <string>

class CrossServerDataPoll {
  public:
    static CrossServerDataPoll& get();

    // Red while the contest has attempts or rewards waiting; with `showEntry` it also posts or withdraws
    // quick entry `KFZB` (its click asks for the points match and opens `UI_CROSS_SERVER_ENTRY`).
    bool checkRedpoint(bool showEntry);
    // Whether the cross-server data were already asked for; false at start and never reset, also across
    // logins, which is why `clear` leaves it alone.
    bool getIsFirstSendMsg() const { return firstSent_; }
    void setIsFirstSendMsg(bool sent) { firstSent_ = sent; }
    // Empties the pool's data.
    void clear() {
        waiting = false;
        battleResult.reset();
    }

    // The last points-match fight reply; nothing while a fight is pending.
    const std::optional<pkt::SC_KFBattle>& getBattleResult() const { return battleResult; }
    std::optional<pkt::SC_KFBattle> battleResult;

    bool waiting = false;

    // The cross-server arena's challenges left; a fought challenge takes one, never below 0, and the arena's
    // windows hear of it.
    int arenaTimes = 0;
    void decArenaTimes() {
        if (arenaTimes > 0) {
            --arenaTimes;
        }
        EventManager::sendEvent(EVT::UPDATE_ARENA_TIMES);
    }

    // For the next test only: the flag too.
    void resetForTest() { *this = CrossServerDataPoll(); }

  private:
    CrossServerDataPoll() = default;
    bool firstSent_ = false;
};

// The win-count rewards, the points-match data and the championship rewards; `silent` shows no waiting
// layer.
void reqWinTimsEnc(bool silent);
void reqEnterPaiming(bool silent);
void reqOpenArenaSortEnc(bool silent);
// The lineup of a player of another game server (`CS_KFLookPlayer`); its `SC_LookPlayer` opens the viewer.
void reqLookPlayer(const std::string& playerId, std::uint32_t serverId);
