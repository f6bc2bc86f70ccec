/*
 * Answers three fixed lookups for item cells, prices and equipment pictures by walking small
 * constant tables in order. Each function returns the first match and an empty optional for a key
 * its table lacks, so callers must handle the missing case. The functions share no state and can
 * be called in any order.
 */
#include "app/public/enum/RewardEnums.h"

#include <array>
#include <utility>

// The commodity id has to be looked up and cannot be computed from the type: bind is 52 and gives
// 90052, but unbind is 51 and gives 90053, and jinli is 81 and gives 90069.
std::optional<std::int64_t> SpecialRewardTypeDefineid(std::int64_t rewardType) {
    // The stand-in commodity rows were numbered 90000 + our own reward-type numbers and keep their ids.
    static constexpr std::array<std::pair<std::int64_t, std::int64_t>, 35> commodities{{
        {RewardType::stamina, 90011},   {RewardType::jingli, 90012},    {RewardType::ztl, 90013},
        {RewardType::exp, 90014},       {RewardType::vip, 90015},       {RewardType::DaliyScore, 90016},
        {RewardType::bind, 90052},      {RewardType::unbind, 90053},    {RewardType::liquan, 90054},
        {RewardType::sh, 90055},        {RewardType::jh, 90056},        {RewardType::zg, 90057},
        {RewardType::wm, 90058},        {RewardType::sw, 90059},        {RewardType::jtgx, 90060},
        {RewardType::jf, 90061},        {RewardType::xz, 90062},        {RewardType::teampvpjf, 90063},
        {RewardType::hsdblj, 90064},    {RewardType::anqiygb, 90065},   {RewardType::bcrystal, 90066},
        {RewardType::pcrystal, 90067},  {RewardType::ocrystal, 90068},  {RewardType::jinli, 90069},
        {RewardType::pddjf, 90070},     {RewardType::tfb, 90071},       {RewardType::liulibi, 90072},
        {RewardType::rongyubi, 90073},  {RewardType::horsebind, 90074}, {RewardType::soulcrystal, 90075},
        {RewardType::douhunshi, 90076}, {RewardType::wubaojf, 90077},   {RewardType::jingji, 90078},
        {RewardType::xuefen, 90079},    {RewardType::baokukey, 90096},
    }};
    for (const auto& [type, commodity] : commodities) {
        if (type == rewardType) {
            return commodity;
        }
    }
    return std::nullopt;
}

// The picture does not follow the constant's name: unbind gives icon_liquan.png, while liquan
// gives icon_zuanshi.png. The returned view points at a string literal, so it stays valid after
// the call.
std::optional<std::string_view> MoneyTypeMiniIcon(std::int64_t rewardType) {
    static constexpr std::array<std::pair<std::int64_t, std::string_view>, 5> icons{{
        {RewardType::bind, "common/icon_hunbi.png"},
        {RewardType::unbind, "common/icon_liquan.png"},
        {RewardType::liquan, "common/icon_zuanshi.png"},
        {RewardType::sw, "common/icon_shengwang.png"},
        {RewardType::jtgx, "common/icon_gongxian.png"},
    }};
    for (const auto& [type, path] : icons) {
        if (type == rewardType) {
            return path;
        }
    }
    return std::nullopt;
}

// The match is exact and case-sensitive: "gridle" gives "yaodai", while "Gridle" or an empty word
// gives nothing.
std::optional<std::string_view> equip_cuilian_Bao(std::string_view slot) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> folders{{
        {"weapon", "wuqi"},
        {"body", "kaijia"},
        {"head", "toukui"},
        {"gridle", "yaodai"},
    }};
    for (const auto& [name, folder] : folders) {
        if (name == slot) {
            return folder;
        }
    }
    return std::nullopt;
}
