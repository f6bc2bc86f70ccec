#pragma once

// The soul weapons' shared rules, with no state of their own: the soul weapons live in the client inventory.
// The fragment of each type, the strengthening materials free to be used up and the automatic filling of the
// five material slots, the display stage with its colour, plus-number and animation, and the development
// tests.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/shenjiangge/Shenjiangge.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace HunBingDataPool {

inline constexpr int kMaterialSlots = 5;
inline constexpr std::int64_t kFragmentExp = 30;
inline constexpr std::int64_t kWholeSoulWpExp = 1800;
inline constexpr int kMaxStars = 5;
inline constexpr std::int64_t kWashStonesNeeded = 100;

// One unit chosen for a strengthen: the decimal item id of a stone or a fragment, or a soul weapon's uuid;
// `type` is the reward type (commodity, soulwpsp or soulwp).
struct Material {
    std::string itemid;
    std::int64_t type = 0;
    bool operator==(const Material&) const = default;
};
// Slots 1 to 5 by index 0 to 4; an empty slot has none.
using ChosenList = std::vector<std::optional<Material>>;

struct FreeMaterial {
    std::int64_t itemid = 0;
    std::int64_t count = 0;
    std::int64_t type = 0;
};
struct Candidate {
    std::string itemid;
    bag::SoulWpPtr data;
    std::int64_t type = 0;
};

// Soul-weapon type -> the item id of its fragment.
std::optional<std::int64_t> HunBingTable(std::int64_t soulWeaponId);

// The stones and fragments not chosen yet (stones 40682, 40686, 40687, then the fragment), and the spare
// soul weapons of the type that may be fed: never the target, a worn one, or one advanced, starred or
// strengthened past level 1.
std::pair<std::vector<FreeMaterial>, std::vector<Candidate>> getCanStrongthItems(std::int64_t type,
                                                                                 const ChosenList& chosen,
                                                                                 const std::string& target);
// Fills the empty slots, cheapest stone first, then fragments, then spare soul weapons; chosen entries stay.
ChosenList& autoAdd(std::int64_t type, ChosenList& chosen, const std::string& target);
// The experience of every free stone and fragment.
std::int64_t getHunBingTotalExp(std::int64_t type, const std::string& target);

// The display stage of a soul weapon (`getCurShowIndex`, `getCurShowIndexByJJLevel`, `getHunbingShowColor`)
// is declared with the pavilion's public header.
std::pair<std::int64_t, std::int64_t> getCurShowIndexByLevel(std::int64_t type, std::int64_t advance);
std::int64_t getHunbingShowColorByLevel(std::int64_t type, std::int64_t advance);
// "idle" and the display stage, stage 0 shown as 1.
std::string getHunbingShowSpine(const std::string& uuid);
std::string getHunbingShowSpineByLevel(std::int64_t type, std::int64_t advance);
// The name, "+" and the plus-number, and the title of its wash-line count when it has one.
std::string getHunbingShowName(const std::string& uuid);

bool checkHunBingCanQiangHua(const std::string& uuid);
bool checkHunBingCanJingjie(const std::string& uuid);
// More than 100 wash stones.
bool checkHunBingCanXilian(const std::string& uuid);
bool checkHunBingCanUpstar(const std::string& uuid);
bool checkHunBingRed(const std::string& uuid);

bag::SoulWpPtr getOneHbData(const std::string& uuid);

}  // namespace HunBingDataPool
