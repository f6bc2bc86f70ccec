/*
 * Answers the star-up page's questions about price, reply texts, attribute values and star rows
 * from arguments and config tables alone, without touching a widget. payCost prices an attempt,
 * replyLines turns the server's answer into words and colours, and the star functions work out
 * what to light. The only state kept is the switch inside AutoStarUp, which changes through handle
 * alone.
 */
#include "app/ui/bag/EquipStarRules.h"

#include "app/public/config/ItemTables.h"
#include "app/public/enum/RewardEnums.h"

#include <algorithm>

namespace EquipStarRules {

namespace {
constexpr float kSuccessBonusDefault = 100;
constexpr std::int64_t kShownStars = 7;
}  // namespace

pkt::EquipExData starRecordOf(const pkt::InventoryEquipment& piece) {
    if (piece.exdata.empty()) {
        return pkt::EquipExData{0, 0, 0, kSuccessBonusDefault};
    }
    return piece.exdata.front();
}

// The entry written comes from starRecordOf, so the stored defaults cannot differ from what an
// empty list reads as. A second call changes nothing.
void fillDefaultStarRecord(pkt::InventoryEquipment& piece) {
    if (piece.exdata.empty()) {
        piece.exdata.push_back(starRecordOf(piece));
    }
}

std::optional<PayCost> payCost(const gamedata::EquipUpstarRow& row, std::int64_t equipId, int way) {
    const std::int64_t amount = gamedata::entryOr<std::int64_t>(row.use, static_cast<std::size_t>(way));
    switch (way) {
        case kPaySoulCoins:
            return PayCost{way, RewardType::bind, 0, amount};
        case kPayCoupons:
            return PayCost{way, RewardType::unbind, 0, amount};
        case kPayFragments:
            // A piece with no known fragment gets definition id 0, and the cost is still returned.
            return PayCost{way, RewardType::commodity, gamedata::getFragIDWithTargetID(equipId).value_or(0),
                           amount};
        default:
            return std::nullopt;
    }
}

ReplyLines replyLines(const pkt::SC_EquipUpStarRet& reply) {
    ReplyLines lines;
    lines.success = reply.issuc == 1;
    // A failure returns here, so `isdou` has no effect on its texts.
    if (!lines.success) {
        lines.headline = "升星失败!";
        lines.red = 255;
        lines.green = 165;
        lines.amountLine = "幸运值+" + std::to_string(reply.addlucky);
        return lines;
    }
    lines.criticalBadge = reply.isdou != 1;
    if (reply.isdou == 2) {
        lines.headline = "暴击1.5倍！";
        lines.red = 255;
        lines.size = 27;
    } else if (reply.isdou == 3) {
        lines.headline = "暴击2倍！";
        lines.red = 255;
        lines.green = 255;
        lines.size = 27;
    } else {
        lines.headline = "升星成功！";
        lines.red = 255;
        lines.green = 165;
    }
    lines.amountLine = "经验值+" + std::to_string(reply.addexp);
    return lines;
}

// Sums both amounts of each row up to the star, then takes the last extra amount off for the first
// value. With rows (50, 20) and (60, 30), star 1 gives 50 and 70, and star 2 gives 130 and 160.
std::pair<double, double> valuesAroundStar(std::int64_t equipId, std::int64_t star) {
    const auto rows = gamedata::starRows(equipId);
    if (star <= 0 || star > static_cast<std::int64_t>(rows.size())) {
        return {0, 0};
    }
    double sum = 0;
    for (std::int64_t i = 0; i < star; ++i) {
        const gamedata::EquipUpstarRow* row = rows[static_cast<std::size_t>(i)];
        sum += row->equip_maxatk + row->equip_extatk;
    }
    return {sum - rows[static_cast<std::size_t>(star - 1)]->equip_extatk, sum};
}

std::vector<StarPlace> starStrip(std::int64_t places, std::int64_t star) {
    std::vector<StarPlace> strip;
    const std::int64_t shown = std::clamp<std::int64_t>(places, 0, kShownStars);
    for (std::int64_t i = 1; i <= shown; ++i) {
        // With 7 places and star 9, all seven are lit and places 1 and 2 are second-tier, as 2 + 7
        // <= 9 but 3 + 7 is not.
        strip.push_back(StarPlace{i <= std::min(star, kShownStars), i + kShownStars <= star});
    }
    return strip;
}

int successStarPlaces(std::int64_t color) {
    if (color == 5) {
        return 3;
    }
    return color == 7 ? 7 : 5;
}

// Only a tap can switch it on. A shown reply leaves the switch alone and asks for another attempt
// while it is on.
bool AutoStarUp::handle(Event event) {
    switch (event) {
        case Event::tapped:
            on_ = !on_;
            return on_;
        case Event::replyShown:
            return on_;
        case Event::starGained:
        case Event::attemptNotSent:
        case Event::tabChanged:
        case Event::itemChanged:
            on_ = false;
            return false;
    }
    return false;
}

}  // namespace EquipStarRules
