/*
 * Decides, without touching a widget, which wing upgrades may go and what they cost. The
 * strengthen path takes a row from chooseQhRow, passes it through checkStrengthen and turns the
 * refusal into text with refusalTip. On the refine path maxAddLevel gives the reachable ceiling
 * and splitStones the stones for a target below it. StoneHold times the repeat feeding of a
 * pressed slot.
 */
#include "app/ui/wing/WingRules.h"

#include "app/public/bagsystem/InventoryData.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/wing/WingDataPool.h"

#include "engine/base/ClampLogged.h"

#include <algorithm>
#include <cmath>

namespace WingRules {

// A level of 20 with tplevel 1 gives 2 > 1, so the row is (20, 1); once tplevel is 2, the next
// press pays for (21, 0).
const bag::WingsQianghuaRow* chooseQhRow(std::int64_t level, std::int64_t tplevel) {
    const WingDataPool& pool = WingDataPool::get();
    const bool due = level / 10 > tplevel;
    const bool topMade = level >= pool.wingMaxQhLevel && tplevel == level / 10;
    return due || topMade ? pool.qhRow(level, 1) : pool.qhRow(level + 1, 0);
}

QhRefusal checkStrengthen(const QhPress& press) {
    if (press.busy) {
        return QhRefusal::busy;
    }
    if (press.wing == nullptr || press.row == nullptr) {
        return QhRefusal::noRow;
    }
    // Costs are tested before the level caps, so a wing at its cap with too few coins is refused
    // for coins. Each cost is compared on its own, not summed.
    for (const bag::WingCost& cost : press.row->use) {
        if (cost.enctype == RewardType::bind) {
            if (static_cast<double>(cost.num) > press.bind) {
                return QhRefusal::coins;
            }
        }
    }
    for (const bag::WingCost& cost : press.row->use) {
        if (cost.enctype != RewardType::bind &&
            InventoryData::get().GetItemCount(ItemShowType::nomalcom, cost.id) < cost.num) {
            return QhRefusal::item;
        }
    }
    const WingDataPool& pool = WingDataPool::get();
    const auto level = static_cast<std::int64_t>(press.wing->level);
    const auto tplevel = static_cast<std::int64_t>(press.wing->tplevel);
    const bool due = WingDataPool::isNeedBreakout(level, tplevel);
    if (due && tplevel >= pool.wingMaxTpLevel) {
        return QhRefusal::maxBreakthrough;
    }
    if (!due && level >= pool.wingMaxQhLevel) {
        return QhRefusal::maxLevel;
    }
    // Breakthroughs are not bound to the player's level.
    if (!due && level >= 2 * press.playerLevel) {
        // A player of level 30 can bring a wing from 59 to 60, and is refused at 60.
        return QhRefusal::playerLevel;
    }
    return QhRefusal::none;
}

std::string_view refusalTip(QhRefusal refusal) {
    switch (refusal) {
        case QhRefusal::maxBreakthrough:
            return "已达到最大突破等级";
        case QhRefusal::maxLevel:
            return "已达到最大强化等级";
        case QhRefusal::playerLevel:
            return "Vashtor，您的等级不足无法强化。";
        case QhRefusal::noRow:
            return "神翼强化配置不存在";
        default:
            return {};
    }
}

std::int64_t maxAddLevel(std::int64_t jllevel, std::int64_t jlexp, std::int64_t colour, const Stones& held) {
    const WingDataPool& pool = WingDataPool::get();
    jllevel = engine::clampLogged("wing refine level", jllevel, std::int64_t{0}, pool.wingMaxJlLevel);
    std::int64_t total = jlexp;
    for (std::size_t grade = 0; grade < held.size(); ++grade) {
        total += std::max<std::int64_t>(0, held[grade]) * kStoneExp[grade];
    }
    // Needs add up level by level: with a total of 10 and needs of 4, 5 and 6, the sums 4 and 9
    // fit and 15 does not, so the answer is 2.
    std::int64_t need = 0;
    std::int64_t levels = 0;
    for (std::int64_t next = jllevel + 1; next <= pool.wingMaxJlLevel; ++next) {
        need += pool.jlNeed(next, colour);
        if (need > total) {
            break;
        }
        ++levels;
    }
    return levels;
}

std::optional<Stones> splitStones(std::int64_t jllevel, std::int64_t jlexp, std::int64_t colour,
                                  std::int64_t addLevel, const Stones& held) {
    const WingDataPool& pool = WingDataPool::get();
    if (addLevel < 1 || jllevel + addLevel > pool.wingMaxJlLevel) {
        return std::nullopt;
    }
    std::int64_t need = -jlexp;
    for (std::int64_t next = jllevel + 1; next <= jllevel + addLevel; ++next) {
        need += pool.jlNeed(next, colour);
    }
    // A need of 20 with {5, 3, 4, 0} held takes 5 ones (15 left), 3 threes (6 left) and one nine,
    // rounded up. Keep addLevel within maxAddLevel: when the held stones fall short, the split is
    // simply all of them.
    Stones use{};
    for (std::size_t grade = 0; grade < held.size() && need > 0; ++grade) {
        const std::int64_t wanted = (need + kStoneExp[grade] - 1) / kStoneExp[grade];
        const std::int64_t have = std::max<std::int64_t>(0, held[grade]);
        if (wanted <= have) {
            use[grade] = wanted;
            break;
        }
        use[grade] = have;
        need -= have * kStoneExp[grade];
    }
    return use;
}

void StoneHold::begin(float x, float y) {
    holding_ = true;
    frames_ = 0;
    x_ = x;
    y_ = y;
}

bool StoneHold::frame() {
    if (!holding_) {
        return false;
    }
    ++frames_;
    // True on frames 4, 7, 10 and so on.
    return frames_ >= 4 && (frames_ - 4) % 3 == 0;
}

bool StoneHold::move(float x, float y) {
    // Distance is measured from the press point, so slow drifting adds up; exactly kHoldSlop still
    // holds.
    if (holding_ && std::hypot(x - x_, y - y_) > kHoldSlop) {
        holding_ = false;
    }
    return holding_;
}

}  // namespace WingRules
