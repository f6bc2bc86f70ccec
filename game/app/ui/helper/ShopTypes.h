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
};

// Every shop kind in value order, for code that walks all shops (the purchase state loads each one's goods).
inline constexpr std::array<ShopTypeName, 23> kShopTypes{{
    {ShopType::Arena, "Arena", "shengwang"},
    {ShopType::SZRQ, "SZRQ", "moshen"},
    {ShopType::SJZD, "SJZD", "chuangguan"},
    {ShopType::JTSD, "JTSD", "juntuan"},
    {ShopType::JFSD, "JFSD", "tuiguang"},
    {ShopType::KFSD, "KFSD", "zhengba"},
    {ShopType::TEAMPVPSD, "TEAMPVPSD", "longwang"},
    {ShopType::HSDB, "HSDB", "huangshi"},
    {ShopType::VoidBattleField, "VoidBattleField", "anqi"},
    {ShopType::SMJG, "SMJG", "smjg"},
    {ShopType::SMKD, "SMKD", "kuangdong"},
    {ShopType::PDDSD, "PDDSD", "yzdb"},
    {ShopType::Promotion, "Promotion", "promotion"},
    {ShopType::Liuli, "Liuli", "liuli"},
    {ShopType::RongYu, "RongYu", "RongYu"},
    {ShopType::HORSE, "HORSE", "Horse"},
    {ShopType::DOUHUN, "DOUHUN", "douhun"},
    {ShopType::WUBAO, "WUBAO", "wubao"},
    {ShopType::JingJi, "JingJi", "jingji"},
    {ShopType::SOULWP, "SOULWP", "hunbing"},
    {ShopType::GMSHOP, "GMSHOP", "gmshop"},
    {ShopType::InfiniteShop, "InfiniteShop", "wxshop"},
    {ShopType::LiQuanShop, "LiQuanShop", "lhShop"},
}};

// A `shoptype` read from a message: nothing when the server sent a value that names no shop.
constexpr std::optional<ShopType> shopTypeFromValue(std::uint8_t value) {
    for (const ShopTypeName& entry : kShopTypes) {
        if (toInt(entry.type) == value) {
            return entry.type;
        }
    }
    return std::nullopt;
}
