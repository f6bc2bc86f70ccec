#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace gamedata {

// The name of a hero's faction, its camp (the `faction` column of `partnerbase`: 1 good ... 4 neutral), as
// every window names it; "" for no camp.
inline std::string_view FactionType(std::int64_t faction) {
    static constexpr std::array<std::string_view, 4> kNames{"善良", "邪恶", "兽族", "中立"};
    return faction >= 1 && faction <= 4 ? kNames[static_cast<std::size_t>(faction - 1)] : std::string_view();
}

}  // namespace gamedata
