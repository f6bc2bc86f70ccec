#pragma once

// The rules behind the bag screens, apart from their widgets: which items a bag tab lists and in what order,
// what a cell's buttons say and do, the compose counts, the sell entries with their values and selection
// rules, and the decompose counts. The windows draw what these give.

#include "app/public/bagsystem/ItemRecords.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace BagViewRules {

// --- Bag window ---

// A row of the item-link table `GoodsDesTab`: the action button's caption and what it opens (0: use the
// item; the avatar window id: that window; any other: a get-way jump).
struct GoodsLink {
    std::int64_t gameUI = 0;
    std::string title;
};
const GoodsLink* GoodsDesTab(std::string_view linktype);

// The items of a bag page (1 items and costumes, 2 awakening items, 3 wing gems) in display order.
std::vector<bag::StackPtr> pageList(int page);
// `showNoGoodsUI` page type of a bag page.
int noGoodsPageType(int page);

enum class CellButtons { none, middle, rightAndBatch };
struct CellActions {
    CellButtons buttons = CellButtons::none;
    std::string caption;       // middle or right button
    std::string batchCaption;  // batch button
    bool batchEnabled = true;
    bool badge = false;  // tab 1 "link-12-1": the button activates a badge
};
CellActions cellActions(int page, const bag::StackRecord& item);

// --- Compose windows ---

// floor(held / needed), 0 for a non-positive need.
std::int64_t composeTimes(std::int64_t held, std::int64_t needed);
inline constexpr std::int64_t kMaxComposeCount = 99;
// The count dialog's buttons: the new count, and whether the currency test failed (its tip shows).
struct CountChange {
    std::int64_t count = 1;
    bool short_ = false;
};
CountChange composePlusOne(std::int64_t count, std::int64_t maxCount, std::int64_t currency,
                           std::int64_t cost);
CountChange composeMax(std::int64_t maxCount, std::int64_t currency, std::int64_t cost);
std::int64_t composeMinus(std::int64_t count, std::int64_t step);

// --- Sell windows ---

struct SellEntry {
    std::string GID;  // the inventory key: uuid, or definition id as text for stacks
    std::int64_t defineid = 0;
    std::int64_t quality = 0;  // gems: the gem level
    std::int64_t count = 1;
    std::int64_t Money = 0;
    std::string pos;  // equipment-base slot text (treasures may be "flfabao")
};
// The entries a sell window lists for its show type, lowest quality (gems: level) first.
std::vector<SellEntry> sellEntries(std::int64_t showType);
// The reward type of the money shown for a show type (gems: nothing, their own icon is shown).
std::optional<std::int64_t> sellCurrency(std::int64_t showType);
// Why an entry cannot be selected (nothing when it can): text 110737 in the bag sell window,
// "蓝色以上不可出售" in the gem window.
std::optional<std::string> sellRefusal(std::int64_t showType, const SellEntry& entry);
// Quality chooser rows by show type: the qualities (gems: levels) offered.
std::vector<std::int64_t> sellChooserRows(std::int64_t showType);
// The chooser's tip when the list holds nothing of the tapped quality.
std::int64_t sellChooserEmptyTip(std::int64_t showType);

// --- Awakening decompose ---

// The count after a step, kept within 1 and the count held.
std::int64_t decomposeCount(std::int64_t count, std::int64_t step, std::int64_t held);

}  // namespace BagViewRules
