#include "app/ui/shopscore/ShopScoreTables.h"

#include <array>
#include <utility>

namespace ShopScore {
namespace {

constexpr std::array<std::pair<ShopType, ShopConfig>, 23> kShops{{
    {ShopType::Arena, {"声望商店", "拥有声望：", "shengwangshop"}},
    {ShopType::SZRQ, {"战功商店", "拥有战功：", "zhangongshop"}},
    {ShopType::SJZD, {"神装商店", "拥有荣誉：", "shenzhuangshop"}},
    {ShopType::JTSD, {"公会商店", "公会贡献：", "juntuanshop"}},
    {ShopType::JFSD, {"推广商店", "拥有积分", "jifenshop"}},
    {ShopType::KFSD, {"争霸商店", "争霸点", "kfshop"}},
    {ShopType::TEAMPVPSD, {"积分商店", "拥有积分", "teampvpshop"}},
    {ShopType::HSDB, {"皇室商店", "拥有礼券", "hsdbshop"}},
    {ShopType::VoidBattleField, {"积分商店", "拥有远古币", "VoidBattleFieldShop"}},
    {ShopType::SMJG, {"酒馆商店", "", "smjgshop"}},
    {ShopType::SMKD, {"矿洞商店", "拥有金粒", "mysteriousmineShop"}},
    {ShopType::PDDSD, {"积分商店", "拥有积分", "indianashop"}},
    {ShopType::Promotion, {"晋升商店", "拥有晋升币", "promotionshop"}},
    {ShopType::Liuli, {"琉璃商店", "拥有琉璃币", "mysteriousmineShop_liuli"}},
    {ShopType::RongYu, {"荣誉商店", "拥有荣誉币", "dianfengshop"}},
    {ShopType::HORSE, {"赛马商店", "赛马奖卷", "horseshop"}},
    {ShopType::DOUHUN, {"斗武商店", "拥有斗武石", "douhunshop"}},
    {ShopType::WUBAO, {"古龙商店", "古龙币", "ballshop"}},
    {ShopType::JingJi, {"竞技商店", "拥有竞技点券:", "RTGshop"}},
    {ShopType::SOULWP, {"魂兵商店", "魂兵晶尘", "soulwp_shop"}},
    {ShopType::GMSHOP, {"gmshop商店", "拥有gmshop币", "GMshop"}},
    {ShopType::InfiniteShop, {"wxshop商店", "", "infiniteshop"}},
    {ShopType::LiQuanShop, {"礼盒商店", "", "liquanshop"}},
}};

}  // namespace

const ShopConfig* Shop_DataConfig(ShopType type) {
    for (const auto& [shop, config] : kShops) {
        if (shop == type) {
            return &config;
        }
    }
    return nullptr;
}

}  // namespace ShopScore
