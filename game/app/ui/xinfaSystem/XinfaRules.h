#pragma once

// The rules of the heart-method windows, apart from their widgets: the strengthen window's tab states and
// button checks, the refine locks, the detail window's covers and switch check, the privilege cards.

#include "app/public/CommonPacketNightFair.h"
#include "app/public/config/ConfigTypes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace xinfa {

inline constexpr std::int64_t kLevelsPerBreak = 50;
inline constexpr std::int64_t kMaxLevel = 100;
inline constexpr std::int64_t kMaxBreak = 2;
inline constexpr std::size_t kSlots = 3;

// Level cap of a breakthrough level: (b + 1) × 50.
std::int64_t levelCap(std::int64_t breachlevel);

// How many of a cost entry's goods the player holds.
std::int64_t ownedOf(const gamedata::RewardEntry& entry);

// Tab 1: A at a breakthrough point, B the ordinary level-up, C level 100 after the last breakthrough.
enum class LevelState { Breakthrough, LevelUp, Maxed };
LevelState levelState(std::int64_t uplevel, std::int64_t breachlevel);
std::string tipLine(std::int64_t breachlevel);
std::string unlockText(std::int64_t breachlevel);

// The tip that refuses a press, or none when the request may go.
std::optional<std::string> levelUpRefusal(std::int64_t uplevel, std::int64_t breachlevel, std::int64_t owned,
                                          std::int64_t needed);
std::optional<std::string> breakthroughRefusal(std::int64_t uplevel, std::int64_t breachlevel,
                                               std::int64_t diamonds, std::int64_t diamondsNeeded,
                                               std::int64_t owned, std::int64_t needed);

// Amount of an attribute stock row at a heart-method level: base + level × gain.
struct Amount {
    std::string key;
    double value = 0;
    double gain = 0;
};
std::optional<Amount> amountOf(std::int64_t stockId, std::int64_t level);
// "name:+amount", fractions times 100 with "%".
std::string attributeLine(std::int64_t stockId, std::int64_t level);
bool isFlatKey(const std::string& key);
// The level-up gain text of a row: "name+gain", fractions times 100 with "%".
std::string gainLine(std::int64_t stockId);
// How a row's amount label counts up after a level-up: its format (a "%s" for the figure) and the figures
// one level below and at `level`, fractions times 100.
struct AmountRoll {
    std::string format;
    double from = 0;
    double to = 0;
};
std::optional<AmountRoll> amountRoll(std::int64_t stockId, std::int64_t level);

// Refine locks of tab 2, one flag per row in row order.
struct RefinePlan {
    // Slots 1 to 3: the stock id of a free row, 0 for a locked row, -1 for a slot without a row.
    std::vector<std::int16_t> slots;
    // Per row: its box is covered (the last free row cannot be locked).
    std::vector<bool> covered;
    // Row of `xinfaxilian` that prices the refine: locked rows + 1.
    std::int64_t costRow = 1;
};
RefinePlan refinePlan(const std::vector<pkt::HearSystype>& rows, const std::vector<bool>& locks);
inline constexpr const char* kKeepOneRow = "至少保留一个洗练属性！";

// Detail window: the number of bought privileges in a main record.
int boughtPrivileges(const pkt::SC_HeartSystemMainRet& record);
// Per row of the working copy: its box is covered.
std::vector<bool> switchCovers(const std::vector<pkt::HearSystype>& working, std::int64_t breachlevel,
                               int bought, bool cooldown);
std::string coverTip(std::int64_t breachlevel, int bought, bool cooldown);
// The working copy differs from the baseline at some position with the same slot.
bool differsFromBaseline(const std::vector<pkt::HearSystype>& working,
                         const std::vector<pkt::HearSystype>& baseline);
// A switch may be asked: one more row in effect than bought privileges, and a change.
bool switchAllowed(const std::vector<pkt::HearSystype>& working,
                   const std::vector<pkt::HearSystype>& baseline, int bought);

// Privilege window: what a tap on a card does.
enum class CardAction { SamePriceWaiting, Activate, OpenRecharge, AlreadyActive };
CardAction cardAction(int state, bool samePriceWaiting);
// Whole days left of an active duration, rounded up.
std::int64_t daysLeft(std::int64_t seconds);
std::string priceText(int type);

}  // namespace xinfa
