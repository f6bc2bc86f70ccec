#pragma once

// The hero atlas (which heroes and hidden weapons the player ever obtained, the camp collections and their
// rewards, with the atlas windows): this header is what the rest of the client may use of it.

#include <cstdint>
#include <set>
#include <vector>

// Record kinds of `C2S_GetHandBookData`, shared with the server.
namespace HandBook {
inline constexpr std::uint32_t partner = 1;
inline constexpr std::uint32_t aq = 2;
}  // namespace HandBook

namespace HandBookData {

// Asks for the record of a kind (`HandBook`), awaiting it. The hidden-weapon feature asks for `aq`; the hero
// record comes unasked.
void QueryRecordData(std::uint32_t kind);

}  // namespace HandBookData

namespace handbook {

// The definition ids the atlas recorded of a kind.
const std::set<std::int64_t>& recorded(std::uint32_t kind);
// The atlas heroes of a camp at a quality colour, by definition id.
std::vector<std::int64_t> campHeroes(std::int64_t camp, std::int64_t color);

}  // namespace handbook
