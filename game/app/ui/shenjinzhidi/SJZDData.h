#pragma once

// The old tower's extreme challenge: the boss positions (`sjzdjxtz`, each with its monster), today's highest
// floor, the highest position won and the day's attempts. One pool for the app's life; another account gets
// a fresh one (keepForReconnect).

#include "app/public/WanFaPackets.h"
#include "app/public/config/ConfigRow.h"
#include "app/public/config/MonsterTables.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// A row of `sjzdjxtz`, one per position (`defineid` is the position): the boss, the floor that opens it,
// the first-win renown points (`winget1`) and the reward of every win as (reward type, definition id,
// count) in `winget2`.
struct SjzdJxtzRow {
    static constexpr std::string_view kTable = "sjzdjxtz";
    std::int64_t defineid = 0;
    std::int64_t monsterdefine = 0;
    std::int64_t needlevel = 0;
    std::int64_t winget1 = 0;
    std::vector<std::int64_t> winget2;
    // Attached at the first load; empty when `MonsterDefine` has no such row.
    std::optional<gamedata::MonsterRow> monsterCfg;
};
HG_CONFIG_ROW(SjzdJxtzRow, defineid, monsterdefine, needlevel, winget1, winget2);

// The tower's floors, climbed in groups of three.
namespace sjzd {
inline constexpr std::uint32_t kFloors = 48;
inline constexpr std::uint32_t kGroupSize = 3;

// For floor f (counted from 1): the group's first floor, f's place in it (1-3) and the group's last floor,
// by which the win condition and the group reward are looked up.
std::uint32_t groupFirstFloor(std::uint32_t floor);
std::uint32_t placeInGroup(std::uint32_t floor);
std::uint32_t groupLastFloor(std::uint32_t floor);
// The floor whose win condition applies: the group's last floor, or the last row of a table of `rows` rows
// when the floor lies beyond it.
std::uint32_t winTypeFloor(std::uint32_t floor, std::uint32_t rows);
// The reward tier of a group won with these stars: the largest of 1-3 with stars >= 3 x tier, else 1.
int starTier(std::uint32_t stars);

// The place of a quality colour (1-8) in the colour and item-background tables; 0 for any other.
inline std::size_t colourIndex(std::int64_t colour) {
    return colour >= 1 && colour <= 8 ? static_cast<std::size_t>(colour - 1) : 0;
}
}  // namespace sjzd

class SJZDData {
  public:
    static constexpr const char* kModule = "app/ui/shenjinzhidi/SJZDData";
    static constexpr int kFreeChallenges = 3;
    static constexpr std::int64_t kBasePrice = 30;
    static constexpr std::int64_t kPriceStep = 10;

    static SJZDData& get();

    struct Jxtz {
        // The rows in position order.
        std::vector<SjzdJxtzRow> cfg;
        std::uint32_t passLevel = 0;
        // Unknown until the open reply or a numeric-attribute push.
        std::optional<std::uint32_t> buyCount;
        std::optional<std::uint32_t> challengCount;
        std::uint32_t curPos = 1;
        // Attempts left as last recounted by updateChallengCount; may be 0 or below.
        std::int64_t count = 0;
    };
    struct Sjzd {
        std::uint32_t maxLevel = 0;
    };

    bool isInit = false;
    Jxtz _jxtz;
    Sjzd _sjzd;

    // The open reply: loads the configuration once, takes today's highest floor and the progress.
    void initSJZD(const pkt::SC_OpenSjzd& msg);
    void init();
    void initJXTZ(const pkt::SC_OpenSjzd& msg);
    void updateCurAtkPos();
    // Copies of the rows at positions 1 to the attack position + 3.
    std::vector<SjzdJxtzRow> getCurLevelShowList();
    bool isOpenWithNeedLevel(std::int64_t pos);
    bool isChallengeWithPos(std::int64_t pos);
    bool isWinWithPos(std::int64_t pos) const;

    std::uint32_t getCurAtkIndex() const { return _jxtz.curPos; }
    std::int64_t getChallengeCount() const { return _jxtz.count; }
    std::uint32_t getMaxLevel() const { return _sjzd.maxLevel; }
    std::uint32_t getAlreadyBuyCount() const { return _jxtz.buyCount.value_or(0); }
    // The position's row; null when the table has none.
    const SjzdJxtzRow* getDataWithPos(std::int64_t pos);

    void setBuyCount(std::uint32_t n);
    void addChallengCount();
    // A first win at the position: it is passed and the attack moves on.
    void setNextAtkPos(std::uint32_t pos);
    // 3 + bought - used; sends JXTZ_COUNT_CHANGE and redraws the mode hub's red point.
    std::int64_t updateChallengCount();

    // The attempts a VIP level may buy a day (`buyjxtz` of `viptimes`); the player's own level by default.
    std::int64_t getTotalBuyCount(std::optional<std::int64_t> vipLevel = std::nullopt) const;
    // The coupon price of the next attempt: 30 + 10 x bought today.
    std::int64_t getBuyPrice() const;
    bool checkShowRedPoint() const;

    void reset() { *this = SJZDData(); }

  private:
    SJZDData() = default;
};
