#pragma once

// The mystery realm hub's state (`MysteryDataPool`): the game whose rank reward is being claimed, one
// red-point record per hub entry, top button 9, and the claim awaiting its confirmation. It lives for the run
// and is emptied only when the account changes.

#include "app/ui/mystery/Mystery.h"
#include "app/ui/mystery/MysteryTypes.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class MysteryGame;

class MysteryDataPool {
  public:
    static constexpr int kTopButton = 9;

    static MysteryDataPool& get();

    void setGetType(g_qzmztype type) { claimType_ = type; }
    std::optional<g_qzmztype> getRewardType() const { return claimType_; }
    // Sends the claim of the claim game's rank reward.
    void getRewardEvent();
    // The claim reply carries nothing, so the game's info is asked for again and decides (gameInfoArrived).
    void claimReplied();
    // Every game's pool calls this after storing an info reply: an open hub redraws its entries.
    void gameInfoArrived(MysteryGame& game);
    bool claimAwaitingInfo() const { return pendingClaim_.has_value(); }

    // Top button 9 while any game plays or can be claimed, then a redraw of an open hub.
    void showRedPoint();
    // Records the entry's red point and lights the hub's while any record is on.
    void setRedInfo(int entry, bool on);
    const std::vector<std::pair<int, bool>>& redRecords() const { return reds_; }

    void reset() { *this = MysteryDataPool(); }

  private:
    MysteryDataPool() = default;

    std::optional<g_qzmztype> claimType_;
    std::optional<g_qzmztype> pendingClaim_;
    std::vector<std::pair<int, bool>> reds_;
};
