#pragma once

// The marathon page (`MaLaSong`, "马拉松"): rewards for totals of login days. It registers with the activity
// centre when the server reports the event open and withdraws when it reports it closed; the server counts
// the days and decides each reward's state, the page lists claimable, then not reached, then claimed.

#include "app/public/MarathonPacket.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/SignInTables.h"
#include "app/ui/common/SignInViews.h"

#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace MarathonState {

// 0 not reached, 1 claimable, 2 claimed.
std::uint8_t stateOf(std::int64_t day);
std::int64_t curday();
// The rows' requirements in display order.
const std::vector<std::int64_t>& order();
// "(7/10)": progress capped at the requirement.
std::string progressText(std::int64_t required);
void forgetTip();
void onList(const pkt::SC_MarathonList& list);
void onClaimReply(const pkt::SC_MarathonEncRet& reply);
void reset();

}  // namespace MarathonState

void Send_CS_MarathonMain();
// Claims a day's reward: the day, its choice and the reward picked (0 for the only one).
void sendMarathonClaim(std::uint8_t day, std::uint8_t choice, std::uint8_t key);

class MaLaSong : public engine::ui::Layout {
  public:
    static constexpr const char* kLayout = "activity_MaLaSong.csb";

    ~MaLaSong() override;
    void build();
    void updateUI();
    void selectRewardReady(std::int64_t index);
    void receiveReward();
    // Pressing the claim button of the row of that requirement.
    void pressClaim(std::int64_t day);

  private:
    struct Row;
    engine::Node::Ptr itemModel_;
    SignInViews::SpacedTable<Row> table_;
    std::optional<std::int64_t> cfgForSel_;
    std::int64_t selected_ = 1;
};
