#pragma once

#include "app/public/AllChargeWelfarePacket.h"
#include "app/ui/GameUI/WidgetRef.h"

// The all-server recharge welfare page (`AllPeopleCharge`, "全民充值"): reward tiers of a cross-server
// event, each claimable once the server says so. The page registers itself on the first good state; the
// state lives in the module and is asked for again after recharges and at the server's new day.

#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace AllPeopleChargeRules {

inline constexpr std::uint32_t kNone = 0;
inline constexpr std::uint32_t kCan = 1;
inline constexpr std::uint32_t kGet = 2;

// Claimable tiers first, then the locked ones, then the claimed; equal states by id.
std::vector<pkt::AllChargeWelfare> sorted(std::vector<pkt::AllChargeWelfare> tiers);
// The tip of a state error, "" for codes without one.
std::string stateErrorText(std::uint8_t errorcode);
std::string claimErrorText(std::uint8_t errorcode);
// "%s年%s月%s日%s时" of the end plus one second, so 23:59:59 reads as hour 0 of the next day.
std::string endText(std::uint32_t endtime);

}  // namespace AllPeopleChargeRules

// The module's state: the last state message (an empty record at start and after ACTIVITY_REMOVEPAGE).
struct AllPeopleChargeData {
    static AllPeopleChargeData& get();

    std::optional<pkt::SC_AllChargeWelfareMain> state;
    bool registered = false;
    // Set by the new-day request: its reply shows no error tip.
    bool quiet = false;

    void reset() { *this = AllPeopleChargeData{}; }
};

void send_CS_AllChargeWelfareMain(bool wait = true);
void sendCS_AllChargeReward(std::uint8_t id, std::uint32_t money);

class ActivityAllPeopleCharge : public engine::ui::Layout {
  public:
    static constexpr const char* kLayout = "activity_ActivityAllPeopleCharge";

    ~ActivityAllPeopleCharge() override;
    void build();
    void cleanup() override;
    void refreshTable(bool keepOffset);
    void setChargeText(std::uint32_t amount);
    void setModelInfo(engine::Node& row, const pkt::AllChargeWelfare& tier);
    void chargeSuccess();

    // The tiers in the order drawn.
    const std::vector<pkt::AllChargeWelfare>& shownTiers() const { return shown_; }
    engine::ui::ListView* list() const { return widgets_ ? widgets_->list.get() : nullptr; }
    engine::ui::Text* endTimeLabel() const { return widgets_ ? widgets_->endTime.get() : nullptr; }
    engine::ui::Text* moneyLabel() const { return widgets_ ? widgets_->money.get() : nullptr; }

  private:
    struct Widgets {
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::ui::Text> endTime;
        WidgetRef<engine::ui::Text> money;
    };
    std::optional<Widgets> widgets_;
    void stopListening();

    std::vector<pkt::AllChargeWelfare> shown_;
    engine::Node::Ptr cell_;
    engine::Node::Ptr item_;
};

namespace ActivityAllPeopleChargePage {
ActivityAllPeopleCharge* instance();
}  // namespace ActivityAllPeopleChargePage
