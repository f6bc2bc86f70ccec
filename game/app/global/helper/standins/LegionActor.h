#pragma once

// Stand-in for the guild singleton's sacrifice queries (`getSfcAddPro`, `getSfcAddExp`, `getSfcAddGX` of
// `g_getLegionActor()`), which the guild activities feature will own: what a sacrifice type of
// `faction_praytype` adds. Free functions until the guild singleton carries them.

#include <cstdint>
#include <optional>

namespace LegionActorSacrifice {

// `prayadd`, `getexp` and `getgx` of the type's row; 0 (logged) without a row.
std::int64_t getSfcAddPro(std::int64_t sacrificeType);
std::int64_t getSfcAddExp(std::int64_t sacrificeType);
std::int64_t getSfcAddGX(std::int64_t sacrificeType);

}  // namespace LegionActorSacrifice

// Stand-in for `openLegionUI` of the guild singleton (the guild core feature will own it): below the open
// level of function 24 a floating tip, in a guild `UI_LegionMainUI`, else `UI_LegionSearchUI`.
namespace LegionActorEntry {
void openLegionUI();
}  // namespace LegionActorEntry

// Stand-in for the guild-activity queries of the guild state (`getAttackDgnID`, `getCurLvMemCnt`,
// `getLegionBossState` of `g_getLegionActor()`), which the guild activities feature will own; the battle's
// mode panels read them. Test-settable until the feature exists.
namespace LegionActorActivities {
// `legionBossStateEnum`: the guild boss's time state; `AdditionFight` is the bonus period.
enum legionBossStateEnum : int { Closed = 0, NormalFight = 1, AdditionFight = 2 };
struct State {
    std::optional<std::int64_t> attackDgnId;
    int legionBossState = Closed;
    // `hurt` of `getCurAtkCompleteData`: the damage of the last guild-dungeon attack reply; none before one.
    std::optional<double> curAtkCompleteHurt;
    static State& get();
    void reset() { *this = State(); }
};
// The guild-dungeon chapter being attacked, nothing when none.
std::optional<std::int64_t> getAttackDgnID();
// The member cap at the guild's level (`members` of its "faction" row); 0 (logged) without a row.
std::int64_t getCurLvMemCnt();
int getLegionBossState();
}  // namespace LegionActorActivities
