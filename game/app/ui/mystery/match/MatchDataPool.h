#pragma once

// The match draw's state (`MatchDataPool`): the server's info record patched by the draw replies, the two
// countdowns and their one timer, the current kind, the last results, both rankings and both win-record
// lists, the prices and the red point of hub entry 2. The state lives for the run and is cleared only when
// the account changes.

#include "app/public/MysteryPacket.h"
#include "app/ui/mystery/MysteryGamePool.h"
#include "app/ui/mystery/MysteryWindowIds.h"
#include "app/ui/mystery/match/MysteryPrice.h"

#include <cstdint>
#include <optional>
#include <vector>

class MatchDataPool final : public MysteryRecordPool<pkt::SC_HSDB_OpenDlg> {
  public:
    static constexpr std::int64_t kHighScore = 27600;

    static MatchDataPool& get();

    void setInfoData(const Info& info);
    void setCurType(int kind) { kind_ = kind; }
    int getCurType() const { return kind_; }

    void receiveRandomEvent(const pkt::SC_HSDB_Random& reply);
    std::uint32_t getOneResult() const { return oneResult_; }
    const std::vector<std::uint32_t>& getTenResult() const { return tenResult_; }
    std::uint32_t getAllCum() const { return allCum_; }
    // The current kind's pool (nothing before the first record reads 0).
    std::uint32_t getPool() const;
    // The current kind's free draws left.
    std::uint32_t getFreeTimes() const;

    MysteryPrices getCost() const;
    void saveRandomInfo(int count) { lastCount_ = count; }
    int getRandomCount() const { return lastCount_; }
    void againRandom();

    // The high ranking, then the normal one; the window opens when the normal one arrives.
    void openRankWind() override;
    bool rankWindowWanted() const { return wantRank_; }

    void showRedPoint();

    void receiveGetRecordEvent(const pkt::SC_HSDB_GetRecord& reply);
    const std::vector<pkt::HSDBRecord>& getNormalRecord() const { return normalRecords_; }
    const std::vector<pkt::HSDBRecord>& getHighRecord() const { return highRecords_; }

    // MysteryGame
    int entry() const override { return Mystery::kEntryMatch; }
    g_qzmztype gameType() const override { return g_qzmztype::HSDB; }
    SortType normalSortType() const override { return SortType::HSDBScore; }
    WindowId window() const override { return eUI::UI_MysteryMatch; }
    std::string rankTitle() const override { return "mystery/duobaoz.png"; }
    std::int64_t highThreshold() const override { return kHighScore; }
    void requestInfo() override;
    void sendHubRequests() override;

    void reset();

  private:
    MatchDataPool() = default;

    void onPlayEnded() override { showRedPoint(); }
    void onClaimEnded() override { showRedPoint(); }
    void sendClaimState() override;

    int kind_ = 1;
    std::uint32_t oneResult_ = 0;
    std::vector<std::uint32_t> tenResult_;
    std::uint32_t allCum_ = 0;
    int lastCount_ = 0;
    std::vector<pkt::HSDBRecord> normalRecords_;
    std::vector<pkt::HSDBRecord> highRecords_;
};
