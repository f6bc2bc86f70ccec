#include "app/public/enum/RewardEnums.h"

#include <array>
#include <utility>

namespace {

// The shipped tables also name some currencies by the server's numbers, which differ from ours: coupons,
// glaze coins and soul crystals.
constexpr std::array<std::pair<std::int64_t, std::int64_t>, 3> kServerNumbers{{
    {51, RewardType::unbind},
    {84, RewardType::liulibi},
    {87, RewardType::soulcrystal},
}};

}  // namespace

std::optional<std::int64_t> SpecialRewardTypeDefineid(std::int64_t rewardType) {
    for (const auto& [server, ours] : kServerNumbers) {
        if (rewardType == server) {
            rewardType = ours;
        }
    }
    // The stand-in commodities are numbered 90000 + the reward type.
    const bool counter = rewardType == RewardType::stamina || rewardType == RewardType::jingli ||
                         rewardType == RewardType::ztl || rewardType == RewardType::exp ||
                         rewardType == RewardType::vip || rewardType == RewardType::DaliyScore;
    if (counter || (rewardType >= RewardType::bind && rewardType <= RewardType::xuefen)) {
        return 90000 + rewardType;
    }
    return std::nullopt;
}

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
