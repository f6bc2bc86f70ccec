// stand-in: arenas
#pragma once

// Stand-in for the season arena's data pool (the arenas feature will own it): its red state with quick
// entry `GENERICARENA`, its main data and the main-data request.

#include "app/public/KFArenaPacket.h"

#include <optional>

class GenericArenaDataPool {
  public:
    static GenericArenaDataPool& get();

    // Function 109 open and the daily reward claimable or matches left; posts or withdraws quick entry
    // `GENERICARENA` (its click asks for the main data with the window to follow).
    bool checkRedpoint();
    // Nothing before the main data arrived.
    const std::optional<pkt::SC_KFArenaGetMain>& getMainInfoData() const { return mainInfo; }

    std::optional<pkt::SC_KFArenaGetMain> mainInfo;
    bool waiting = false;
    // The battle reply of a season arena fight came; the match screen opens the curtain when it ends.
    bool recvFightData = false;
    void setRecvFightData(bool received) { recvFightData = received; }
    bool isRecvFightData() const { return recvFightData; }

    void reset() { *this = GenericArenaDataPool(); }

  private:
    GenericArenaDataPool() = default;
};

// Requests the season arena's main data (`CS_KFArenaGetMain`); with `openWindow` its reply opens the season
// arena window.
void Send_CS_KFArenaGetMain(bool openWindow);
