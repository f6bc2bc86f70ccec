#pragma once

// What each section of the hero info window shows for one held hero, worked out apart from the widgets:
// which optional sections it has, its four skill slots with their activity, the awakening, fate-link and
// talent lines, and the soul-spirit slots.

#include "app/public/bagsystem/ItemRecords.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace HeroInfoSections {

// Unlit skill lines are drawn in this colour; the others keep their template's.
inline constexpr std::array<std::uint8_t, 3> kUnlitSkillColour{131, 92, 66};
inline constexpr std::int64_t kTextNeedsStrengthen = 110626;
inline constexpr std::int64_t kTextBreakthroughLevel = 110233;

// The optional sections of the hero (the others are always there).
struct Presence {
    bool juexing = false;
    bool fengshen = false;
    bool hunling = false;
};
Presence sectionsOf(const bag::HeroRecord& hero, bool mainHero);

struct SkillSlot {
    std::int64_t skillId = 0;
    std::int64_t type = 0;
    std::string desc;
};
struct Skills {
    // 1 normal attack, 2 ultimate, 3 combined, 4 super combined.
    std::array<std::optional<SkillSlot>, 4> slots{};
    bool comboActive = false;
    bool superActive = false;
    // The combined skill's partner, for the source link.
    std::int64_t partnerHero = 0;
    // The shown rows: slots in order, up to the first empty one.
    std::vector<SkillSlot> shown() const;
    // The source link under the combined skill's row.
    bool showSourceLink(bool mainHeroInCostume) const;
    bool lit(std::size_t shownIndex) const;
};
Skills skillsOf(const bag::HeroRecord& hero, bool mainHero);

// "+0", or stars "星" and levels "级" (23 gives "2星3级").
std::string awakeningLevelText(std::int64_t level);
// Attack, maximum hp, physical and magic defence of the awakening level.
std::array<std::int64_t, 4> awakeningAttributes(const bag::HeroRecord& hero);
extern const std::array<std::string, 6> kAwakeningTalents;
// Talents lit: one per ten awakening levels.
std::int64_t litAwakeningTalents(std::int64_t level);

struct Line {
    std::string text;
    bool lit = false;
    bool operator==(const Line&) const = default;
};
// A reinforcement hero lists its links unlit; others first the links active at their position (reversed,
// lit), then the rest of their list.
std::vector<Line> fateLinks(const bag::HeroRecord& hero, std::optional<int> position, bool asReinforcement);
// Lit up to the breakthrough level.
std::vector<Line> talents(const bag::HeroRecord& hero);
std::vector<std::int64_t> talentList(const bag::HeroRecord& hero);

struct SpiritSlot {
    std::string name;
    std::string value;
    bool operator==(const SpiritSlot&) const = default;
};
// Two slots per soul-spirit entry, in entry order.
std::vector<SpiritSlot> soulSpirit(const bag::HeroRecord& hero);
// Below 10 a fraction shown as a percentage with one decimal, else the number.
std::string soulSpiritValue(double value);

}  // namespace HeroInfoSections
