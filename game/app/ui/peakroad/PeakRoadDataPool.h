// stand-in: arenas
#pragma once

// Stand-in for the peak road's data pool (the arenas feature will own it): its quick entry, its ranking, and
// the last fight that its result windows read and hand back.

#include "app/public/CommonPacketCore.h"
#include "app/public/SubmitArenaPacket.h"

#include <optional>
#include <string>

class PeakRoadDataPool {
  public:
    static PeakRoadDataPool& get();

    // Posts quick entry `DFZL` while the contest is on for the player, withdraws it otherwise.
    void showRedPoint();
    // Keeps a `SubmitArena` ranking reply for the peak road's ranking view.
    void setRankinfo(const pkt::SC_GetSortData& reply) { rankinfo = reply; }
    // The arena window shows the peak road's button while this holds.
    bool getIsOpen() const { return contestOn; }
    // Opens the peak road or tells why not.
    void openEvent() { ++openEventCalls; }

    // The reply of the last fight; nothing before the first.
    const std::optional<pkt::S2C_SubmitArenaChallenge>& getAtkInfo() const { return atkInfo; }
    // The target's name, saved before the fight.
    const std::string& getAtkName() const { return atkName; }
    // After a fight: an extra bounty is told in a message box (text 8074); a revenge fight reopens the score
    // window; a won attack asks for the player list again.
    void fightEnd();
    std::optional<pkt::S2C_SubmitArenaChallenge> atkInfo;
    std::string atkName;

    // Level 60 or more, Tuesday or Thursday, data held and time left.
    bool contestOn = false;
    int showRedPointCalls = 0;
    int openEventCalls = 0;
    std::optional<pkt::SC_GetSortData> rankinfo;

    void reset() { *this = PeakRoadDataPool(); }

  private:
    PeakRoadDataPool() = default;
};
