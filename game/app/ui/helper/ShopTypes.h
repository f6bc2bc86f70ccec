#pragma once

// The kinds of currency shop, which the store, the main city's shop menu and the features with a shop of
// their own all name. Here, below every feature.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The kinds of currency shop. The value travels as `shoptype` (UINT8) in every currency-shop message, so the
// client and the game server share these numbers: never renumber a member.
enum class ShopType : std::uint8_t {
    Arena = 1,            // reputation shop (arena)
    SZRQ = 2,             // war-merit shop (demon invasion)
    SJZD = 3,             // divine-equipment shop (forbidden-land towers)
    JTSD = 4,             // guild shop
    JFSD = 5,             // referral-points shop
    KFSD = 6,             // cross-server contest shop
    TEAMPVPSD = 7,        // team battle points shop
    HSDB = 8,             // royal shop
    VoidBattleField = 9,  // ancient-coin points shop
    SMJG = 10,            // tavern shop
    SMKD = 11,            // mine shop
    PDDSD = 12,           // one-diamond draw points shop
    Promotion = 13,       // hero-promotion shop
    Liuli = 14,           // glaze shop
    RongYu = 15,          // honour shop (peak arena)
    HORSE = 16,           // horse-race shop
    DOUHUN = 17,          // soul-fight shop
    WUBAO = 18,           // ancient-dragon shop (glaze-ball lottery)
    JingJi = 19,          // competition-points shop
    SOULWP = 20,          // soul-weapon shop
    GMSHOP = 21,          // VIP-level shop
    InfiniteShop = 22,    // infinite shop
    LiQuanShop = 23,      // gift-box shop
};

constexpr std::uint8_t toInt(ShopType type) {
    return static_cast<std::uint8_t>(type);
}

// The store's second name of each shop kind, used throughout the client.
namespace Enum_Shop {
inline constexpr ShopType shengwang = ShopType::Arena;
inline constexpr ShopType moshen = ShopType::SZRQ;
inline constexpr ShopType chuangguan = ShopType::SJZD;
inline constexpr ShopType juntuan = ShopType::JTSD;
inline constexpr ShopType tuiguang = ShopType::JFSD;
inline constexpr ShopType zhengba = ShopType::KFSD;
inline constexpr ShopType longwang = ShopType::TEAMPVPSD;
inline constexpr ShopType huangshi = ShopType::HSDB;
inline constexpr ShopType anqi = ShopType::VoidBattleField;
inline constexpr ShopType smjg = ShopType::SMJG;
inline constexpr ShopType kuangdong = ShopType::SMKD;
inline constexpr ShopType yzdb = ShopType::PDDSD;
inline constexpr ShopType promotion = ShopType::Promotion;
inline constexpr ShopType liuli = ShopType::Liuli;
inline constexpr ShopType RongYu = ShopType::RongYu;
inline constexpr ShopType Horse = ShopType::HORSE;
inline constexpr ShopType douhun = ShopType::DOUHUN;
inline constexpr ShopType wubao = ShopType::WUBAO;
inline constexpr ShopType jingji = ShopType::JingJi;
inline constexpr ShopType hunbing = ShopType::SOULWP;
inline constexpr ShopType gmshop = ShopType::GMSHOP;
inline constexpr ShopType wxshop = ShopType::InfiniteShop;
inline constexpr ShopType lhShop = ShopType::LiQuanShop;
}  // namespace Enum_Shop

struct ShopTypeName {
    ShopType type;
    std::string_view member;    // the `ShopType` name
    std::string_view enumShop;  // the `Enum_Shop` name
    // The shop's goods table, which the client lists and prices and the game server sells from.
    std::string_view goodsTable;
};

// Every shop kind in value order, for code that walks all shops (the purchase state loads each one's goods).
inline constexpr std::array<ShopTypeName, 23> kShopTypes{{
    {ShopType::Arena, "Arena", "shengwang", "shengwangshop"},
    {ShopType::SZRQ, "SZRQ", "moshen", "zhangongshop"},
    {ShopType::SJZD, "SJZD", "chuangguan", "shenzhuangshop"},
    {ShopType::JTSD, "JTSD", "juntuan", "juntuanshop"},
    {ShopType::JFSD, "JFSD", "tuiguang", "jifenshop"},
    {ShopType::KFSD, "KFSD", "zhengba", "kfshop"},
    {ShopType::TEAMPVPSD, "TEAMPVPSD", "longwang", "teampvpshop"},
    {ShopType::HSDB, "HSDB", "huangshi", "hsdbshop"},
    {ShopType::VoidBattleField, "VoidBattleField", "anqi", "VoidBattleFieldShop"},
    {ShopType::SMJG, "SMJG", "smjg", "smjgshop"},
    {ShopType::SMKD, "SMKD", "kuangdong", "mysteriousmineShop"},
    {ShopType::PDDSD, "PDDSD", "yzdb", "indianashop"},
    {ShopType::Promotion, "Promotion", "promotion", "promotionshop"},
    {ShopType::Liuli, "Liuli", "liuli", "mysteriousmineShop_liuli"},
    {ShopType::RongYu, "RongYu", "RongYu", "dianfengshop"},
    {ShopType::HORSE, "HORSE", "Horse", "horseshop"},
    {ShopType::DOUHUN, "DOUHUN", "douhun", "douhunshop"},
    {ShopType::WUBAO, "WUBAO", "wubao", "ballshop"},
    {ShopType::JingJi, "JingJi", "jingji", "RTGshop"},
    {ShopType::SOULWP, "SOULWP", "hunbing", "soulwp_shop"},
    {ShopType::GMSHOP, "GMSHOP", "gmshop", "GMshop"},
    {ShopType::InfiniteShop, "InfiniteShop", "wxshop", "infiniteshop"},
    {ShopType::LiQuanShop, "LiQuanShop", "lhShop", "liquanshop"},
}};

// The goods table of a shop kind; empty for a value that names no shop.
constexpr std::string_view goodsTableOf(ShopType type) {
    for (const ShopTypeName& entry : kShopTypes) {
        if (entry.type == type) {
            return entry.goodsTable;
        }
    }
    return {};
}

// A `shoptype` read from a message: nothing when the server sent a value that names no shop.
constexpr std::optional<ShopType> shopTypeFromValue(std::uint8_t value) {
    for (const ShopTypeName& entry : kShopTypes) {
        if (toInt(entry.type) == value) {
            return entry.type;
        }
    }
    return std::nullopt;
}
