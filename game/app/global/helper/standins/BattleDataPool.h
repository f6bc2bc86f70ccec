#pragma once

// Minimal stand-in for the battle data pool of the battle subsystem (`BattleDataPool`): only what the story
// talk window reads. The battle module will own this class and replace this file.

#include <cstdint>
#include <set>

// Fight types (`eFightType`) that features set before their fight request; the numbers are shared with the
// server and the guide rows and are the battle module's to fix.
namespace eFightType {
inline constexpr std::int64_t FT_JXTZ = 26;  // the star tower's extreme challenge
}  // namespace eFightType

class BattleDataPool {
  public:
    static BattleDataPool& get();

    // Talk ids that close a chapter: talk 501 and the last talk of each chapter's last checkpoint.
    std::set<std::int64_t> chapterClosingTalks{501};
    // Count of item 40001 in the current checkpoint's first-clear drop.
    std::int64_t shenGeSuiPianNum = 0;

    bool isLastTalkInChapter(std::int64_t talkId) const { return chapterClosingTalks.count(talkId) != 0; }
    std::int64_t getShenGeSuiPianNum() const { return shenGeSuiPianNum; }

    // The kind of the coming battle (an `eFightType` member); 0 before any feature set one.
    std::int64_t battleType = 0;
    void setBattleType(std::int64_t type) { battleType = type; }

    void clear() { *this = BattleDataPool(); }

  private:
    BattleDataPool() = default;
};
