// stand-in: arenas
#pragma once

// Stand-in for the season arena's data pool (the arenas feature will own it): its red state with quick
// entry `GENERICARENA`, its main data and the main-data request, the last match and the grade lookups that
// the result windows read.

#include "app/public/KFArenaPacket.h"
#include "app/public/config/EventTables.h"

#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>

class GenericArenaDataPool {
  public:
    static GenericArenaDataPool& get();

    // Function 109 open and the daily reward claimable or matches left; posts or withdraws quick entry
    // `GENERICARENA` (its click asks for the main data with the window to follow).
    bool checkRedpoint();
    // Nothing before the main data arrived.
    const std::optional<pkt::SC_KFArenaGetMain>& getMainInfoData() const { return mainInfo; }

    std::optional<pkt::SC_KFArenaGetMain> mainInfo;
    // The last successful match reply; nothing before one.
    std::optional<pkt::SC_KFArenaMatch> matchData;

    // What the result windows show of the last fight: the opponent ("" before any match) and the player's
    // grade and points from the main data (0 without it).
    struct BattleData {
        std::string enemyname;
        std::uint8_t gradid = 0;
        std::uint32_t arenapoint = 0;
    };
    BattleData getBattleData() const;
    // The "RTGGradinfo" row of the grade, or null.
    const gamedata::RTGGradRow* getDuanWeiData(std::int64_t gradid = 0) const;
    // "genericarena/<icon>.png" of the grade, or nothing without its row.
    std::optional<std::string> getDuanWeiImgPath(std::int64_t gradid) const;
    // The grade's colour: quality colour gradid + 1.
    void setGaridTextColor(engine::ui::Text& label, std::int64_t gradid) const;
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
