#pragma once

// The prepaid card codes (`frpId` of a card order) in the order of the card type window's buttons; the
// devserver accepts these codes only.

#include <array>
#include <string_view>

namespace ChargeCards {

inline constexpr std::array<std::string_view, 15> kCodes{
    "JUNENT",  "SNDACARD", "SZX",  "ZHENGTU", "HVCARD",  "UNICOM",  "JIUYOU",   "YPCARD",
    "NETEASE", "FELDAR",   "SOHU", "TELECOM", "ZONGYOU", "TIANXIA", "TIANHONG",
};
// The way of the card payment.
inline constexpr int kCardWay = 3;

}  // namespace ChargeCards
