#pragma once

// The wing-gem composition's rules as plain functions: three gems of one level make one of the next. The
// compose window's use list fills three slots unit by unit; the chooser adds whole stacks of other gems of
// the level up to a cap; the batch dialog turns three gems of one kind into one of the next level, many at
// once.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace WingGemRules {

inline constexpr std::int64_t kSlots = 3;

struct Use {
    std::int64_t defineid = 0;
    std::int64_t count = 0;
    bool operator==(const Use&) const = default;
};

// The `wings_gemstone` level of the gem; nothing without a row.
std::optional<std::int64_t> levelOf(std::int64_t gemId);
// The gem of the same kind one level up (the first such row); nothing at the top or without a row.
std::optional<std::int64_t> nextLevelGem(std::int64_t gemId);

// The compose window's start: its own gem with up to three of the owned units.
std::vector<Use> initialUses(std::int64_t ownGem, std::int64_t owned);

struct Slots {
    // The gem in each material slot; nothing leaves its plus sign.
    std::array<std::optional<std::int64_t>, kSlots> gems{};
    // Units by gem: the request's material.
    std::map<std::int64_t, std::int64_t> chosen;
};
// The first three units of the use list, in list order; the rest are ignored.
Slots fillSlots(const std::vector<Use>& uses);

// What the compose button does with the chosen map.
enum class ComposeStep { wrongCount, confirmMixed, send };
ComposeStep composeStep(const std::map<std::int64_t, std::int64_t>& chosen);

// The chooser's candidates: owned gems (id to count) of the level other than the own gem and not chosen yet.
std::vector<std::int64_t> candidates(std::int64_t ownGem, std::int64_t level,
                                     const std::map<std::int64_t, std::int64_t>& owned,
                                     const std::vector<Use>& chosenList);
// A tick is refused once the chosen list already counts the cap or more.
bool canTick(const std::vector<Use>& chosenList, std::int64_t cap = kSlots);
// Unticking drops every entry of the gem.
void untick(std::vector<Use>& chosenList, std::int64_t gemId);

// Batch: how many can be made from the owned count, and a count moved by a step, kept within 1 and that.
std::int64_t batchMaximum(std::int64_t owned);
std::int64_t stepBatch(std::int64_t count, std::int64_t step, std::int64_t maximum);
// The gems a batch of that many uses up: what the request carries.
inline std::int64_t batchMaterial(std::int64_t count) {
    return kSlots * count;
}

}  // namespace WingGemRules
