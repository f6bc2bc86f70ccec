#pragma once

// The pub card game's state (`PubDataPool`): the last `SC_GetPubInfo` patched by the deal and turn replies,
// the two countdowns, both rankings, and the prices of the next turn, of turning all and of the next deal.
// It lives for the run; only another account empties it. The pub has no red point.

#include "app/public/PubCardPacket.h"
#include "app/public/config/ConfigTypes.h"
#include "app/ui/mystery/MysteryGamePool.h"
#include "app/ui/mystery/MysteryWindowIds.h"

#include <cstdint>
#include <optional>
#include <vector>

class PubDataPool final
    : public MysteryRecordPool<pkt::SC_GetPubInfo, &pkt::SC_GetPubInfo::NormalSortNo,
                               &pkt::SC_GetPubInfo::HighSortNo, &pkt::SC_GetPubInfo::GetEnc> {
  public:
    static constexpr std::uint32_t kCards = 8;
    // Normal entries above this score make the high ranking until the server's list arrives.
    static constexpr std::uint32_t kHighScore = 1350;
    // Sent (by name) after every info reply, so the pub window can drop the busy state of a refused turn.
    static constexpr const char* kInfoEvent = "MYSTERY_PUBINFOUPDATE";

    static PubDataPool& get();

    void setInfoData(const Info& info);
    void setCardInfo(const pkt::SC_PubDealCard& reply);
    void setCardState(std::uint32_t pos);
    void addDealCount();
    void clearOpenCout();  // (sic)

    // The next turn's price; nothing when no row prices it (all eight turned).
    std::optional<gamedata::RewardEntry> getOpenCost() const;
    // The summed price of every turn left in the deal; nothing when none is left.
    std::optional<gamedata::RewardEntry> getAllOpenCost() const;
    // The next deal's price; an empty entry when no tier fits.
    gamedata::RewardEntry getResetCost() const;

    // MysteryGame
    int entry() const override { return Mystery::kEntryPub; }
    g_qzmztype gameType() const override { return g_qzmztype::SMJG; }
    SortType normalSortType() const override { return SortType::SMJGScore; }
    WindowId window() const override { return eUI::UI_MysteryPub; }
    std::string rankTitle() const override { return "mystery/jiuguanpaihangbang.png"; }
    std::int64_t highThreshold() const override { return kHighScore; }
    void requestInfo() override;
    void sendHubRequests() override;

    void reset();

  private:
    PubDataPool() = default;

    // Normal entries above 1350 until the server's high list arrives.
    void deriveHighList() override;
};
