#pragma once

// The referral feature's data pool and messages: the referral record the server pushes, the bind requests of
// the newcomer page and the stage claims of the referrer. The server decides who is bound and what a claim
// pays; the client shows its own `tgenc` rows beside the server's counters.

#include "app/public/ActivityPagePacket.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct PromotionStageRow {
    std::vector<RewardEntry> enclist;
    std::int64_t battlevar = 0;
    std::int64_t maxtimes = 0;
};

class PromotionData {
  public:
    PromotionData();

    void setData(const pkt::SC_TGQueryEnc& record) { record_ = record; }
    const std::optional<pkt::SC_TGQueryEnc>& record() const { return record_; }
    void setIsBinding(std::uint8_t value);
    bool getIsBinding() const { return record_ && record_->bind > 0; }
    void setIsGetPromotionEnc(std::uint8_t value);
    bool getIsGetPromotionEnc() const { return record_ && record_->btgenc > 0; }
    void setChargeIntegrate(const std::string& value);
    std::string getChargeIntegrate() const { return record_ ? record_->charge : std::string(); }
    std::int32_t getCollectTimes(int stage) const;
    bool getIsCanCollect(int stage) const;
    void addCollectTimes(int stage);
    std::uint8_t getPromotionNumber() const { return record_ ? record_->tgnum : 0; }

    // Row 0 is the newcomer reward; rows 1 to N the stages.
    const std::vector<PromotionStageRow>& rows() const { return rows_; }
    int stageCount() const { return rows_.empty() ? 0 : static_cast<int>(rows_.size()) - 1; }

  private:
    pkt::SC_TGQueryEnc& ensure();

    std::vector<PromotionStageRow> rows_;
    std::optional<pkt::SC_TGQueryEnc> record_;
};

PromotionData& g_getPromotionData();
void g_clearPromotionData();

namespace PromotionMsg {
// A referrer id goes out as typed, never empty, and at most one a second (try-bind and bind together).
inline constexpr double kGap = 1.0;
void getPromotionInfo();
bool applyBinding(const std::string& playerid);
bool bindingPromotion(const std::string& playerid);
void getBindingReward();
void getPromotionReward(int stage);
void resetGap();
// The referral tip: on while some stage can be claimed. The first computation since the activity window last
// closed lists the tip only when it is on; later ones set it either way. Whether the tip is on.
bool checkShowRedPoint();
}  // namespace PromotionMsg
