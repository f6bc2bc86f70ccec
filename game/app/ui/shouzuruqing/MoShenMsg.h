// stand-in: world boss and demon invasion
#pragma once

// Stand-in for the demon invasion's list request (the world boss and demon invasion feature will own it),
// used by the feature jump 11.

// Requests the invading-demon list (`CS_MonsterUpRequestList`, awaiting its reply, which opens the window).
void CSMonsterUpRequestList();

// What the demon invasion's data would tell the mode hub (test-settable until the feature exists).
struct MoShenRewardState {
    bool meritRewardClaimable = false;
    bool worldBossRewardClaimable = false;

    static MoShenRewardState& get();
    void reset() { *this = MoShenRewardState(); }
};
// True when a merit reward is claimable; posts quick entry `SZRQ` status 1 (its click is jump 11) or
// withdraws it.
bool haveGxAward();
// True when a merit or a world-boss reward is claimable; posts quick entry `SJBS` status 2 (its click opens
// the world boss with its reward layer) while the world boss has rewards and function 42 is open, withdraws
// it otherwise.
bool moshen_checkShowRedPoint();
