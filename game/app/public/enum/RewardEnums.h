// stand-in: shared enumerations
#pragma once

// Reward types and item show types with the global lookup tables the helper library reads, in the folder of
// the shared enumerations module of the config layer ("app/public/enum"). The reward-type numbers are the
// server's: they travel in reward entries and price columns, and a currency's number is also its money type.
// Item kinds other than heroes and commodities, the counters, and the currencies whose number neither the
// tables nor the server's replies show keep numbers of our own, clear of the server's.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace RewardType {
enum : std::int64_t {
    partner = 1,
    equip = 2,
    fabao = 3,
    commodity = 4,
    wing = 5,
    dress = 6,
    aq = 7,
    soulwp = 8,
    soulwpsp = 9,
    soultool = 10,
    stamina = 11,
    jingli = 12,
    ztl = 13,
    exp = 14,
    vip = 15,
    // "Daliy" (sic), like the `dup_daliy` table.
    DaliyScore = 16,
    unbind = 51,
    bind = 52,
    sh = 55,
    jh = 56,
    jtgx = 57,
    sw = 59,
    // The demon invasion's rank rewards, whose shop is the war-merit shop.
    zg = 60,
    // The tower's honour.
    wm = 62,
    jf = 63,
    xz = 65,
    bcrystal = 66,
    pcrystal = 67,
    ocrystal = 68,
    tfb = 71,
    // The team battle's rank rewards.
    teampvpjf = 72,
    hsdblj = 74,
    anqiygb = 75,
    xuefen = 79,
    jinli = 81,
    pddjf = 82,
    liulibi = 84,
    rongyubi = 85,
    horsebind = 86,
    soulcrystal = 87,
    douhunshi = 89,
    wubaojf = 91,
    jingji = 93,
    liquan = 95,
    baokukey = 96,
};
}  // namespace RewardType

// The server numbers the three recovering counters in its counter lists (`oritype` of `SC_PlayerAutoInc`,
// the `oritype` column of `partnerautoinc`) apart from their reward types, which the client keys them by.
namespace CounterKind {
inline constexpr std::uint32_t stamina = 5;
inline constexpr std::uint32_t energy = 8;
inline constexpr std::uint32_t warTokens = 9;
// Inline: the devserver, which links none of the tables, numbers its counters the same way.
inline constexpr std::array<std::pair<std::uint32_t, std::int64_t>, 3> kCounters{{
    {stamina, RewardType::stamina},
    {energy, RewardType::jingli},
    {warTokens, RewardType::ztl},
}};
// The reward type of the counter the server numbers `kind`; nothing for any other number.
inline std::optional<std::int64_t> rewardTypeOf(std::int64_t kind) {
    for (const auto& [server, rewardType] : kCounters) {
        if (server == kind) {
            return rewardType;
        }
    }
    return std::nullopt;
}
// The server's number of the counter of `rewardType` (stamina, energy, war tokens); nothing for another type.
inline std::optional<std::uint32_t> ofRewardType(std::int64_t rewardType) {
    for (const auto& [server, type] : kCounters) {
        if (type == rewardType) {
            return server;
        }
    }
    return std::nullopt;
}
}  // namespace CounterKind

// The client's display kinds; each is also the key of one inventory list.
namespace ItemShowType {
enum : std::int64_t {
    partner = 1,
    partnersp = 2,
    equipment = 3,
    equipmentsp = 4,
    fabao = 5,
    fabaosp = 6,
    wing = 7,
    wingsp = 8,
    wingbaoshi = 9,
    nomalcom = 10,
    jxcom = 11,
    goods = 12,
    dress = 13,
    aq = 14,
    boxequip = 15,
    boxequipsp = 16,
    anqisp = 17,
    shenhe = 18,
    soulwp = 19,
    soulwpsp = 20,
    soultool = 21,
};
}  // namespace ItemShowType

// Currency or counter reward type -> the commodity that stands for it in item cells.
std::optional<std::int64_t> SpecialRewardTypeDefineid(std::int64_t rewardType);
// Currency reward type -> full path of its small icon.
std::optional<std::string_view> MoneyTypeMiniIcon(std::int64_t rewardType);
// Equipment slot word -> the folder of its jewel pictures under "ui/Equip/".
std::optional<std::string_view> equip_cuilian_Bao(std::string_view slot);
