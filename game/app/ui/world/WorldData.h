#pragma once

// The match cheering's state (`WorldData`): the `world` matches, the player's backed teams, and two clocks
// (the list window's and the cheer pop's) that start at the server's time of each main reply and move only
// by the windows' ticks. Stamps and their seconds read the server's zone. Kept for the run.

#include "app/public/WorldCheerPacket.h"
#include "app/ui/world/WorldTables.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class WorldData {
  public:
    static constexpr int kTopButton = 31;
    static constexpr double kPrice = 1000;

    static WorldData& get();

    void init();
    std::vector<WorldRow> getLocalData();
    std::vector<WorldRow> getClientZwData();
    const WorldRow* getDataById(std::int64_t id) const;
    bool checkIsZhuweied(std::int64_t id) const;
    std::optional<std::int64_t> getZwTeamid(std::int64_t id) const;
    static std::string getTeamNameByTeamId(std::int64_t team, const WorldRow& row);
    bool checkIsEndByid(std::int64_t id, bool popClock = false) const;
    bool checkIsOpenTime(std::int64_t id) const;
    // The countdown text; nothing once the match has ended; "" without a row.
    std::optional<std::string> getDownTimeById(std::int64_t id, bool popClock = false) const;
    std::int64_t sortByEndTime(std::int64_t id) const;
    // A stamp (number or digits) in seconds; 0 for anything else.
    static std::int64_t getDownTimeJie(const gamedata::Json& stamp);
    static std::int64_t stampOf(const gamedata::Json& stamp);
    std::int64_t getCurrentServerTimeFormat(bool popClock = false) const;
    static std::string getGameStartTimeFormat(const WorldRow& row);
    // Whether the match has a result, and its winner's team number.
    static std::optional<std::int64_t> resultOf(const WorldRow& row);

    void serverZuweiList(const pkt::SC_WorldMain& reply);
    void saveZhuweiTeam(const pkt::SC_BuyteamInfo& reply);
    void countDownTimes() { ++serverTime_; }
    void countDownTimes1() { ++serverTime1_; }
    void setCountDownTimes1() { serverTime1_ = serverTime_; }
    std::int64_t serverTime() const { return serverTime_; }
    std::int64_t serverTime1() const { return serverTime1_; }
    const std::vector<pkt::OneTeam>& supported() const { return zuListData_; }
    // Top button 31 shows while some match has not ended by the server's time.
    bool anyMatchAhead() const;

    void reset();

  private:
    WorldData() = default;
    std::vector<WorldRow> ordered(std::vector<WorldRow> rows) const;
    std::vector<WorldRow>& rows() const;

    mutable bool loaded_ = false;
    mutable std::vector<WorldRow> localData_;
    std::vector<pkt::OneTeam> zuListData_;
    std::int64_t serverTime_ = 0;
    std::int64_t serverTime1_ = 0;
};
