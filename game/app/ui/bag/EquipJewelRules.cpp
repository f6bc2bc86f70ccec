/*
 * Works out, from a jewel's temper and stage numbers and its table row, what the jewel page and
 * the talent window show and ask for. The functions hold no state. modeOf and costList part
 * tempering from advancing at the same level limit, and costList turns to nextStage once the
 * current stage has no temper cost left.
 */
#include "app/ui/bag/EquipJewelRules.h"

#include "app/global/helper/HeroRules.h"

#include <algorithm>

namespace EquipJewelRules {

Mode modeOf(const pkt::EquipJewelData& jewel) {
    return jewel.quenchlevel >= kMaxTemperLevel ? Mode::advance : Mode::temper;
}

std::int64_t holeLevel(const pkt::EquipJewelData& jewel, std::int64_t hole) {
    const std::int64_t level = jewel.quenchlevel;
    return hole <= static_cast<std::int64_t>(jewel.quenchcount) ? level + 1 : level;
}

// The first term counts the tempers of the levels not yet begun, the second the holes left in the
// current one. With 3 holes at level 4 and one hole done it is 0 x 3 + 2 = 2. At level 5 the sum
// is 0 or less, which the clamp turns into 0.
std::int64_t getClCount(std::int64_t holes, std::int64_t quenchlevel, std::int64_t quenchcount) {
    const std::int64_t left = (kMaxTemperLevel - 1 - quenchlevel) * holes + (holes - quenchcount);
    return std::clamp<std::int64_t>(left, 0, kMaxTempersPerRequest);
}

std::vector<std::int64_t> temperedHoles(std::int64_t firstHole, std::int64_t count, std::int64_t holes) {
    std::vector<std::int64_t> order;
    if (holes <= 0) {
        return order;
    }
    // A start outside 1..holes falls back to the last hole. With 3 holes, a start of 2 and 4
    // tempers the order is 2, 3, 1, 2.
    std::int64_t hole = firstHole <= 0 || firstHole > holes ? holes : firstHole;
    for (std::int64_t i = 0; i < count; ++i) {
        order.push_back(hole);
        hole = hole % holes + 1;
    }
    return order;
}

std::vector<gamedata::RewardEntry> costList(const bag::EquipJewelRow& row, const pkt::EquipJewelData& jewel) {
    const std::int64_t stage = jewel.upgradelevel;
    if (stage < 0 || stage >= static_cast<std::int64_t>(row.Upgrade.size())) {
        return {};
    }
    const bag::JewelUpgrade& current = row.Upgrade[static_cast<std::size_t>(stage)];
    // Tempering is tried first; the advance cost comes up only when the current stage has no entry
    // for this temper level.
    if (jewel.quenchlevel < current.Quenching.size()) {
        return current.Quenching[jewel.quenchlevel].Cost;
    }
    if (jewel.quenchlevel >= kMaxTemperLevel && stage < kMaxAdvanceStage) {
        if (const bag::JewelUpgrade* next = nextStage(row, stage)) {
            return next->Cost;
        }
    }
    return {};
}

const bag::JewelUpgrade* nextStage(const bag::EquipJewelRow& row, std::int64_t stage) {
    const std::int64_t next = stage + 1;
    if (next < 0 || next >= static_cast<std::int64_t>(row.Upgrade.size())) {
        return nullptr;
    }
    // Points into `row`, so the result is valid only as long as the row is.
    return &row.Upgrade[static_cast<std::size_t>(next)];
}

// `needed` is the full length of the bar: from 80 of 100, a rise that leaves 0 gives 100 - 80 = 20
// and not -80.
double advanceGain(double oldExp, double newExp, double needed, bool stageRose) {
    if (stageRose && newExp == 0) {
        return needed - oldExp;
    }
    return newExp - oldExp;
}

std::vector<TalentLine> talentLines(const bag::EquipJewelRow& row, std::int64_t stage) {
    std::vector<TalentLine> lines;
    // Entry 0 is skipped, so line i of the result belongs to entry i + 1.
    for (std::size_t i = 1; i < row.Upgrade.size(); ++i) {
        const bag::JewelUpgrade& upgrade = row.Upgrade[i];
        std::string text = "宝石进阶等级达到" + std::to_string(upgrade.UpgradeLevel) + "：";
        for (const auto& [key, value] : upgrade.ExtraAttr) {
            const auto [name, shown] = GlobalFun::getEveryAttrShowValue(std::string(key), value);
            text += name + ":+" + shown;
        }
        lines.push_back(TalentLine{std::move(text), upgrade.UpgradeLevel <= stage});
    }
    return lines;
}

bool talentPlaceGlows(const pkt::EquipJewelData& jewel, std::int64_t place) {
    return jewel.quenchlevel == kMaxTemperLevel || (jewel.quenchlevel == kMaxTemperLevel - 1 &&
                                                    place <= static_cast<std::int64_t>(jewel.quenchcount));
}

}  // namespace EquipJewelRules
