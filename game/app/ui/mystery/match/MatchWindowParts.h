#pragma once

// What the match windows draw alike: a ring cell (the pool's currency or a kind's prize), the texts of the
// player's places, a price in red when the coupons are short, and the top three of both rankings.

#include "app/public/CommonPacketCore.h"
#include "app/public/KFPacket.h"
#include "app/ui/common/shop/DialogParts.h"

#include "engine/ui/Text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace MatchWindowParts {

inline constexpr std::int64_t kTextCount = 110229;
inline constexpr std::int64_t kTextFree = 110625;
inline constexpr std::int64_t kTextEndRanked = 110648;
inline constexpr std::int64_t kTextEndHigh = 110649;
inline constexpr std::int64_t kTextEndUnranked = 110650;
inline constexpr std::int64_t kTextPoolCell = 110659;
inline constexpr std::int64_t kTextNormalPlace = 110685;
inline constexpr std::int64_t kTextHighPlace = 110686;
inline constexpr std::int64_t kTextRecord = 110687;

// A ring cell: cell 1 the recharge currency with text 110659, cells 2-8 the kind's `hsdb` rows.
void paintRingCell(const DialogParts::ItemHead& head, engine::ui::Text* count, int kind, int cell);
// Text 110686 with the high place when there is one, else text 110685 with the normal place.
std::string placeText(std::uint32_t normalPlace, std::uint32_t highPlace);
// The end view's text; `ranked` tells whether the claim state shows at all (a normal place 1-100).
std::string endText(std::uint32_t normalPlace, std::uint32_t highPlace, bool& ranked);
// A shown price: white, or red when the coupons are below it.
void paintPrice(engine::ui::Text* label, std::int64_t price);

struct TopEntry {
    std::string name;
    std::uint8_t color = 0;
    double value = 0;
};
// Every high entry, then the normal entries whose name is not yet listed, up to three.
std::vector<TopEntry> topThree(const std::vector<TopEntry>& high, const std::vector<pkt::SortData>& normal);
void paintTopRow(engine::Node* panel, engine::ui::Text* name, engine::ui::Text* score, const TopEntry* entry);

}  // namespace MatchWindowParts
