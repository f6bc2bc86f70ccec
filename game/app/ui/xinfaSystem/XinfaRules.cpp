/*
 * Computes what the heart-method windows show and permit: level states, refusal tips, attribute
 * texts, refine locks, switch covers and privilege cards. The functions keep no state; they work
 * from their arguments, the config tables and, for owned goods, the player's current counts.
 * Attribute texts all start from amountOf, which splits a stock row into key, value and gain, and
 * isFlatKey then decides between a plain figure and a percentage. The switch functions share one
 * rule: with one bought privilege, two rows may be in effect. An empty optional from a refusal
 * function means the request may go.
 */
#include "app/ui/xinfaSystem/XinfaRules.h"

#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/BagTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/xinfaSystem/XinfaDataPool.h"
#include "app/ui/xinfaSystem/XinfaTables.h"
#include "engine/base/WholeNumber.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace xinfa {
namespace {

constexpr int kInEffect = 1;

// Whole values print without decimals, others with at most two: 2.5 becomes "2.50" and then "2.5".
// A value such as 2.999 rounds to "3.00", which loses its zeros and then the point, giving "3".
std::string numberText(double value) {
    if (value == std::floor(value)) {
        return std::to_string(engine::saturatingWhole(value));
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string text = buffer;
    while (!text.empty() && text.back() == '0') {
        text.pop_back();
    }
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

// Falls back to the raw attribute key when the stock row is absent, so a line still has a label.
std::string nameOf(std::int64_t stockId, const Amount& amount) {
    const auto* row = gamedata::loader().row<bag::XinfaAttributeRow>(stockId);
    return row == nullptr ? amount.key : row->attrilbutename;
}

int inEffect(const std::vector<pkt::HearSystype>& rows) {
    return static_cast<int>(std::count_if(
        rows.begin(), rows.end(), [](const pkt::HearSystype& row) { return row.useing == kInEffect; }));
}

}  // namespace

// Breakthrough 0 caps at 50 and 1 at 100. For 2 the formula gives 150, beyond kMaxLevel, which is
// why levelState tests the end against kMaxLevel instead.
std::int64_t levelCap(std::int64_t breachlevel) {
    return (breachlevel + 1) * kLevelsPerBreak;
}

// An entry whose type maps to no countable item counts as 0 owned, so any positive cost in it is
// refused as missing material.
std::int64_t ownedOf(const gamedata::RewardEntry& entry) {
    const auto [defineId, showType] = GlobalFun::rewardType2ItemShowType(entry.DefineID, entry.RewardType);
    return showType ? static_cast<std::int64_t>(GlobalFun::getGoodsCount(*showType, defineId)) : 0;
}

LevelState levelState(std::int64_t uplevel, std::int64_t breachlevel) {
    if (breachlevel >= kMaxBreak && uplevel >= kMaxLevel) {
        return LevelState::Maxed;
    }
    // Only the exact cap is a breakthrough point: level 50 with breakthrough 0, or 100 with 1.
    // Once the step to 1 is made, level 50 is an ordinary level-up again because the cap has moved
    // to 100.
    if (breachlevel < kMaxBreak && uplevel == levelCap(breachlevel)) {
        return LevelState::Breakthrough;
    }
    return LevelState::LevelUp;
}

// The levels named in the texts are levelCap(0) and levelCap(1) written out, so a change of
// kLevelsPerBreak must be repeated here.
std::string tipLine(std::int64_t breachlevel) {
    if (breachlevel <= 0) {
        return "心法等级到达50级可突破！";
    }
    if (breachlevel == 1) {
        return "心法等级到达100级可突破！";
    }
    return "已解锁所有属性条目！";
}

std::string unlockText(std::int64_t breachlevel) {
    return breachlevel <= 0 ? "突破解锁：心法第二条属性" : "突破解锁：心法第三条属性";
}

std::optional<std::string> levelUpRefusal(std::int64_t uplevel, std::int64_t breachlevel, std::int64_t owned,
                                          std::int64_t needed) {
    // Material is checked before the cap, so a player at level 50 without material sees the
    // material tip first, and the breakthrough tip only once the cost is covered.
    if (owned < needed) {
        return "材料不足";
    }
    if (uplevel < levelCap(breachlevel)) {
        return std::nullopt;
    }
    return "请先突破";
}

std::optional<std::string> breakthroughRefusal(std::int64_t uplevel, std::int64_t breachlevel,
                                               std::int64_t diamonds, std::int64_t diamondsNeeded,
                                               std::int64_t owned, std::int64_t needed) {
    // Checks run in the order diamonds, material, level, and the first failure supplies the tip.
    // The level must equal the cap: with breakthrough 0, level 49 is refused and level 50 passes.
    if (diamonds < diamondsNeeded) {
        return "钻石不足";
    }
    if (owned < needed) {
        return "材料不足";
    }
    if (uplevel == levelCap(breachlevel)) {
        return std::nullopt;
    }
    return "请先升到指定等级";
}

// These keys hold absolute amounts; every other key is treated as a fraction and shown times 100
// with "%".
bool isFlatKey(const std::string& key) {
    return key == "atk" || key == "maxhp" || key == "mdef" || key == "def";
}

std::optional<Amount> amountOf(std::int64_t stockId, std::int64_t level) {
    const auto* row = gamedata::loader().requireRow<bag::XinfaAttributeRow>(stockId, "heart method window");
    if (row == nullptr) {
        return std::nullopt;
    }
    // The attribute map holds the per-level gain under "value" next to the attribute itself. The
    // first other key is taken as the attribute; without a "value" entry the gain is 0. A base of
    // 100 with a gain of 5 is 150 at level 10.
    const auto gain = row->attribute.find("value");
    for (const auto& [key, base] : row->attribute) {
        if (key != "value") {
            const double perLevel = gain == row->attribute.end() ? 0 : gain->second;
            return Amount{key, base + static_cast<double>(level) * perLevel, perLevel};
        }
    }
    return std::nullopt;
}

std::string attributeLine(std::int64_t stockId, std::int64_t level) {
    const std::optional<Amount> amount = amountOf(stockId, level);
    if (!amount) {
        return "";
    }
    const std::string name = nameOf(stockId, *amount);
    if (isFlatKey(amount->key)) {
        return name + ":+" + numberText(amount->value);
    }
    return name + ":+" + numberText(amount->value * 100) + "%";
}

std::string gainLine(std::int64_t stockId) {
    // Level 0 is enough here because only the gain is used, and the gain does not depend on the
    // level.
    const std::optional<Amount> amount = amountOf(stockId, 0);
    if (!amount) {
        return "";
    }
    if (isFlatKey(amount->key)) {
        return nameOf(stockId, *amount) + "+" + numberText(amount->gain);
    }
    return nameOf(stockId, *amount) + "+" + numberText(amount->gain * 100) + "%";
}

std::optional<AmountRoll> amountRoll(std::int64_t stockId, std::int64_t level) {
    // The lower level is held at 0, so at level 0 both figures are equal and the label does not
    // move.
    const std::optional<Amount> before = amountOf(stockId, std::max<std::int64_t>(level - 1, 0));
    const std::optional<Amount> after = amountOf(stockId, level);
    if (!before || !after) {
        return std::nullopt;
    }
    const bool flat = isFlatKey(after->key);
    const double scale = flat ? 1 : 100;
    // The format goes through a printf-style step later, so the percent sign is doubled to come
    // out as one; flat amounts need only the "%s".
    return AmountRoll{nameOf(stockId, *after) + (flat ? ":+%s" : ":+%s%%"), before->value * scale,
                      after->value * scale};
}

RefinePlan refinePlan(const std::vector<pkt::HearSystype>& rows, const std::vector<bool>& locks) {
    RefinePlan plan;
    // Slots start at -1, so those without a row keep the value for "not unlocked": two rows give a
    // third slot of -1.
    plan.slots.assign(kSlots, -1);
    int locked = 0;
    for (std::size_t index = 0; index < rows.size() && index < kSlots; ++index) {
        // Missing flags count as unlocked, so the lock list may be shorter than the rows. With ids
        // 11, 12, 13 and the first and third locked, the slots become 0, 12, 0, one row is free,
        // only the second is covered, and costRow is 3.
        const bool lock = index < locks.size() && locks[index];
        locked += lock ? 1 : 0;
        plan.slots[index] = lock ? 0 : static_cast<std::int16_t>(rows[index].onetypeid);
    }
    const int free = static_cast<int>(std::min(rows.size(), kSlots)) - locked;
    plan.covered.assign(rows.size(), false);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const bool lock = index < locks.size() && locks[index];
        // The only free row cannot be locked too; a single row is always covered.
        plan.covered[index] = rows.size() == 1 || (free == 1 && !lock);
    }
    plan.costRow = locked + 1;
    return plan;
}

// The record holds the wire's states, where 1 is active. In the pool's numbering 1 means awaiting
// payment, so kActive must not be used here.
int boughtPrivileges(const pkt::SC_HeartSystemMainRet& record) {
    return static_cast<int>(std::count_if(record.buytype.begin(), record.buytype.end(),
                                          [](const pkt::HeartsystemOnetype& one) { return one.state == 1; }));
}

std::vector<bool> switchCovers(const std::vector<pkt::HearSystype>& working, std::int64_t breachlevel,
                               int bought, bool cooldown) {
    // With no privilege there is nothing to switch, and with two every row is in effect, so only
    // exactly one leaves boxes open, and then only after the last breakthrough and outside the
    // cooldown.
    if (cooldown || breachlevel < kMaxBreak || bought <= 0 || bought >= 2) {
        return std::vector<bool>(working.size(), true);
    }
    std::vector<bool> covers(working.size(), false);
    // When both places are taken, the rows not in effect are covered until the player cancels one.
    // With fewer in effect, every box is open so that a replacement can be picked.
    if (inEffect(working) == 2) {
        for (std::size_t index = 0; index < working.size(); ++index) {
            covers[index] = working[index].useing != kInEffect;
        }
    }
    return covers;
}

// The tests follow the order of the reasons in switchCovers; the last text remains for exactly one
// privilege, where the two places are taken.
std::string coverTip(std::int64_t breachlevel, int bought, bool cooldown) {
    if (cooldown) {
        return "属性切换还需要再等待一段时间才可进行";
    }
    if (breachlevel < kMaxBreak) {
        return "心法第二次突破后可切换属性";
    }
    if (bought <= 0) {
        return "开通特权才可切换！";
    }
    if (bought >= 2) {
        return "所有属性都已生效！";
    }
    return "请先取消要替换的属性";
}

bool differsFromBaseline(const std::vector<pkt::HearSystype>& working,
                         const std::vector<pkt::HearSystype>& baseline) {
    // Positions are compared only while both lists have them and their slots match. Turning a row
    // off and on again therefore counts as no change.
    for (std::size_t index = 0; index < working.size() && index < baseline.size(); ++index) {
        if (working[index].row == baseline[index].row && working[index].useing != baseline[index].useing) {
            return true;
        }
    }
    return false;
}

bool switchAllowed(const std::vector<pkt::HearSystype>& working,
                   const std::vector<pkt::HearSystype>& baseline, int bought) {
    // With one privilege exactly two rows must be in effect, so a copy with one row cancelled and
    // no replacement chosen is not sent.
    return inEffect(working) == bought + 1 && differsFromBaseline(working, baseline);
}

// Takes the pool's states, not the wire's. The card's own state comes first, so another offer at
// the same price blocks only a card that is neither waiting nor active.
CardAction cardAction(int state, bool samePriceWaiting) {
    if (state == XinfaDataPool::kAwaitingPayment) {
        return CardAction::OpenRecharge;
    }
    if (state == XinfaDataPool::kActive) {
        return CardAction::AlreadyActive;
    }
    return samePriceWaiting ? CardAction::SamePriceWaiting : CardAction::Activate;
}

std::int64_t daysLeft(std::int64_t seconds) {
    constexpr std::int64_t kDay = 86400;
    if (seconds <= 0) {
        return 0;
    }
    // Adding a day less one second rounds up in integer division: 86400 seconds give 1 day, 86401
    // give 2, and a single second still gives 1.
    return (seconds + kDay - 1) / kDay;
}

std::string priceText(int type) {
    if (type != tequanType::ZZType) {
        return "50元";
    }
    // Only the supreme price comes from the table, with kZZPrice standing in when the row is
    // absent; the other card's text is fixed.
    const auto* row = gamedata::loader().requireRow<PrivilegeRow>(1, "heart method privilege card");
    return std::to_string(row == nullptr ? XinfaDataPool::kZZPrice : row->money) + "元";
}

}  // namespace xinfa
