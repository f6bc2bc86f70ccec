#pragma once

#include "app/public/bagsystem/ItemRecords.h"
#include "app/public/config/ConfigTypes.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// `HQDataPool`: the soul-tool rules the three soul-tool windows share, read afresh from the lineup store, the
// client inventory and the soul-tool tables on every call; it keeps nothing. Slots 1 to 3 of a hero take
// "hqz" tools, 4 to 6 "hqy", 7 to 9 "hql".
namespace HQDataPool {

inline constexpr int kSlots = 9;
inline constexpr std::string_view kKinds[] = {"hqz", "hqy", "hql"};

// The kind slot 1 to 9 takes; "" outside.
std::string kindOfSlot(int slot);
// The slot kind (`soultool1` to `soultool9`) of slot 1 to 9, as the lineup request names it.
std::string slotKindName(int slot);
// The lineup slot number (FormationPosType) of slot 1 to 9.
int formationSlot(int slot);

// The uuid worn in each of the nine slots of a lineup position, "" for an empty slot.
std::array<std::string, kSlots> getSoulToolDataPos(int position);
// The worn tools' attributes added up, as the formation runtime counts them.
gamedata::AttrMap getSoulToolBaseAtti(int position);
// The hero's set bonus: every set the three slots of a kind complete adds its bonus once.
gamedata::AttrMap getSoulToolTaoZhuangAtti(int position);
// Unworn soul tools of a kind ("" for any) and, for the second, of a tag.
std::vector<bag::SoulToolPtr> getDataByPos(std::string_view kind);
std::vector<bag::SoulToolPtr> getDataByPosAndBq(std::string_view kind, std::int64_t tag);
// The level a tool of that colour reaches from `level` with `exp` inside it and `added` more.
std::int64_t getSoulToolLevelAddExp(std::int64_t colour, std::int64_t level, double exp, double added);
// What a tool gives when fed: 80 % of what it gathered plus the base feed experience of its colour.
std::int64_t feedExp(const bag::SoulToolRecord& tool);
// The experience from where the tool stands to the top level.
double roomToTop(std::int64_t colour, std::int64_t level, double exp);
// The level cap: the level rows from row 1 up.
std::int64_t maxLevel();
// `exp` of a level row for a colour (row 0: the base feed experience); 0 without the row.
double levelExp(std::int64_t level, std::int64_t colour);
// Tag -> the name of the kind's first row with that tag.
std::map<std::int64_t, std::string> getSoulToolBianQianName(std::string_view kind);

struct AttrRow {
    std::string key;    // the display name
    std::string value;  // the display text
    std::string attr;   // the attribute key
};
// Heaviest first, without magic defence ("mdef", "mdefpercent"); defence and its percent are both "防御".
std::vector<AttrRow> getSoulToolAttrShow(const gamedata::AttrMap& attributes);
// Extra attributes of one tool, equal keys added together.
gamedata::AttrMap extraAttributes(const bag::SoulToolRecord& tool);

}  // namespace HQDataPool
