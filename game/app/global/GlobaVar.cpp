/*
 * Turns the game's numbers and text keys into entries of the header's tables. Lookups by number go
 * through at() and lookups by key through byKey(), while goodsLink() searches for a whole entry.
 * The two maxima are the only state that changes, and they read 0 until setCountedMaxima() runs.
 */
#include "app/global/GlobaVar.h"

#include <algorithm>

namespace GlobaVar {
namespace {

// kept across resets: config read once and kept, or checked against the loader's generation
int g_maxVipLevel = 0;
int g_maxDjLevel = 0;

// at(COLOR_ARRAY, 2) reads index 1, {20, 161, 1}; 0 or 9 gives a value-initialised element.
// Testing for less than 1 first keeps negatives out of the unsigned cast.
template <class Table>
auto at(const Table& table, int oneBased) -> typename Table::value_type {
    if (oneBased < 1 || static_cast<std::size_t>(oneBased) > table.size()) {
        return {};
    }
    return table[static_cast<std::size_t>(oneBased - 1)];
}

// Both arrays must have the same order and length, since the key's index is used unchecked on the
// values: "head" is index 2 and gives "【头盔】".
template <class Keys, class Values>
std::string_view byKey(const Keys& keys, const Values& values, std::string_view key) {
    const auto it = std::find(keys.begin(), keys.end(), key);
    return it == keys.end() ? std::string_view{} : values[static_cast<std::size_t>(it - keys.begin())];
}

}  // namespace

const GoodsLink* goodsLink(std::string_view linkType) {
    const auto it = std::find_if(GoodsDesTab.begin(), GoodsDesTab.end(),
                                 [&](const GoodsLink& link) { return link.linkType == linkType; });
    return it == GoodsDesTab.end() ? nullptr : &*it;
}

std::string_view qualityName(int quality) {
    return at(kGlobvarColorShowText, quality);
}
Color3B qualityColor(int quality) {
    return at(COLOR_ARRAY, quality);
}
std::string_view qualityFrame(int quality) {
    return at(COLOR_FRAM, quality);
}
std::string_view occupationText(int occupation) {
    return at(OCCUPATION_TXT_TYPE, occupation);
}
std::string_view treasureText(std::string_view position) {
    return byKey(kFaBaoPositions, FABAO_TXT_TYPE, position);
}
std::string_view equipSlotText(std::string_view slot) {
    return byKey(EQUIP_TYPE, equip_type, slot);
}

int kGlobalVar_MaxVipLevel() {
    return g_maxVipLevel;
}
int kGlobalVar_MaxDjLevel() {
    return g_maxDjLevel;
}

void setCountedMaxima(int vipRows, int duanjinRows) {
    g_maxVipLevel = vipRows;
    g_maxDjLevel = duanjinRows;
}

}  // namespace GlobaVar
