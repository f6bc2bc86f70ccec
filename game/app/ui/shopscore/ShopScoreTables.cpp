/*
 * Maps each listed shop to its title, its currency label and its goods table, all fixed at compile
 * time. Shop_DataConfig searches the array, and ShopScoreDataMgr::InitData uses the table name it
 * finds to load the goods.
 */
#include "app/ui/shopscore/ShopScoreTables.h"

#include "app/ui/helper/ShopTypes.h"

#include <array>
#include <utility>

namespace ShopScore {
namespace {

// The size must match the number of entries. One entry too many fails to compile, but one too few
// leaves a zero-initialised pair at the end, which could answer for a shop type of value 0.
constexpr std::array<std::pair<ShopType, ShopConfig>, 23> kShops{{
    {ShopType::Arena, {"声望商店", "拥有声望：", goodsTableOf(ShopType::Arena)}},
    {ShopType::SZRQ, {"战功商店", "拥有战功：", goodsTableOf(ShopType::SZRQ)}},
    {ShopType::SJZD, {"神装商店", "拥有荣誉：", goodsTableOf(ShopType::SJZD)}},
    {ShopType::JTSD, {"公会商店", "公会贡献：", goodsTableOf(ShopType::JTSD)}},
    {ShopType::JFSD, {"推广商店", "拥有积分", goodsTableOf(ShopType::JFSD)}},
    {ShopType::KFSD, {"争霸商店", "争霸点", goodsTableOf(ShopType::KFSD)}},
    {ShopType::TEAMPVPSD, {"积分商店", "拥有积分", goodsTableOf(ShopType::TEAMPVPSD)}},
    {ShopType::HSDB, {"皇室商店", "拥有礼券", goodsTableOf(ShopType::HSDB)}},
    {ShopType::VoidBattleField, {"积分商店", "拥有远古币", goodsTableOf(ShopType::VoidBattleField)}},
    {ShopType::SMJG, {"酒馆商店", "", goodsTableOf(ShopType::SMJG)}},
    {ShopType::SMKD, {"矿洞商店", "拥有金粒", goodsTableOf(ShopType::SMKD)}},
    {ShopType::PDDSD, {"积分商店", "拥有积分", goodsTableOf(ShopType::PDDSD)}},
    {ShopType::Promotion, {"晋升商店", "拥有晋升币", goodsTableOf(ShopType::Promotion)}},
    {ShopType::Liuli, {"琉璃商店", "拥有琉璃币", goodsTableOf(ShopType::Liuli)}},
    {ShopType::RongYu, {"荣誉商店", "拥有荣誉币", goodsTableOf(ShopType::RongYu)}},
    {ShopType::HORSE, {"赛马商店", "赛马奖卷", goodsTableOf(ShopType::HORSE)}},
    {ShopType::DOUHUN, {"斗武商店", "拥有斗武石", goodsTableOf(ShopType::DOUHUN)}},
    {ShopType::WUBAO, {"古龙商店", "古龙币", goodsTableOf(ShopType::WUBAO)}},
    {ShopType::JingJi, {"竞技商店", "拥有竞技点券:", goodsTableOf(ShopType::JingJi)}},
    {ShopType::SOULWP, {"魂兵商店", "魂兵晶尘", goodsTableOf(ShopType::SOULWP)}},
    {ShopType::GMSHOP, {"gmshop商店", "拥有gmshop币", goodsTableOf(ShopType::GMSHOP)}},
    {ShopType::InfiniteShop, {"wxshop商店", "", goodsTableOf(ShopType::InfiniteShop)}},
    {ShopType::LiQuanShop, {"礼盒商店", "", goodsTableOf(ShopType::LiQuanShop)}},
}};

}  // namespace

// Null means that the shop has no entry, and InitData then skips it. The pointer refers to static
// data and stays valid for the whole run.
const ShopConfig* Shop_DataConfig(ShopType type) {
    for (const auto& [shop, config] : kShops) {
        if (shop == type) {
            return &config;
        }
    }
    return nullptr;
}

}  // namespace ShopScore
