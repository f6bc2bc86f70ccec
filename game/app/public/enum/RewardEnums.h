// stand-in: shared enumerations
#pragma once

// Reward types and item show types with the global lookup tables the helper library reads, in the folder of
// the shared enumerations module of the config layer ("app/public/enum"). Minimal stand-in: the server's
// reward-type numbers are not known to the client, so these are ours, keeping the two that the shipped tables
// fix (4 a stackable item, 52 soul coins). When the real module lands it replaces this file.

#include <cstdint>
#include <optional>
#include <string_view>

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
    bind = 52,
    unbind = 53,
    liquan = 54,
    sh = 55,
    jh = 56,
    zg = 57,
    wm = 58,
    sw = 59,
    jtgx = 60,
    jf = 61,
    xz = 62,
    teampvpjf = 63,
    hsdblj = 64,
    anqiygb = 65,
    bcrystal = 66,
    pcrystal = 67,
    ocrystal = 68,
    jinli = 69,
    pddjf = 70,
    tfb = 71,
    liulibi = 72,
    rongyubi = 73,
    horsebind = 74,
    soulcrystal = 75,
    douhunshi = 76,
    wubaojf = 77,
    jingji = 78,
    xuefen = 79,
};
}  // namespace RewardType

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
