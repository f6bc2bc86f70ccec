#pragma once

// The first-recharge gifts' state (`FirstRechargeDataPool`): the server's last first-recharge record and the
// claim awaiting its confirmation. Four recharge goods (`idmark` 13 to 16) are the four packs; each is bought
// once through the payment and then claimed. The pool lives for the run and is cleared only when the account
// changes.

#include "app/public/CommonPacketRecharge.h"
#include "app/public/FirstRechargePacket.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

class FirstRechargeDataPool {
  public:
    static constexpr int kTopButton = 35;
    static constexpr int kPages = 4;
    // Page i shows the goods whose `idmark` is kIdmarkBase + i.
    static constexpr int kIdmarkBase = 12;
    static constexpr const char* kLookTable = "shouchonglibaoxianshi";

    enum class PageState { NotBought, Claimable, Claimed };

    static FirstRechargeDataPool& get();

    // Stores the record, tells the window, sets top button 35, and shows the pending claim's reward once the
    // record lists its goods as claimed.
    void setInfoData(const pkt::SC_ShouChongData& record);
    // Nothing before the first record. It holds only the four name lists, no priced entries.
    const std::optional<pkt::SC_ShouChongData>& getInfoData() const { return record_; }

    // Remembers the claim of the goods with that `idmark` until a record lists the goods as claimed.
    void setGetID(int idmark);
    // The claim sent last; nothing when none awaits its record.
    std::optional<int> getID() const { return claimId_; }
    bool awaitsClaim(const std::string& goods) const;

    // Finished batches + 1 of the goods; 1 without an entry or a record.
    std::int64_t getBatch(const std::string& goods) const;
    PageState pageState(const std::string& goods) const;
    // Top button 35: shown while a record exists and fewer than four gifts are claimed.
    void showRedPoint() const;

    // The goods record of page 1 to 4 in the recharge goods list, or null.
    static const pkt::ChargeGoods* pageGoods(int page);
    // The look row of a page: 2i for batch 2, 2i - 1 otherwise, the batch first lowered to `batches`.
    static int lookRow(int page, std::int64_t batch, std::int64_t batches);

    void reset();

  private:
    FirstRechargeDataPool() = default;
    std::optional<pkt::SC_ShouChongData> record_;
    std::optional<int> claimId_;
    // `idmark` -> goods name of every claim not yet confirmed.
    std::map<int, std::string> claims_;
};
