#pragma once

#include <cstdint>
#include <string>

// Sweep kinds carried in `CleanUpType` of `C2S_CleanUp`. Sweep results echo 1 or 2 for a checkpoint sweep
// and 3 for an attack on an invading demon.
namespace CleanUpType {
inline constexpr std::uint32_t Dup = 1;
inline constexpr std::uint32_t MonsterUprising = 3;
}  // namespace CleanUpType

// Return code of a sweep that asks for the same sweep again, a second later.
inline constexpr std::uint32_t kCleanUpRetryCode = 10;
inline constexpr double kCleanUpRetryDelay = 1.0;

// The dungeon messages: one request function per message, one handler per reply, all registered when the
// module loads. What the replies tell goes into ChapterDataPool.
namespace ChapterMsg {

void reqGetChapters(std::uint8_t dupType);
// Sent without a wait; whoever needs the answer waits for it itself.
void reqGetCheckPoints(std::uint8_t dupType, std::uint32_t chapterId);
// Its answer is retired; nothing asks for it.
void reqGetCheckPointInfo(std::uint8_t dupType, std::uint32_t checkpointId);
void reqGetChpater(std::uint8_t dupType, std::uint32_t chapterId);
// Sets the battle context (checkpoint, fight type = dungeon type, display settings) and asks for the
// battle; false, with the stamina purchase window open and nothing sent, when stamina is below the cost.
bool reqEnterDup(std::uint8_t dupType, std::uint32_t checkpointId, std::int64_t staminaCost);
// One sweep of a checkpoint; false, with the bag-full window open and nothing sent, when a bag that the
// drops would fill is full.
bool repDupCleanUp(std::uint8_t dupType, std::uint32_t checkpointId);
// One attack on the invading demon of that owner.
bool repDupCleanUp(const std::string& demonOwnerId);
void upClearnFlagInit();
void UpClearnAutoSela(std::uint8_t isCheck, std::uint8_t isAutoSela);
void repDupStarEnc(std::uint8_t dupType, std::uint32_t chapterId, std::uint32_t starLimit);
void reqDupStarRank(std::uint8_t dupType);
void reqBuyCheckpointTimes(std::uint8_t dupType, std::uint32_t checkpointId);
void reqGetCheckpointBox(std::uint8_t dupType, std::uint32_t checkpointId);
// Clears the saved dungeon result first: the result window must not show the previous battle's.
void SendC2S_ChallengeFoe(std::uint32_t foeId);
void SendC2S_GetFoeInvasionData();

void onModuleLoad();

}  // namespace ChapterMsg
