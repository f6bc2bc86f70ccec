#pragma once

// What the mystery games' pools share: the two countdowns and their timer, both rankings, the ranking window
// asked for, the rank-reward popup and the per-second tick with its play-end and claim-end steps. A game adds
// its info record (`MysteryRecordPool`) and, where it has them, its own tick steps.

#include "app/ui/GameUI/WindowId.h"
#include "app/ui/mystery/MysteryClock.h"
#include "app/ui/mystery/MysteryGame.h"

#include <cstdint>
#include <optional>
#include <vector>

class MysteryGamePool : public MysteryGame {
  public:
    std::int64_t getEndtime() const override { return clock_.play(); }
    std::int64_t getEncendtime() const override { return clock_.claim(); }
    // Keeps the list; opens the ranking window when `openRankWind` asked for it.
    void setNormalList(const pkt::SC_GetSortData& reply) override;
    void setHighList(const std::vector<pkt::KFSortPlayerData>& list) override { high_ = list; }
    const std::vector<pkt::SortData>& getNormalList() const override { return normal_; }
    const std::vector<pkt::KFSortPlayerData>& getHighList() const override { return high_; }
    // The claim flag becomes 0, the place rewards show in the popup, then the claim-state event.
    void getReward() override;

    // Both rankings, the normal one first; the window opens when the normal one arrives.
    virtual void openRankWind();
    void startTimer();
    void updateTime();
    bool timerRunning() const { return clock_.armed(); }

  protected:
    // False when there is no info record to clear the flag of.
    virtual bool clearClaimFlag() = 0;
    virtual void deriveHighList() {}
    // The game's own steps before the hub's at the play end and the claim end.
    virtual void onPlayEnded() {}
    virtual void onClaimEnded() {}
    // The windows the play end closes.
    virtual std::vector<WindowId> closedAtPlayEnd() const { return {window()}; }
    // More counting in the tick; true when it counted something down.
    virtual bool tickMore() { return false; }
    // The game's claim-state event with the flag's new value 0 (the pub's and the well's by default).
    virtual void sendClaimState();
    // The entry's red point to the hub's dot and record; never lit below level 60.
    void reportRedPoint(bool on) const;
    // The normal entries scoring above the threshold, in list order, as the high list.
    void highFromNormal(double threshold);
    void resetGame();

    MysteryClock clock_;
    std::vector<pkt::SortData> normal_;
    std::vector<pkt::KFSortPlayerData> high_;
    bool wantRank_ = false;
};

// A game's pool with its info record: whether it came, the places and the claim flag are read from the
// record's fields that the members name (by default as three of the games' records name them).
template <class Record, auto NormalPlace = &Record::normalsortno, auto HighPlace = &Record::highsortno,
          auto ClaimFlag = &Record::getenc>
class MysteryRecordPool : public MysteryGamePool {
  public:
    using Info = Record;

    const std::optional<Info>& getInfoData() const { return info_; }

    // MysteryGame
    bool hasInfo() const override { return info_.has_value(); }
    std::int64_t normalSortNo() const override { return info_ ? (*info_).*NormalPlace : 0; }
    std::int64_t highSortNo() const override { return info_ ? (*info_).*HighPlace : 0; }
    std::int64_t claimFlag() const override { return info_ ? (*info_).*ClaimFlag : 0; }

  protected:
    bool clearClaimFlag() override {
        if (!info_) {
            return false;
        }
        (*info_).*ClaimFlag = 0;
        return true;
    }

    std::optional<Info> info_;
};
