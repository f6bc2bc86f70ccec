#pragma once

// The recycle kinds (`RecycleType`), shared with the game server: the value travels as the `recycletype`
// of the recycling messages. The server fixes 1, 2, 3, 4, 5, 8 and 10; the other six are the numbers the
// server gives the same operations.

#include <cstdint>

namespace RecycleType {
enum : std::uint8_t {
    WuJiangFenJie = 1,
    ZhuangBeiFenJie = 2,
    WuJiangChongSheng = 3,
    BaoWuChongSheng = 4,
    ZhuangBeiChongSheng = 5,
    AQFenJie = 8,
    AQChongSheng = 9,
    WingFenJie = 10,
    WingChongSheng = 11,
    SoulWpFenJie = 12,
    SoulWpChongSheng = 13,
    SoulToolFenJie = 14,
    WingGemFenJie = 15,
};

inline constexpr std::uint8_t kAll[] = {
    WuJiangFenJie,    ZhuangBeiFenJie, WuJiangChongSheng, BaoWuChongSheng, ZhuangBeiChongSheng,
    AQFenJie,         AQChongSheng,    WingFenJie,        WingChongSheng,  SoulWpFenJie,
    SoulWpChongSheng, SoulToolFenJie,  WingGemFenJie};

constexpr bool isDecompose(int kind) {
    return kind == WuJiangFenJie || kind == ZhuangBeiFenJie || kind == AQFenJie || kind == WingFenJie ||
           kind == SoulWpFenJie || kind == SoulToolFenJie;
}
constexpr bool isRebirth(int kind) {
    return kind == WuJiangChongSheng || kind == BaoWuChongSheng || kind == ZhuangBeiChongSheng ||
           kind == AQChongSheng || kind == WingChongSheng || kind == SoulWpChongSheng;
}
// Decompose takes up to five items at a time, rebirth one.
constexpr int maxPicks(int kind) {
    return isDecompose(kind) ? 5 : 1;
}
}  // namespace RecycleType
