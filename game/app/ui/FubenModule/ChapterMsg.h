#pragma once

#include <cstdint>
#include <string>

// Sweep kinds carried in `CleanUpType` of `C2S_CleanUp`. Sweep results echo 1 or 2 for a checkpoint sweep
// and 3 for an attack on an invading demon.
namespace CleanUpType {
inline constexpr std::uint32_t Dup = 1;
inline constexpr std::uint32_t MonsterUprising = 3;
}  // namespace CleanUpType

// Return code of a checkpoint sweep that asks for the same sweep again.
inline constexpr std::uint32_t kCleanUpRetryCode = 10;
inline constexpr double kCleanUpRetryDelay = 1.0;

// The dungeon messages: chapters and checkpoints, sweeps and the server's day change. The chapter progress
// lives in ChapterDataPool.
namespace ChapterMsg {

void reqGetChapters(std::uint8_t dupType);
// Sent without a wait; whoever needs the answer waits for it itself.
void reqGetCheckPoints(std::uint8_t dupType, std::uint32_t chapterId);
// Its answer is retired; nothing asks for it.
void reqGetCheckPointInfo(std::uint8_t dupType, std::uint32_t checkpointId);
// One sweep of a checkpoint.
void repDupCleanUp(std::uint8_t dupType, std::uint32_t checkpointId);
// One attack on the invading demon of that owner.
void repDupCleanUp(const std::string& demonOwnerId);

// The day-change refresh: the checkpoints of each dungeon type's last chapter are asked for again.
void resetCachedInfo();

void onModuleLoad();

}  // namespace ChapterMsg
