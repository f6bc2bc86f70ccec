#pragma once

// Sample guild members for the guild state's cases.

#include "app/public/LegionPacket.h"

#include <cstdint>
#include <string>

namespace legionsample {

inline pkt::OneFactionMember member(const std::string& id, std::uint8_t position, std::uint32_t offtime = 0) {
    pkt::OneFactionMember one;
    one.memid = id;
    one.memname = "n" + id;
    one.memposition = position;
    one.offtime = offtime;
    return one;
}

}  // namespace legionsample
