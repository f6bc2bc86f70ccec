#pragma once

// The star-up page's rules apart from its widgets: the star record a piece shows, the three ways to pay an
// attempt, what a reply says (read by `issuc` alone), the values around a new star, the star strip and the
// stop rules of the automatic star-up.

#include "app/public/InventoryPacket.h"
#include "app/public/config/GrowthTables.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace EquipStarRules {

// The first `exdata` entry; an empty list reads as star 0, experience 0, luck 0 and success bonus 100.
pkt::EquipExData starRecordOf(const pkt::InventoryEquipment& piece);
// The record the page shows: the defaults written in when the list is empty.
void fillDefaultStarRecord(pkt::InventoryEquipment& piece);

// Ways to pay, numbered as the request's `usetype`.
inline constexpr int kPaySoulCoins = 1;
inline constexpr int kPayCoupons = 2;
inline constexpr int kPayFragments = 3;

struct PayCost {
    int way = 0;
    std::int64_t rewardType = 0;
    // The fragment for way 3 (the pre-gold piece's for a gold one); 0 otherwise.
    std::int64_t defineId = 0;
    std::int64_t amount = 0;
};
// The cost of one attempt of that way on the row; nothing for a way outside 1-3.
std::optional<PayCost> payCost(const gamedata::EquipUpstarRow& row, std::int64_t equipId, int way);

// What the gain texts of a reply say. Only `issuc`, `isdou`, `addexp` and `addlucky` count.
struct ReplyLines {
    bool success = false;
    std::string headline;
    // Headline colour and size.
    std::uint8_t red = 0, green = 0, blue = 0;
    float size = 22;
    // The critical badge shows for 0.4 s.
    bool criticalBadge = false;
    // "经验值+" n on a success (to the experience text), "幸运值+" n on a failure (to the luck label).
    std::string amountLine;
};
ReplyLines replyLines(const pkt::SC_EquipUpStarRet& reply);

// `calSxAttrValueLR`: (the value at the new star without its extra amount, the full value); 0 and 0 for star
// 0 or a star above the rows.
std::pair<double, double> valuesAroundStar(std::int64_t equipId, std::int64_t star);

// One place of the star strip: lit, and drawn with the second-tier image.
struct StarPlace {
    bool lit = false;
    bool secondTier = false;
};
// min(places, 7) places; places 1 to min(star, 7) lit; place i second-tier when i + 7 <= star.
std::vector<StarPlace> starStrip(std::int64_t places, std::int64_t star);
// Places of the success window's star rows: 3 for colour 5, 7 for colour 7, 5 for any other.
int successStarPlaces(std::int64_t color);

// The automatic star-up switch: what stops it and when it asks for the next attempt.
class AutoStarUp {
  public:
    enum class Event {
        // The auto button, with function 63 open.
        tapped,
        // A reply's middle moment that gained no star: the next attempt is due.
        replyShown,
        // A reply's middle moment that completed a star.
        starGained,
        // An attempt could not be sent (top star, short payment).
        attemptNotSent,
        tabChanged,
        itemChanged,
    };
    bool on() const { return on_; }
    // Whether an attempt should be sent now.
    bool handle(Event event);

  private:
    bool on_ = false;
};

}  // namespace EquipStarRules
