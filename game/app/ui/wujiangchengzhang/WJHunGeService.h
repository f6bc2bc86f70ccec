#pragma once

// The soul grid service `WJHunGet_Service` (sic, the established name): every number the soul grid windows
// show, read from `partnerpystar` (star position × 1000 + level) and `partnerpyhunge` (soul grid kind ×
// 1000 + level), and the three requests. Row L + 1 governs the climb from level L. A missing row is never an
// error: each question has its default. The formation runtime adds the same all-values to the hero, so the
// two must agree.

#include "app/public/bagsystem/BagTables.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hunge {

inline constexpr std::int64_t kMaxLevel = 5;
inline constexpr std::int64_t kStars = 7;
inline constexpr std::int64_t kSlots = 5;
inline constexpr std::int64_t kWashStone = 40314;  // ITEM_ID_XHS
inline constexpr std::string_view kFailurePrefix = "失败, 错误码：";

// One entry of a training's cost, with what the player holds.
struct CostEntry {
    std::int64_t kind = 0;
    std::int64_t itemId = 0;
    std::string name;
    std::int64_t needed = 0;
    std::string icon;
    std::int64_t color = 0;
    std::int64_t held = 0;
    bool enough() const { return held >= needed; }
};

// `HUNGE_NAME`: attribute key to its display name; "" for a key it lacks.
std::string_view hungeName(std::string_view key);
// The failure text of a reply code: "" for 0.
std::string failureText(std::uint8_t err);

}  // namespace hunge

class WJHunGet_Service {
  public:
    static WJHunGet_Service& getInstance();

    const bag::CultivationRow* getPartPyStarCfg(std::int64_t key) const;
    const bag::CultivationRow* getPartPyHunGeCfg(std::int64_t key) const;

    double getStarAllPro(std::int64_t pos, std::int64_t level, double exp) const;
    double getHungeAllPro(std::int64_t kind, std::int64_t level, double exp) const;
    double getStarUpOneProperty(std::int64_t pos, std::int64_t level) const;
    double getHungeUpOneProperty(std::int64_t kind, std::int64_t level) const;
    std::vector<hunge::CostEntry> getStarUpCost(std::int64_t pos, std::int64_t level) const;
    std::vector<hunge::CostEntry> getHunGeUpCost(std::int64_t kind, std::int64_t level) const;
    std::int64_t getStarMaxLevel() const { return hunge::kMaxLevel; }
    std::int64_t getHungeMaxLevel() const { return hunge::kMaxLevel; }
    double getCfgStarMaxExp(std::int64_t pos, std::int64_t level) const;
    double getCfgHungeMaxExp(std::int64_t kind, std::int64_t level) const;
    double getStarAddExp(std::int64_t pos, std::int64_t level) const;
    double getHungeAddExp(std::int64_t kind, std::int64_t level) const;
    std::string getStarType(std::int64_t pos, std::int64_t level) const;
    std::string getHunGeType(std::int64_t kind, std::int64_t level) const;
    std::int64_t getHungeRare(std::int64_t kind) const;
    double getHungeAllMaxPro(std::int64_t kind) const;

    void sendUpStar(const std::string& uuid, std::int64_t pos) const;
    void sendUpHunge(const std::string& uuid, std::int64_t slot) const;
    void sendRandomHunge(const std::string& uuid, const std::vector<std::int64_t>& lockedSlots) const;

    // Registers the three reply handlers.
    static void registerHandlers();

  private:
    WJHunGet_Service() = default;
};
