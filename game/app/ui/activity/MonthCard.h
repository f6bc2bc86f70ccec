#pragma once

// The card page (`MonthCard`, "周卡"): the subscription cards bought through recharge, each claimed once a
// day while it has days left. The module keeps the card records for the whole run and answers the recharge
// window's questions about its own card rows.

#include "app/public/ActivityPagePacket.h"
#include "app/public/CommonPacketActivity.h"
#include "app/ui/GameUI/WidgetRef.h"

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <vector>

enum class MonthCardKind : std::uint8_t { Card50 = 1, Card25 = 2, CardForever = 3 };

struct MonthCardData {
    static MonthCardData& get();

    std::optional<std::vector<pkt::YueKaZhouKa>> cards;
    // The claim sent by getReward and not yet answered.
    bool pending = false;
    std::uint8_t pendingKind = 0;
    bool firstTip = false;

    void reset() { *this = MonthCardData{}; }
};

class MonthCard : public engine::ui::Layout {
  public:
    static constexpr const char* kLayout = "activity_ActivityMonthCard";

    void build();
    void updateUI();

    static bool checkIsBuyed(std::uint8_t kind);
    static bool checkIsCollect(std::uint8_t kind);
    static void getReward(std::uint8_t kind);
    static bool checkShowRedPoint();
    // The last record of that kind; null without one.
    static const pkt::YueKaZhouKa* getCardData(std::uint8_t kind);

    // What the slot's button does after the last drawing: 1 claim, 2 open the recharge window.
    int slotAction(int slot) const { return slot == 1 ? action1_ : action2_; }
    void press(int slot);

  private:
    struct Slot {
        WidgetRef<engine::ui::Widget> claimed;
        WidgetRef<engine::ui::Button> button;
        // Only the second card counts its days.
        std::optional<WidgetRef<engine::ui::Text>> days;
    };

    void drawSlot(int slot, std::uint8_t kind);

    // Slot 1, then slot 2; bound in build.
    std::vector<Slot> slots_;
    int action1_ = 2;
    int action2_ = 2;
};

void RecvS2C_getMonthCardInfo(const pkt::SC_ActivityYueKa& msg);

namespace MonthCardPage {
MonthCard* instance();
}  // namespace MonthCardPage
