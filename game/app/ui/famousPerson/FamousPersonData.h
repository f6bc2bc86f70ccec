#pragma once

// The hall of fame's data: the six stands of the power page and of the level page with the day's worships
// (`MRTdata`), and the full power and level rankings (`RankingData`). It lives for the run and is emptied
// when another account logs in.

#include "app/public/CommonPacketCore.h"
#include "app/public/HallOfFamePacket.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Worships a player may make a day.
inline constexpr std::uint32_t g_MaxWorshipTime = 5;

class FamousPersonData {
  public:
    // The hall's function id in the unlock table.
    static constexpr std::int64_t kFunction = 34;

    struct Hall {
        std::vector<pkt::HallOfFamePlayerInfo> powerList;
        std::vector<pkt::HallOfFamePlayerInfo> levelList;
        std::uint32_t worshipTime = 0;
    };
    struct Ranking {
        std::vector<pkt::SortData> powerList;
        std::vector<pkt::SortData> levelList;
    };

    static FamousPersonData& get();

    // The module's load: the red point follows UPDATE_PRO.
    void init();
    // A hall reply: the stands and the day's count; unless the server sent it on its own, the hall opens.
    void parseAllData(const pkt::S2C_GetHallOfFameData& reply);
    void parseWorship(const pkt::S2C_HallOfFameWorship& reply);
    // A Level or BattleVar ranking replaces its list; with both lists filled the ranking window opens.
    void parseRankingData(const pkt::SC_GetSortData& reply);
    // The leave-message reply: an accepted message goes onto the player's own stands.
    void liuYanSucEvent(bool success, const std::string& message);
    void showRedPoint();

    const std::vector<pkt::HallOfFamePlayerInfo>& getMRTPowerList() const { return MRTdata.powerList; }
    const std::vector<pkt::HallOfFamePlayerInfo>& getMRTLevelList() const { return MRTdata.levelList; }
    std::vector<pkt::HallOfFamePlayerInfo>& getMRTPowerList() { return MRTdata.powerList; }
    std::vector<pkt::HallOfFamePlayerInfo>& getMRTLevelList() { return MRTdata.levelList; }
    std::uint32_t getMRTWorshipTime() const { return MRTdata.worshipTime; }
    std::uint32_t worshipsLeft() const;
    const std::vector<pkt::SortData>& getRankingPowerList() const { return RankingData.powerList; }
    const std::vector<pkt::SortData>& getRankingLevelList() const { return RankingData.levelList; }
    // The player's place (from 1) among the stands or in the rankings; nothing when absent.
    std::optional<std::size_t> getMineInMRTPowerRank() const;
    std::optional<std::size_t> getMineInMRTLevelRank() const;
    std::optional<std::size_t> getMinePowerRanking() const;
    std::optional<std::size_t> getMineLevelRanking() const;
    void clearRankingData() { RankingData = Ranking(); }

    Hall MRTdata;
    Ranking RankingData;

    // Empty stands, no rankings, no worships.
    void reset();

  private:
    FamousPersonData() = default;
};
