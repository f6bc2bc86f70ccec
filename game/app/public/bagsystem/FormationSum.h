#pragma once

// The running attribute sum of one hero's calculation. Every step of the power adds into it, so the named
// attributes sit in a fixed array indexed by their id; names only the data holds go to a map beside it. Keys
// keep the map's meaning: a key is present once a step has written it, even with 0.

#include "app/public/config/AttrMap.h"

#include <array>
#include <bit>
#include <cstdint>

class AttrSum {
  public:
    using Attr = gamedata::Attr;
    using AttrMap = gamedata::AttrMap;

    AttrSum() = default;
    explicit AttrSum(const AttrMap& start) {
        for (const AttrMap::Slot& slot : start.slots()) {
            (*this)[slot.id] = slot.amount;
        }
    }

    double& operator[](Attr id) {
        const auto index = static_cast<std::uint32_t>(id);
        if (index >= gamedata::kKnownAttributes) {
            return others_[id];
        }
        const std::uint64_t bit = std::uint64_t{1} << index;
        if ((present_ & bit) == 0) {
            present_ |= bit;
            values_[index] = 0;
        }
        return values_[index];
    }

    bool contains(Attr id) const {
        const auto index = static_cast<std::uint32_t>(id);
        return index < gamedata::kKnownAttributes ? (present_ >> index & 1U) != 0 : others_.contains(id);
    }

    // The amount, 0 when absent.
    double get(Attr id) const {
        const auto index = static_cast<std::uint32_t>(id);
        if (index >= gamedata::kKnownAttributes) {
            return others_.get(id);
        }
        return (present_ >> index & 1U) != 0 ? values_[index] : 0.0;
    }

    // As `addAttributes`: every key of `bonus` × factor, key by key.
    void add(const AttrMap& bonus, double factor = 1.0) {
        for (const AttrMap::Slot& slot : bonus.slots()) {
            (*this)[slot.id] += slot.amount * factor;
        }
    }

    void add(const AttrSum& bonus) {
        for (std::uint64_t left = bonus.present_; left != 0; left &= left - 1) {
            const auto index = static_cast<std::uint32_t>(std::countr_zero(left));
            (*this)[static_cast<Attr>(index)] += bonus.values_[index];
        }
        add(bonus.others_);
    }

    void clear() {
        present_ = 0;
        others_.clear();
    }

    // The sum as an attribute map, into `out` (its storage is reused).
    void writeTo(AttrMap& out) const {
        out.clear();
        auto other = others_.slots().begin();
        const auto othersEnd = others_.slots().end();
        // Present ids in ascending order, lowest bit first.
        for (std::uint64_t left = present_; left != 0; left &= left - 1) {
            const auto index = static_cast<std::uint32_t>(std::countr_zero(left));
            const auto id = static_cast<Attr>(index);
            for (; other != othersEnd && gamedata::attrBefore(other->id, id); ++other) {
                out.append(other->id, other->amount);
            }
            out.append(id, values_[index]);
        }
        for (; other != othersEnd; ++other) {
            out.append(other->id, other->amount);
        }
    }

    AttrMap toMap() const {
        AttrMap out;
        writeTo(out);
        return out;
    }

  private:
    static_assert(gamedata::kKnownAttributes <= 64, "one presence bit per named attribute");

    std::array<double, gamedata::kKnownAttributes> values_{};
    std::uint64_t present_ = 0;
    AttrMap others_;
};

inline void addAttributes(AttrSum& sum, const gamedata::AttrMap& bonus, double factor = 1.0) {
    sum.add(bonus, factor);
}

namespace formationSum {
// The flat attributes that the tables list four at a time, in their order.
inline constexpr std::array<gamedata::Attr, 4> kBaseKeys = {gamedata::Attr::atk, gamedata::Attr::maxhp,
                                                            gamedata::Attr::def, gamedata::Attr::mdef};
}  // namespace formationSum
