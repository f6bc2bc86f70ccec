/*
 * Translates ranking numbers and names through one table and sends the request for a ranking's
 * data.
 */
#include "app/ui/common/Rankings.h"

#include "app/network/NetInit.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/PacketEnum.h"

#include <array>
#include <utility>

namespace {

// Both lookups read this table, so a sort type without a row has no name and its number is not
// recognised. The size must match the rows: a larger one would add value-initialised entries with
// an empty name.
constexpr std::array<std::pair<SortType, std::string_view>, 18> kNames{{
    {SortType::Level, "Level"},
    {SortType::BattleVar, "BattleVar"},
    {SortType::Arena, "Arena"},
    {SortType::SJZD, "SJZD"},
    {SortType::NormalDupStar, "NormalDupStar"},
    {SortType::EliteDupStar, "EliteDupStar"},
    {SortType::SubmitArena, "SubmitArena"},
    {SortType::XDTMScore, "XDTMScore"},
    {SortType::HSDBScore, "HSDBScore"},
    {SortType::SMJGScore, "SMJGScore"},
    {SortType::YHZJScore, "YHZJScore"},
    {SortType::RPCharge, "RPCharge"},
    {SortType::RPReceive, "RPReceive"},
    {SortType::VoidBattleField, "VoidBattleField"},
    {SortType::SMKD_1, "SMKD_1"},
    {SortType::SMKD_2, "SMKD_2"},
    {SortType::SMKD_3, "SMKD_3"},
    {SortType::TeamDupScore, "TeamDupScore"},
}};

}  // namespace

// Compares numbers instead of casting, so a number without a row gives nullopt and not an invalid
// enum value.
std::optional<SortType> sortTypeOf(std::int32_t index) {
    for (const auto& [type, name] : kNames) {
        if (toIndex(type) == index) {
            return type;
        }
    }
    return std::nullopt;
}

std::string_view sortTypeName(SortType type) {
    for (const auto& [member, name] : kNames) {
        if (member == type) {
            return name;
        }
    }
    return "?";
}

namespace Rankings {

void requestSortData(SortType type, bool awaitReply) {
    // Without a wait, an empty AwaitedReply is passed in place of the expected packet type.
    SendGamePacket(pkt::CS_GetSortData{toIndex(type)},
                   awaitReply ? awaits<pkt::SC_GetSortData> : AwaitedReply{});
}

}  // namespace Rankings
