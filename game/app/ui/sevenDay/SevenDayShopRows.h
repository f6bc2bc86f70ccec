#pragma once

// The hot-sale rows as the opening event's shop window and its second week's shop tab draw and buy them: the
// order, the remaining count, the row cell, and the buy in hand from the press to the reply.

#include "app/public/SevenDayPacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/GameUI/WidgetRef.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/common/shop/PurchaseHost.h"
#include "app/ui/sevenDay/SevenDayTypes.h"

#include "engine/base/Node.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sevendayshop {

// {reward type, definition id, count} of a triple; a short triple reads as zeros.
struct Triple {
    std::int64_t type = 0;
    std::int64_t id = 0;
    std::int64_t count = 0;
};
Triple tripleOf(const std::vector<std::int64_t>& values);

std::int64_t remaining(const gamedata::Day7HotRow& row);
// The shop order: buyable rows before sold-out ones; badges before none, smaller badges first; among buyable
// rows of one badge the fewer left first; then the smaller id.
bool sortEvent(const gamedata::Day7HotRow& a, const gamedata::Day7HotRow& b);
void sortRows(std::vector<const gamedata::Day7HotRow*>& rows);
bool paidInItems(const gamedata::Day7HotRow& row);
// Every cost held in full (only item costs count).
bool costsHeld(const gamedata::Day7HotRow& row);
bool buyEnabled(const gamedata::Day7HotRow& row);

// A row cell cloned from the layout's model row, bound once when the cell is made. Held behind a pointer:
// the buy button's handler keeps its address.
struct ShopCell {
    WidgetRef<engine::Node> root;
    WidgetRef<engine::ui::Text> countCaption;
    WidgetRef<engine::ui::Text> count;
    WidgetRef<engine::ui::ImageView> sale;
    WidgetRef<engine::ui::ScrollView> strip;
    WidgetRef<engine::Node> iconTemplate;
    WidgetRef<engine::Node> arrowTemplate;
    WidgetRef<engine::ui::Widget> buy;
    std::size_t index = 0;
};
using ShopRow = std::shared_ptr<ShopCell>;
// `press` gets the index of the row shown in the cell.
ShopRow bindRow(WidgetBinder& parts, std::function<void(std::size_t)> press);
// Draws a row; `closed` disables its buy button besides the rules.
void drawRow(GameUI& host, ShopCell& cell, const std::string& source, const gamedata::Day7HotRow& row,
             bool closed);

// The buy in hand of one window, from the press to the reply.
class Buyer {
  public:
    explicit Buyer(WindowId key) : key_(key) {}
    WindowId key() const { return key_; }

    // The buy press; opens what the row needs (not-enough window, purchase dialog, chooser) or sends the buy.
    void press(const gamedata::Day7HotRow& row, const PurchaseHost::Ptr& host);
    void choiseResult(int index, const PurchaseHost::Ptr& host);
    PurchaseQuote calPrice(std::int64_t count) const;
    void purchase(std::int64_t count);
    // The reply to this window's own buy: the rewards to show, or nothing (another window's buy, a refusal).
    std::optional<std::vector<RewardEntry>> updateCell(const pkt::SC_Day7BuyOneRet& reply);
    bool awaiting() const { return awaiting_; }
    std::int64_t mostNow() const { return most_; }

  private:
    void send(int select, std::int64_t count);
    void openPurchase(const Triple& reward, const PurchaseHost::Ptr& host) const;

    WindowId key_;
    const gamedata::Day7HotRow* row_ = nullptr;
    int chosen_ = 0;
    bool currency_ = false;
    std::int64_t unitCost_ = 0;
    std::int64_t costType_ = 0;
    std::int64_t most_ = 0;
    bool awaiting_ = false;
};

}  // namespace sevendayshop
