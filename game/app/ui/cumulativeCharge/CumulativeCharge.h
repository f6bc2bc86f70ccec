/*
 * Declares the two events that carry server replies to the window, the config row that describes
 * the goal and rewards, and the window itself. The config row is fixed for the window's life,
 * while the server state is replaced with each list event; drawing and button presses combine the
 * two.
 */
#pragma once

// The cumulative spend event's window `CumulativeCharge` (`UI_CumulativeCharge`); its requests and handlers,
// which drive top button 30 and the window's red point, are in `CumulativeChargeMsg`.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/CumulativeSpendPacket.h"
#include "app/public/config/ConfigRow.h"
#include "app/public/config/ConfigTypes.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Every event state.
HG_EVT(CAL_SPEND_GOODS_LIST, 25000);
HG_EVENT(CAL_SPEND_GOODS_LIST, (pkt::S2C_CalSpendGoodsList, state));
// A claim the server granted.
HG_EVT(GET_ENC, 30129);
HG_EVENT(GET_ENC, (pkt::SC_GetEnc, result));

struct CalSpendReward {
    std::int64_t RewardType = 0;
    std::int64_t DefineID = 0;
    std::int64_t Allnumber = 0;
};
// Lists the fields that make up the row; a field added to the struct needs adding here as well to
// belong to it.
HG_CONFIG_ROW(CalSpendReward, RewardType, DefineID, Allnumber);

// The event's one row (`calspend` row 1).
struct CalSpendRow {
    static constexpr std::string_view kTable = "calspend";
    std::int64_t defineid = 0;
    // The goal in days, shown as the right-hand side of the day counter, such as 3/7, and compared
    // with the state's curday.
    std::int64_t continueday = 0;
    std::int64_t price = 0;
    std::vector<CalSpendReward> enc;
};
HG_CONFIG_ROW(CalSpendRow, defineid, continueday, price, enc);

class CumulativeCharge : public GameUI {
  public:
    static constexpr const char* kLayout = "cumulativeCharge.csb";
    static constexpr int kTopButton = 30;
    static constexpr std::int64_t kTextMakeUpFree = 154022;
    static constexpr std::int64_t kTextNotYetPriced = 154023;
    static constexpr std::int64_t kTextNotYet = 154024;
    static constexpr std::int64_t kTextMadeUp = 154025;
    static constexpr const char* kAskRecharge = "Vashtor，礼券不足是否进入充值界面？";

    void pressClaim();
    void pressMakeUp();

  private:
    struct Widgets {
        WidgetRef<engine::ui::Text> time;
        WidgetRef<engine::ui::Text> day;
        WidgetRef<engine::ui::Button> claim;
        WidgetRef<engine::ui::Button> makeUp;
        WidgetRef<engine::Node> got;
    };

    void build() override;
    void draw(const pkt::S2C_CalSpendGoodsList& state);
    void showReward();

    // Empty until build fills it; draw dereferences it without a check, so build sets it before
    // registering the handlers.
    std::optional<Widgets> w_;
    CalSpendRow row_;
    // Empty until the first list event, which is how the button handlers know there is nothing to
    // act on yet.
    std::optional<pkt::S2C_CalSpendGoodsList> state_;
    // These two flags go from false to true and are not reset, so a later state cannot bring a
    // button back.
    bool makeUpHidden_ = false;
    bool claimHidden_ = false;
};
