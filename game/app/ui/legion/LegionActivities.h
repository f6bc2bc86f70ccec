// stand-in: guild activities
#pragma once

// Stand-in for the guild activities (dungeon, sacrifice and pray draw, guild boss; the guild activities
// feature will own them): the hooks the guild state runs when it is made, and the queries the guild state,
// its red point and the battle's mode panels read. Test-settable until then.

#include "app/public/legionBossPacket.h"

#include "engine/base/Scheduler.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace LegionActorActivities {

// `legionBossStateEnum`: the guild boss's time state; `AdditionFight` is the bonus period.
enum legionBossStateEnum : int { NoOpen = 0, NormalFight = 1, AdditionFight = 2, Ended = 3 };
// Kept name of the closed state.
inline constexpr legionBossStateEnum Closed = NoOpen;

struct State {
    // Guild dungeon: the chapter under attack and whether it was finished; attempts.
    std::optional<std::int64_t> attackDgnId;
    bool attackedChapterFinished = false;
    bool dungeonDataHeld = false;
    int dailyAttempts = 3;
    int usedAttempts = 0;
    // Sacrifice boxes opened today (1 to 4).
    std::set<int> collectedBoxes;
    int legionBossState = NoOpen;
    // `hurt` of `getCurAtkCompleteData`: the damage of the last guild-dungeon attack reply; none before one.
    std::optional<double> curAtkCompleteHurt;
    // `getBossFightData`: the last successful guild-boss fight reply, its damage rounded up; none before one.
    std::optional<pkt::SC_LegionBoss_Fight> bossFightData;
    // Dungeon treasures and chapter rewards waiting: set by tests until the dungeon feature keeps them.
    bool boxWaiting = false;
    bool chapterRewardWaiting = false;
    // The pray draw's data held and free deals left.
    bool prayPlayable = false;
    // The guild's last rename, server seconds; 0 before any change-time reply.
    std::int64_t changeNameTime = 0;
    static State& get();
    void reset() { *this = State(); }
};

// The hooks of the guild state's `init`.
void initDgn();
void initSfc();
// Starts the one-second tick of the guild boss's time state (LEGIONBOSS_STATECHANGE on a change).
engine::Scheduler::Handle startLegionBossUpdate();
// The boss's time state at a server time: on Tuesday, Thursday, Saturday and Sunday not open before 06:00,
// open until 21:59 with bonus fights 11:30-12:59 and 17:30-18:59, ended from 22:00; closed on other days.
int legionBossStateAt(std::int64_t serverTime);

// The guild-dungeon chapter being attacked, nothing when none.
std::optional<std::int64_t> getAttackDgnID();
int getLegionBossState();
const std::optional<pkt::SC_LegionBoss_Fight>& getBossFightData();
void setCurDngIsFinish();
void getDungeonBaseInfo();
// Some dungeon box or chapter reward waits, or attempts are left during attack hours (before the dungeon
// data arrive, `facdupcanatktime` of the base record counts).
bool checkDgnRedPoint(std::uint32_t baseAttemptsLeft);
// The seconds to the next server midnight and the same as "HH:MM:SS".
std::pair<std::int64_t, std::string> getDgnResetTimeStr();
bool isCollectedSfcRwd(int box);
// "普通献祭", "传奇献祭", "史诗献祭" for kinds 1 to 3, "" for others.
std::string getSfcTypeName(int kind);

// Below the guild level of the first dungeon chapter the tip "公会副本2级开启"; else the dungeon window and
// its data.
void openDungeonUI(std::uint32_t guildLevel);
// Server hour 10 to 21 and a guild above level 1.
bool dgnIsActivated(std::uint32_t guildLevel);
int getCanAtkTimes();
bool checkIsCanOpenBox();
bool checkCanCollectRwd();
// `cityname` of the chapter's `faction_dup` row; chapter 0 reads as chapter 1.
std::string getDgnName(std::int64_t chapterId);

// The pray draw: data held and free deals left; the info request opens the draw window.
bool isCanPlay();
void sendGetDrawInfoEvent();
// The guild boss's state request; its window fills from the reply.
void sendLegionBoss_Main();

// The guild rename: the last-rename time request opens the rename dialog; the rename's reply renames the
// guild and tips its refusals.
void sendgetLegionChangeNameTime();
void sendLegionChangeName(const std::string& name);
std::int64_t getChangeNameTime();

// Takes the dungeon replies the guild hub asks for, until the dungeon feature handles them.
void registHandlers();

}  // namespace LegionActorActivities
