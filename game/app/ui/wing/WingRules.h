#pragma once

// The decisions of the wing strengthen and refine pages, apart from their widgets: which strengthen row costs
// the next press and whether a press may be sent, how many refine levels the held stones reach and how they
// are split for a target, and the timing of a held stone slot.

#include "app/public/InventoryPacket.h"
#include "app/public/bagsystem/BagTables.h"
#include "app/public/bagsystem/ItemConstants.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace WingRules {

// ---- strengthening ----

// The row whose cost the next press pays: the breakthrough at this level when one is due, or when the wing is
// at the top with it made; else the step to the next level. Null when the tables have none.
const bag::WingsQianghuaRow* chooseQhRow(std::int64_t level, std::int64_t tplevel);

// noRow: the tables have no row for the wing's next step (a config fault).
enum class QhRefusal { none, busy, noRow, coins, item, maxBreakthrough, maxLevel, playerLevel };

struct QhPress {
    const pkt::InventoryWing* wing = nullptr;
    const bag::WingsQianghuaRow* row = nullptr;
    bool busy = false;
    double bind = 0;
    std::int64_t playerLevel = 0;
};
// Whether the press may go; the held count of the cost item is read from the inventory.
QhRefusal checkStrengthen(const QhPress& press);
// The floating tip of a refusal; empty where none is shown (busy) or a window opens instead (item).
std::string_view refusalTip(QhRefusal refusal);
inline constexpr std::int64_t kTextCoinsShort = 110036;

// ---- refining ----

inline constexpr std::array<std::int64_t, 4> kStoneIds = {ITEM_ID_WINGJLS1, ITEM_ID_WINGJLS2,
                                                          ITEM_ID_WINGJLS3, ITEM_ID_WINGJLS4};
inline constexpr std::array<std::int64_t, 4> kStoneExp = {1, 3, 9, 27};
using Stones = std::array<std::int64_t, 4>;

// The most refine levels the held stones and the gathered experience reach from `jllevel`.
std::int64_t maxAddLevel(std::int64_t jllevel, std::int64_t jlexp, std::int64_t colour, const Stones& held);
// The stones to feed for `addLevel` more levels, cheapest grade first, each grade's count rounded up; none
// when the target passes the highest refine level.
std::optional<Stones> splitStones(std::int64_t jllevel, std::int64_t jlexp, std::int64_t colour,
                                  std::int64_t addLevel, const Stones& held);

// A held stone slot: a stone at the press, another on the fourth frame, then one every third frame, until the
// touch moves more than kHoldSlop points or ends.
class StoneHold {
  public:
    static constexpr float kHoldSlop = 20;

    // The press; feeds one stone at once.
    void begin(float x, float y);
    // One frame while the slot is touchable: whether another stone is due.
    bool frame();
    // A move: false, and the hold over, when it went too far.
    bool move(float x, float y);
    void end() { holding_ = false; }
    bool holding() const { return holding_; }

  private:
    bool holding_ = false;
    int frames_ = 0;
    float x_ = 0;
    float y_ = 0;
};

}  // namespace WingRules
